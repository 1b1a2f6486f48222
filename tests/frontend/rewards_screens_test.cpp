#include <map>
#include <string>

#include <gtest/gtest.h>

#include "menu_session.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Services.h"

// The daily rewards, the quests and the seasonal events as the window draws them, in English and
// in Russian: each panel opened, claimed and counting down.
namespace {

using namespace menushots;

constexpr std::int64_t DAY = 86400;
const glm::vec3 TAKEN{0.35f, 0.75f, 0.4f};
const glm::vec3 READY{1, 0.8f, 0.2f};
const glm::vec3 LOCKED{0.4f, 0.42f, 0.5f};

// Gift i (from 0) of the daily ladder, on the canvas.
glm::vec2 Gift(int i) { return {168.0f * static_cast<float>(i % 5 - 2), i < 5 ? 200.0f : -20.0f}; }

// A returning player on day four of the ladder, a day and a bit after the third gift.
void DayFour(eng::Services& s) {
    s.store->SetInt("Notification", 1);
    s.store->SetInt("CurrentDay", 3);
    s.store->SetInt("BonusLastTime", static_cast<int>(eng::Services::HEADLESS_START_TIME - DAY - 10));
}

std::map<std::string, frontend::Picture> DailySession(const char* tag, const char* language) {
    Script script;
    script.At(20, nullptr, "ladder");
    script.At(21, [](eng::World& w) { Press(w, "DailyClaimButton"); });
    script.At(40, nullptr, "popup");
    script.At(41, [](eng::World& w) { Press(w, "PopUpClose"); });
    script.At(60, nullptr, "countdown");
    return RunSession(tag, language, false, script, 62 / 60.0, DayFour);
}

// A set drawn an hour ago: a score to reach half done, boosters to pick up, and runs played, paid.
void QuestsUnderWay(eng::Services& s) {
    const int now = static_cast<int>(eng::Services::HEADLESS_START_TIME);
    s.store->SetInt("Notification", 1);
    s.store->SetInt("CurrentDay", 1);
    s.store->SetInt("BonusLastTime", now);
    s.store->SetInt("LastTimeQuest", now - 3601);
    s.store->SetString("SavedQuests", "0,3,4,");
    s.store->SetString("SavedQuestsProgress",
                       R"([{"type":0,"target":4000,"progress":2000,"active":true,"detail":-1},)"
                       R"({"type":3,"target":3,"progress":1,"active":true,"detail":-1},)"
                       R"({"type":4,"target":3,"progress":3,"active":false,"detail":-1}])");
}

std::map<std::string, frontend::Picture> QuestsSession(const char* tag, const char* language) {
    Script script;
    script.At(20, [](eng::World& w) { Press(w, "QuestsButton"); });
    script.At(40, nullptr, "quests");
    return RunSession(tag, language, false, script, 42 / 60.0, QuestsUnderWay);
}

class RewardsScreens : public testing::Test {
protected:
    static const frontend::Picture& QuestsPicture(const std::string& language) {
        static const std::map<std::string, frontend::Picture> en = QuestsSession("quests-en", "English");
        static const std::map<std::string, frontend::Picture> ru = QuestsSession("quests-ru", "Russian");
        const auto& pictures = language == "ru" ? ru : en;
        static const frontend::Picture none;
        auto it = pictures.find("quests");
        return it == pictures.end() ? none : it->second;
    }
    static const frontend::Picture& Daily(const std::string& language, const std::string& name) {
        static const std::map<std::string, frontend::Picture> en = DailySession("daily-en", "English");
        static const std::map<std::string, frontend::Picture> ru = DailySession("daily-ru", "Russian");
        const auto& pictures = language == "ru" ? ru : en;
        static const frontend::Picture none;
        auto it = pictures.find(name);
        return it == pictures.end() ? none : it->second;
    }
};

TEST_F(RewardsScreens, TheDailyLadderShowsTakenTodaysAndLockedGiftsAndCountsDownAfterAClaim) {
    for (const char* language : {"en", "ru"}) {
        SCOPED_TRACE(language);
        const frontend::Picture& ladder = Daily(language, "ladder");
        ASSERT_EQ(ladder.width, WIDTH) << "the panel opened by itself with a gift ready";
        for (int i = 0; i < 3; ++i) EXPECT_GT(ShareNear(ladder, Gift(i) + glm::vec2(0, 80), {120, 20}, TAKEN), 0.5) << "gift " << i + 1;
        EXPECT_GT(ShareNear(ladder, Gift(3) + glm::vec2(0, 80), {120, 20}, READY), 0.5) << "today's gift";
        for (int i = 4; i < 10; ++i) EXPECT_GT(ShareNear(ladder, Gift(i) + glm::vec2(0, 80), {120, 20}, LOCKED), 0.5) << "gift " << i + 1;
        EXPECT_GT(ShareNear(ladder, {0, -200}, {700, 70}, READY, 0.25f), 0.04) << "the ready line";
        EXPECT_GT(ShareNear(ladder, {0, -470}, {400, 120}, {0.2f, 0.72f, 0.35f}), 0.4) << "the claim button";

        const frontend::Picture& popUp = Daily(language, "popup");
        ASSERT_EQ(popUp.width, WIDTH);
        EXPECT_GT(ShareNear(popUp, {0, -10}, {500, 130}, {1, 0.82f, 0.25f}, 0.2f), 0.05) << "+250 in gold";

        const frontend::Picture& countdown = Daily(language, "countdown");
        ASSERT_EQ(countdown.width, WIDTH);
        EXPECT_GT(ShareNear(countdown, Gift(3) + glm::vec2(0, 80), {120, 20}, TAKEN), 0.5) << "today's gift is taken";
        EXPECT_GT(ShareNear(countdown, {0, -225}, {400, 70}, {1, 0.85f, 0.3f}, 0.2f), 0.05) << "the countdown";
        EXPECT_GT(TextShare(countdown, {0, -160}, {600, 50}), 0.03) << "its caption";
    }
    // The words are the language's own.
    EXPECT_TRUE(PixelsDiffer(Daily("en", "ladder"), Daily("ru", "ladder"), {0, -200}, {700, 70}));
    EXPECT_TRUE(PixelsDiffer(Daily("en", "countdown"), Daily("ru", "countdown"), {0, -160}, {700, 50}));
}

TEST_F(RewardsScreens, TheQuestPanelShowsThreeRowsTheirProgressAndTheCountdown) {
    const float rows[] = {160, -100, -360};
    for (const char* language : {"en", "ru"}) {
        SCOPED_TRACE(language);
        const frontend::Picture& p = QuestsPicture(language);
        ASSERT_EQ(p.width, WIDTH);
        for (const float y : rows) {
            EXPECT_LT(shots::Distance(ColourAt(p, {-395, y + 100}, 2), {0.2f, 0.23f, 0.36f}), 0.08f) << "the row at " << y;
            EXPECT_GT(ShareNear(p, {-150, y + 62}, {500, 60}, {1, 0.85f, 0.3f}, 0.2f), 0.03) << "its gold title at " << y;
        }
        // Half the score: the bar's fill reaches its middle and no further.
        EXPECT_LT(shots::Distance(ColourAt(p, {-300, rows[0] - 30}, 2), {0.2f, 0.72f, 0.35f}), 0.2f) << "the filled part";
        EXPECT_GT(shots::Distance(ColourAt(p, {-40, rows[0] - 30}, 2), {0.2f, 0.72f, 0.35f}), 0.2f) << "the part to go";
        EXPECT_GT(TextShare(p, {150, rows[0] - 30}, {150, 50}), 0.05) << "2000/4000";
        EXPECT_GT(ShareNear(p, {0, rows[2] - 30}, {700, 100}, {0.2f, 0.62f, 0.32f}), 0.5) << "the paid quest's mark";
        EXPECT_GT(ShareNear(p, {250, 350}, {240, 70}, {1, 0.85f, 0.3f}, 0.2f), 0.05) << "the countdown 02:59:59";
    }
    EXPECT_TRUE(PixelsDiffer(QuestsPicture("en"), QuestsPicture("ru"), {-150, rows[0] + 62}, {500, 60})) << "the titles' language";
}

} // namespace
