/*
 * Drives the menu's daily ladder, quest panel and event panel, and last a run on an event's day,
 * and checks the pictures by the share of a colour at known canvas positions. A menu session pairs
 * a function that seeds the store with a Script of presses and named shots, and RunSession returns
 * the pictures under those names. The fixture's getters keep the sessions in statics, so its tests
 * share them. Seeded times are reckoned from the clock the session is given, not the real one, so
 * the countdowns can be checked against known states.
 */
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "menu_session.h"
#include "platform/services/Clock.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Services.h"

// The daily rewards, the quests and the seasonal events as the window draws them, in English and
// in Russian: each panel opened, claimed and counting down.
namespace {

using namespace menushots;

constexpr std::int64_t DAY = 86400;
// The state colours of a gift's strip, used by the ladder and by the event's row of days: already
// claimed, ready now, still to come.
const glm::vec3 TAKEN{0.35f, 0.75f, 0.4f};
const glm::vec3 READY{1, 0.8f, 0.2f};
const glm::vec3 LOCKED{0.4f, 0.42f, 0.5f};

// Gift i (from 0) of the daily ladder, on the canvas.
glm::vec2 Gift(int i) { return {168.0f * static_cast<float>(i % 5 - 2), i < 5 ? 200.0f : -20.0f}; }

// A returning player on day four of the ladder, a day and a bit after the third gift.
void DayFour(eng::Services& s) {
    s.store->SetInt("Notification", 1);
    // Counts the gifts already taken, so 3 puts the fourth one, index 3, on offer.
    s.store->SetInt("CurrentDay", 3);
    // Ten seconds more than a full day back, so the wait is just over and the panel opens by
    // itself.
    s.store->SetInt("BonusLastTime", static_cast<int>(eng::Services::HEADLESS_START_TIME - DAY - 10));
}

std::map<std::string, frontend::Picture> DailySession(const char* tag, const char* language) {
    Script script;
    // A null action only takes a picture. Each press comes one step after the shot of the state it
    // ends, and 19 more steps pass before the next shot so that the new window is up.
    script.At(20, nullptr, "ladder");
    script.At(21, [](eng::World& w) { Press(w, "DailyClaimButton"); });
    script.At(40, nullptr, "popup");
    script.At(41, [](eng::World& w) { Press(w, "PopUpClose"); });
    script.At(60, nullptr, "countdown");
    // Two steps longer than the last shot at 60; a shot added later needs a longer session.
    return RunSession(tag, language, false, script, 62 / 60.0, DayFour);
}

// A set drawn an hour ago: a score to reach half done, boosters to pick up, and runs played, paid.
void QuestsUnderWay(eng::Services& s) {
    const int now = static_cast<int>(eng::Services::HEADLESS_START_TIME);
    s.store->SetInt("Notification", 1);
    s.store->SetInt("CurrentDay", 1);
    // The daily gift counts as taken this very second, so its panel has no reason to open over the
    // menu and get in the way of the quests.
    s.store->SetInt("BonusLastTime", now);
    // An hour and a second are gone from a wait of four hours: 14400 - 3601 = 10799 seconds, which
    // the panel shows as 02:59:59.
    s.store->SetInt("LastTimeQuest", now - 3601);
    // These ids must agree with the type fields of the progress entries below, in the same order.
    s.store->SetString("SavedQuests", "0,3,4,");
    // 2000 of 4000 gives the half filled bar. The third entry has reached its target and is no
    // longer active, which the panel shows as paid.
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

// A day of an event with a streak under way and 37 gifts collected; today's daily bonus taken.
void EventDay(eng::Services& s, const char* date, bool easter) {
    // ParseUtcDate gives the start of the day, and twelve hours more put the clock at noon, well
    // away from either midnight. The result is dereferenced unchecked, so the date must be one
    // that parses.
    const std::int64_t now = *eng::Clock::ParseUtcDate(date) + 12 * 3600;
    // A cast to a reference throws when the session runs on another kind of clock, so the test
    // cannot go on at the wrong date.
    dynamic_cast<eng::FixedClock&>(*s.clock).Set(now);
    s.store->SetInt("Notification", 1);
    s.store->SetInt("CurrentDay", 1);
    // Today's daily gift is marked as taken, so that its panel does not open in front of the
    // event's.
    s.store->SetInt("BonusLastTime", static_cast<int>(now));
    const std::string yesterday = eng::Clock::FormatUtcDate(now - DAY);
    // Each edition keeps its date, streak and gift count under its own keys. Day 1 claimed
    // yesterday leaves the streak unbroken, so day 2 is the one on offer.
    s.store->SetString(easter ? "Easter_LastClaimDate" : "NY_LastClaimDate", yesterday);
    s.store->SetInt(easter ? "Easter_StreakDay" : "NY_StreakDay", 1);
    s.store->SetInt(easter ? "Easter_Gifts1" : "NY_Gifts", 37);
}

std::map<std::string, frontend::Picture> EventSession(const char* tag, const char* language, bool easter) {
    Script script;
    // The Easter panel opens by itself with a claim ready; the New Year's from its tile.
    if (!easter) script.At(10, [](eng::World& w) { Press(w, "EasterButton"); });
    script.At(30, nullptr, "ready");
    script.At(31, [](eng::World& w) { Press(w, "EventClaimButton"); });
    // The claim brings up a pop-up that would cover the panel in the next shot.
    script.At(50, [](eng::World& w) { Press(w, "PopUpClose"); });
    script.At(70, nullptr, "claimed");
    // The seeding function needs the edition as well as the date, because the date moves the clock
    // while the flag chooses the keys to write.
    return RunSession(tag, language, false, script, 72 / 60.0,
                      [easter](eng::Services& s) { EventDay(s, easter ? "2027-03-23" : "2026-12-23", easter); });
}

class RewardsScreens : public testing::Test {
protected:
    static const frontend::Picture& EventPicture(const std::string& tag, const std::string& name) {
        // A session is played at the first request for its tag and kept after that. The tag holds
        // both choices: it starts with the edition and ends with the language, so easter-ru is the
        // Easter panel in Russian.
        static std::map<std::string, std::map<std::string, frontend::Picture>> sessions;
        if (!sessions.count(tag))
            sessions[tag] = EventSession(tag.c_str(), tag.ends_with("ru") ? "Russian" : "English", tag.starts_with("easter"));
        // Handed out by reference when a shot is missing, so it has to outlive the call; the
        // tests' width checks then fail on it.
        static const frontend::Picture none;
        auto it = sessions[tag].find(name);
        return it == sessions[tag].end() ? none : it->second;
    }
    static const frontend::Picture& QuestsPicture(const std::string& language) {
        // The first call plays both languages, whichever one is asked for, and later calls only
        // look the pictures up. Daily works the same way.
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
        // The strip that carries a gift's state lies 80 units above its centre. The first gift
        // stands at (-336, 200), so its strip is looked for at (-336, 280).
        for (int i = 0; i < 3; ++i) EXPECT_GT(ShareNear(ladder, Gift(i) + glm::vec2(0, 80), {120, 20}, TAKEN), 0.5) << "gift " << i + 1;
        EXPECT_GT(ShareNear(ladder, Gift(3) + glm::vec2(0, 80), {120, 20}, READY), 0.5) << "today's gift";
        // Index 4 ends the upper row; 5 to 9 fill the lower one, the first of them at (-336, -20).
        for (int i = 4; i < 10; ++i) EXPECT_GT(ShareNear(ladder, Gift(i) + glm::vec2(0, 80), {120, 20}, LOCKED), 0.5) << "gift " << i + 1;
        EXPECT_GT(ShareNear(ladder, {0, -200}, {700, 70}, READY, 0.25f), 0.04) << "the ready line";
        EXPECT_GT(ShareNear(ladder, {0, -470}, {400, 120}, {0.2f, 0.72f, 0.35f}), 0.4) << "the claim button";

        const frontend::Picture& popUp = Daily(language, "popup");
        ASSERT_EQ(popUp.width, WIDTH);
        EXPECT_GT(ShareNear(popUp, {0, -10}, {500, 130}, {1, 0.82f, 0.25f}, 0.2f), 0.05) << "+250 in gold";

        const frontend::Picture& countdown = Daily(language, "countdown");
        ASSERT_EQ(countdown.width, WIDTH);
        // The strip that was READY in the ladder picture, so this shows that the claim went
        // through and not merely that the pop-up closed.
        EXPECT_GT(ShareNear(countdown, Gift(3) + glm::vec2(0, 80), {120, 20}, TAKEN), 0.5) << "today's gift is taken";
        EXPECT_GT(ShareNear(countdown, {0, -225}, {400, 70}, {1, 0.85f, 0.3f}, 0.2f), 0.05) << "the countdown";
        EXPECT_GT(TextShare(countdown, {0, -160}, {600, 50}), 0.03) << "its caption";
    }
    // The words are the language's own.
    EXPECT_TRUE(PixelsDiffer(Daily("en", "ladder"), Daily("ru", "ladder"), {0, -200}, {700, 70}));
    EXPECT_TRUE(PixelsDiffer(Daily("en", "countdown"), Daily("ru", "countdown"), {0, -160}, {700, 50}));
}

TEST_F(RewardsScreens, TheQuestPanelShowsThreeRowsTheirProgressAndTheCountdown) {
    // Heights of the three rows from the top, in the order the quests were seeded: the score, the
    // boosters, the paid runs.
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
        // With the check above this brackets the end of the fill: 2000 of 4000 must stop it
        // somewhere between x = -300 and x = -40.
        EXPECT_GT(shots::Distance(ColourAt(p, {-40, rows[0] - 30}, 2), {0.2f, 0.72f, 0.35f}), 0.2f) << "the part to go";
        EXPECT_GT(TextShare(p, {150, rows[0] - 30}, {150, 50}), 0.05) << "2000/4000";
        // Only the third quest was seeded as paid, so the green is looked for across the lowest
        // row.
        EXPECT_GT(ShareNear(p, {0, rows[2] - 30}, {700, 100}, {0.2f, 0.62f, 0.32f}), 0.5) << "the paid quest's mark";
        EXPECT_GT(ShareNear(p, {250, 350}, {240, 70}, {1, 0.85f, 0.3f}, 0.2f), 0.05) << "the countdown 02:59:59";
    }
    EXPECT_TRUE(PixelsDiffer(QuestsPicture("en"), QuestsPicture("ru"), {-150, rows[0] + 62}, {500, 60})) << "the titles' language";
}

TEST_F(RewardsScreens, TheEventPanelShowsItsEditionTheToiletTheGiftsAndTheStreak) {
    const glm::vec3 pink{0.98f, 0.6f, 0.8f}, blue{0.55f, 0.85f, 1};
    for (const char* tag : {"easter-en", "easter-ru", "newyear-en", "newyear-ru"}) {
        SCOPED_TRACE(tag);
        const bool easter = std::string(tag).starts_with("easter");
        const frontend::Picture& ready = EventPicture(tag, "ready");
        ASSERT_EQ(ready.width, WIDTH);
        EXPECT_GT(ShareNear(ready, {0, 365}, {500, 80}, easter ? pink : blue, 0.2f), 0.04) << "the edition's title in its colour";
        EXPECT_GT(ShareNear(ready, {110, 130}, {300, 80}, {1, 0.85f, 0.3f}, 0.2f), 0.04) << "37/100";
        // Day 1 claimed yesterday, day 2 ready, days 3 to 5 to come.
        EXPECT_GT(ShareNear(ready, {-336, -203}, {120, 8}, TAKEN), 0.5) << "day 1";
        // The days stand 168 units apart: day 1 at -336, day 2 at -168, and days 3 to 5 at 0, 168
        // and 336.
        EXPECT_GT(ShareNear(ready, {-168, -203}, {120, 8}, READY), 0.5) << "day 2";
        for (float x : {0.0f, 168.0f, 336.0f}) EXPECT_GT(ShareNear(ready, {x, -203}, {120, 8}, LOCKED), 0.5) << "day at " << x;
        const frontend::Picture& claimed = EventPicture(tag, "claimed");
        ASSERT_EQ(claimed.width, WIDTH);
        // The same strip was READY before the claim, so the change comes from pressing the button.
        EXPECT_GT(ShareNear(claimed, {-168, -203}, {120, 8}, TAKEN), 0.5) << "day 2 taken";
        EXPECT_GT(ShareNear(claimed, {0, -305}, {400, 70}, {1, 0.85f, 0.3f}, 0.2f), 0.05) << "the countdown to midnight";
    }
    EXPECT_TRUE(PixelsDiffer(EventPicture("easter-en", "ready"), EventPicture("easter-ru", "ready"), {0, 365}, {500, 80}));
    // Both pictures are in English, so a difference in this box comes from the edition and not
    // from the words.
    EXPECT_TRUE(PixelsDiffer(EventPicture("easter-en", "ready"), EventPicture("newyear-en", "ready"), {-280, 180}, {180, 180}))
        << "each edition shows its own toilet";
    EXPECT_TRUE(PixelsDiffer(EventPicture("newyear-en", "claimed"), EventPicture("newyear-ru", "claimed"), {0, -240}, {600, 60}));
}

} // namespace

