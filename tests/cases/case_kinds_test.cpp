#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cases/CaseSO.h"
#include "content/data/CaseData.h"
#include "heroes/Hero.h"
#include "platform/services/Log.h"

namespace {

struct CaseKindsFile : ::testing::Test {
    eng::Log log{eng::LogLevel::Error, true};
    void SetUp() override { eng::Log::SetCurrent(&log); }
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
