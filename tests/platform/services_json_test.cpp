/*
 * Checks that text written by ToJsonText reads back through ParseJson with equal values and the
 * same number kinds, and that bad input gives replacement characters or an empty result.
 */
#include <gtest/gtest.h>

#include "platform/services/Json.h"
#include "services_temp_dir.h"

namespace eng {
namespace {

TEST(JsonText, IsCompactWithUnescapedUtf8AndFloatsThatStayFloats) {
    nlohmann::json saved = {{"name", "Привет"}, {"time", 60.0}, {"count", 60}, {"ratio", 0.5}, {"list", {1, 2}}};
    const std::string text = ToJsonText(saved);
    EXPECT_EQ(text, R"({"count":60,"list":[1,2],"name":"Привет","ratio":0.5,"time":60.0})");

    const auto back = ParseJson(text, "round trip");
    ASSERT_TRUE(back);
    // 60.0 has to keep its fraction in the text, because a plain 60 would read back as an integer.
    EXPECT_TRUE((*back)["time"].is_number_float());
    EXPECT_TRUE((*back)["count"].is_number_integer());
    EXPECT_EQ(*back, saved);
}

TEST(JsonText, InvalidUtf8IsReplacedNotThrown) {
    // The literal is split because c is a hex digit and would otherwise join the \xff escape.
    const nlohmann::json broken = std::string("ab\xff" "c");
    std::string text;
    EXPECT_NO_THROW(text = ToJsonText(broken));
    EXPECT_EQ(text, "\"ab\xEF\xBF\xBD" "c\"");
}

TEST(ParseJson, BadTextGivesNothingAndAWarningNamingTheSource) {
    const char* bad[] = {"", "{", "{\"a\":}", "[1,2", "nul", "{\"a\":1} trailing"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        // A new capture for each text keeps an earlier warning from satisfying the check.
        testutil::CapturedLog captured;
        EXPECT_FALSE(ParseJson(text, "SavedCases"));
        EXPECT_TRUE(captured.log.Contains(LogLevel::Warning, "SavedCases"));
    }
    testutil::CapturedLog captured;
    EXPECT_TRUE(ParseJson(R"({"a":[1,{"b":null}]})", "good"));
    EXPECT_TRUE(captured.log.Lines().empty());
}

} // namespace
} // namespace eng