#include "game_session.h"

namespace {

using namespace menushots;

// A run on an event's day, a second and a half after the first tap, as the window draws it.
frontend::Picture RoadOn(const char* date, const char* tag) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const auto dir = frontend::ScratchDir("menu_screens");
    std::filesystem::create_directories(dir);
    const std::string path = (dir / (std::string("road-") + tag + ".png")).string();
    // The tag keeps the two editions' files apart, and removing the old save stops an earlier
    // run's gifts from adding to the count checked below.
    std::filesystem::remove(dir / (std::string("road-") + tag + ".db"));
    // 110 steps at 60 a second: the tap falls on step 20, and the 90 after it are the second and a
    // half of running.
    frontend::Options options = frontend::GameSceneSession(WIDTH, HEIGHT, 110 / 60.0, path, (dir / (std::string("road-") + tag + ".db")).string());
    const std::int64_t noon = *eng::Clock::ParseUtcDate(date) + 12 * 3600;
    // Both editions get 12 gifts whatever the date, so the date alone decides which event is
    // running and which count the score area shows.
    options.configureServices = [noon](eng::Services& s) {
        dynamic_cast<eng::FixedClock&>(*s.clock).Set(noon);
        s.store->SetInt("NY_Gifts", 12);
        s.store->SetInt("Easter_Gifts1", 12);
    };
    int frame = 0;
    // The counter is captured by reference, which holds because Run returns before this function
    // does; a session that outlived the call would need a shared counter, as an owned pointer
    // gives.
    options.beforeStep = [&frame](eng::World& world) { frontend::TapToStartOn(world, ++frame, 20, WIDTH, HEIGHT); };
    // A failed run comes back as an empty picture, which the caller's width assertion stops on.
    if (frontend::Run(options) != 0) return {};
    return frontend::ReadPng(path);
}

