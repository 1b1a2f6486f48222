/*
 * Pins the exact texts that TextFormat builds from numbers and times, and the booster type behind
 * each pickup index. The padded numbers and the countdown run from value tables, where a case
 * pairs an input with its text, and PrintTo shows a case as that text. The remaining formatters,
 * the in-place variants and the index mapping are checked by plain tests.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/case_names.h"
#include "common/Enums.h"
#include "common/TextFormat.h"

namespace {

struct D6Case {
    std::int64_t value;
    const char* text;
};
void PrintTo(const D6Case& c, std::ostream* os) { *os << c.text; }

class D6Format : public ::testing::TestWithParam<D6Case> {};
TEST_P(D6Format, PadsToSixDigits) { EXPECT_EQ(TextFormat::D6(GetParam().value), GetParam().text); }
// Six digits is a minimum width: 1234567 keeps all seven, and a minus sign comes on top of the
// six.
INSTANTIATE_TEST_SUITE_P(Common, D6Format,
                         ::testing::Values(D6Case{0, "000000"}, D6Case{42, "000042"}, D6Case{999999, "999999"},
                                           D6Case{1234567, "1234567"}, D6Case{-42, "-000042"}), casenames::ByPrint());

struct SpanCase {
    std::int64_t seconds;
    const char* text;
};
void PrintTo(const SpanCase& c, std::ostream* os) { *os << c.text; }

class CountdownFormat : public ::testing::TestWithParam<SpanCase> {};
TEST_P(CountdownFormat, ShowsHoursMinutesSecondsWithoutDays) {
    EXPECT_EQ(TextFormat::Countdown(GetParam().seconds), GetParam().text);
}
// Whole days are dropped, so 86461 seconds leaves 61 and reads 00:01:01. A negative span carries
// its sign in each non-zero field: -65 is -1 minute and -5 seconds.
INSTANTIATE_TEST_SUITE_P(Common, CountdownFormat,
                         ::testing::Values(SpanCase{0, "00:00:00"}, SpanCase{59, "00:00:59"}, SpanCase{3661, "01:01:01"},
                                           SpanCase{14400, "04:00:00"}, SpanCase{86399, "23:59:59"},
                                           SpanCase{86400 + 61, "00:01:01"}, SpanCase{-65, "00:-01:-05"}), casenames::ByPrint());

TEST(TextFormatTest, SecondsAndFractions) {
    EXPECT_EQ(TextFormat::SecondsF1(2.46f), "2.5s.");
    EXPECT_EQ(TextFormat::SecondsF1(0.0f), "0.0s.");
    EXPECT_EQ(TextFormat::SecondsF1(10.0f), "10.0s.");
    EXPECT_EQ(TextFormat::SecondsF1(14.94f, ','), "14,9s.") << "a Russian device's separator";
    EXPECT_EQ(TextFormat::SecondsF1(-0.46f, ','), "-0,5s.");
    EXPECT_EQ(TextFormat::Fraction(3, 10), "3/10");
    EXPECT_EQ(TextFormat::FractionSpaced(3, 10), "3 / 10");
}

TEST(TextFormatTest, AssignWritesTheSameTextsInPlace) {
    // Starts too long for the small-string buffer, so an unchanged data pointer later means the
    // text went into the storage already held.
    std::string label = "a label text longer than the small-string buffer";
    const char* storage = label.data();
    TextFormat::AssignD6(label, 42);
    EXPECT_EQ(label, "000042");
    EXPECT_EQ(label.data(), storage);
    TextFormat::AssignD6(label, -42);
    EXPECT_EQ(label, "-000042");
    TextFormat::AssignSecondsF1(label, 2.46f);
    EXPECT_EQ(label, "2.5s.");
    EXPECT_EQ(label.data(), storage);
    TextFormat::AssignIfChanged(label, "2.5s.");
    EXPECT_EQ(label, "2.5s.");
    TextFormat::AssignIfChanged(label, "3s");
    EXPECT_EQ(label, "3s");
}

TEST(EnumsTest, PickupIndexMapsToQuestBoosterType) {
    EXPECT_EQ(BoosterTypeOfPickup(0), BoosterType::Toilet);
    EXPECT_EQ(BoosterTypeOfPickup(1), BoosterType::Blaster);
    EXPECT_EQ(BoosterTypeOfPickup(2), BoosterType::Jetpack);
    EXPECT_EQ(BoosterTypeOfPickup(3), BoosterType::ScoreMultiplayer);
    // Indices outside 0 to 3 give an empty optional and don't wrap round: 7 is not taken as 3, nor
    // -4 as 0.
    for (int outside : {-1, 4, 7, -4}) EXPECT_FALSE(BoosterTypeOfPickup(outside).has_value()) << outside;
}

} // namespace
