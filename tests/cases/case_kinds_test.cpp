/*
 * Checks how case kinds are read from JSON and how a wait in seconds is put into words. The first
 * part parses a short list, compares the result with a fresh CaseSO, looks for the warning in a
 * log of its own, and then passes the parsed kinds on to MakeCaseKinds. The second part needs no
 * fixture: it compares texts from WaitText in English and Russian.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cases/CaseSO.h"
#include "content/data/CaseData.h"
#include "content/ui/CasePanels.h"
#include "heroes/Hero.h"
#include "platform/services/Log.h"

namespace {

struct CaseKindsFile : ::testing::Test {
    eng::Log log{eng::LogLevel::Error, true};
    void SetUp() override { eng::Log::SetCurrent(&log); }
    // The log is a member of the fixture, so the current pointer is cleared before the log is
    // destroyed.
    void TearDown() override { eng::Log::SetCurrent(nullptr); }
};

// A kind's members come from the file; what the file leaves out keeps a new kind's defaults.
TEST_F(CaseKindsFile, MissingNamesKeepANewKindsNamesAndAWrongKindIsLeftOut) {
    const nlohmann::json json = nlohmann::json::parse(R"({"cases":[
        {"TimeToOpen":60,"Rarity":2,"Sprite":2,"ChanceToDrop":10},
        {"Name":"Named","RussianName":"\u0418\u043c\u044f","TimeToOpen":60,"ChanceToDrop":5},
        {"Name":"Broken","Rarity":"gold","ChanceToDrop":5}
    ]})");
    const std::vector<content::CaseKindData> kinds = content::ParseCaseKinds(json, 15, "cases.json");
    ASSERT_EQ(kinds.size(), 2u);
    const CaseSO fresh;
    EXPECT_EQ(fresh.Name, "Case");
    EXPECT_EQ(fresh.RussianName, "\xD0\x9A\xD0\xB5\xD0\xB9\xD1\x81"); // Кейс
    EXPECT_EQ(kinds[0].form.Name, fresh.Name);
    EXPECT_EQ(kinds[0].form.RussianName, fresh.RussianName);
    EXPECT_EQ(kinds[0].form.Rarity, 2);
    EXPECT_FLOAT_EQ(kinds[0].ChanceToDrop, 10);
    EXPECT_EQ(kinds[1].form.Name, "Named");
    EXPECT_EQ(kinds[1].form.RussianName, "\xD0\x98\xD0\xBC\xD1\x8F");
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "cases.json: cases[2]")) << "the wrong kind is named by file and place";
    const std::vector<CaseSO> made = content::MakeCaseKinds(kinds, std::vector<Hero>{});
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0].Name, "Case");
}

} // namespace

namespace {

// The odds show each kind's wait from its own TimeToOpen, so a changed wait cannot leave a stale text.
TEST(CaseKindsOdds, TheWaitIsWrittenFromTheKindsOwnTime) {
    struct Row {
        std::int64_t seconds;
        const char* english;
        const char* russian;
    };
    // Whole hours are told in hours and the rest in minutes: 7200 gives 2 hours, but 5400 gives 90
    // minutes. 90 seconds gives 2 minutes, so the half minute is not cut off. The Russian rows
    // cover the three plural forms: 21 takes the form of 1, 24 that of 2, and 12 the form of 8.
    for (const Row r : {Row{7200, "Opens in 2 hours", "Открывается 2 часа"}, Row{3600, "Opens in 1 hour", "Открывается 1 час"},
                        Row{28800, "Opens in 8 hours", "Открывается 8 часов"}, Row{86400, "Opens in 24 hours", "Открывается 24 часа"},
                        Row{21 * 3600, "Opens in 21 hours", "Открывается 21 час"}, Row{12 * 3600, "Opens in 12 hours", "Открывается 12 часов"},
                        Row{5400, "Opens in 90 minutes", "Открывается 90 минут"}, Row{60, "Opens in 1 minute", "Открывается 1 минута"},
                        Row{90, "Opens in 2 minutes", "Открывается 2 минуты"}, Row{0, "Opens in 0 minutes", "Открывается 0 минут"}}) {
        EXPECT_EQ(content::WaitText(r.seconds, false), r.english) << r.seconds;
        EXPECT_EQ(content::WaitText(r.seconds, true), r.russian) << r.seconds;
    }
}

} // namespace