TEST(RewardsRoadScreens, GiftsLieOnTheRoadInTheRunningEditionsLookAndTheHudCountsThem) {
    const frontend::Picture newYear = RoadOn("2026-12-23", "newyear"), easter = RoadOn("2027-03-23", "easter");
    ASSERT_EQ(newYear.width, WIDTH);
    ASSERT_EQ(easter.width, WIDTH);
    // The same seed lays the same road: just ahead of the hero in the middle lane lies the gift, a
    // red present on the New Year road, a pink egg on the Easter one.
    const glm::vec3 present{0.85f, 0.15f, 0.2f}, egg{0.98f, 0.6f, 0.8f};
    EXPECT_GT(ShareNear(newYear, {0, -150}, {160, 160}, present, 0.25f), 0.05) << "a present on the road";
    EXPECT_GT(ShareNear(easter, {0, -150}, {160, 160}, egg, 0.2f), 0.05) << "an egg on the road";
    EXPECT_TRUE(PixelsDiffer(easter, newYear, {0, -150}, {240, 200})) << "each in its edition's look";
    // The count under the score: "12/100" beside the edition's icon.
    EXPECT_GT(TextShare(newYear, {-290, 770}, {240, 70}), 0.05);
    EXPECT_GT(TextShare(easter, {-290, 770}, {240, 70}), 0.05);
    // The icon has to fill more of its box and match its colour more closely than the gift on the
    // road: over 30 percent within 0.15, where the road asks for 5 percent and allows a wider
    // tolerance.
    EXPECT_GT(ShareNear(newYear, {-470, 770}, {60, 60}, present, 0.15f), 0.3) << "the present's icon";
    EXPECT_GT(ShareNear(easter, {-470, 770}, {60, 60}, egg, 0.15f), 0.3) << "the egg's icon";
}

} // namespace
