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

class RewardsScreens : public testing::Test {
protected:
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

} // namespace
