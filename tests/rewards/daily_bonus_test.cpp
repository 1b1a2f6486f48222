/*
 * Drives the daily gift panel in a test world: the tests load the menu, press the claim button as
 * a player would, move the clock by hand and read back coins, labels, gift colours and saved
 * values. The state under test lives in two saved keys, CurrentDay for the number of gifts taken
 * and BonusLastTime for the last claim. A test that needs a certain state writes these keys before
 * Menu(), since the panel takes them in when its scene loads.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

#include "content/game_scenes.h"
#include "heroes/Heroes.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/services/Clock.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Log.h"
#include "platform/services/MemoryStore.h"
#include "platform/services/Tally.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Widgets.h"
#include "rewards/DailyBonus.h"
#include "run/Money.h"

namespace {

constexpr std::int64_t DAY = 86400;
// The values index DailyBonus::_color, so they must keep the order of that palette.
enum { TAKEN = 0, READY = 1, NOT_YET = 2 };

struct Daily : ::testing::Test {
    eng::TestWorld tw{gametest::GameScenes()};

    void Menu() {
        tw.LoadScene(content::MENU_SCENE);
        tw.RunFrames(2);
    }
    // Looked up on each call, so that it follows the menu when Menu() loads the scene again. It
    // needs a menu open, since the result is dereferenced at once.
    DailyBonus& Bonus() { return *tw.GetWorld().FindObjectOfType<DailyBonus>(); }
    int Coins() { return Money::Instance->Coins(); }
    bool Shown(const char* name) {
        const eng::GameObject* o = tw.Find(name);
        return o && o->ActiveInHierarchy();
    }
    // Reads the label's own flag only, so it still tells the label's state when the panel around
    // it is closed, where Shown() would give false.
    bool LabelShown(const char* name) {
        const eng::GameObject* o = tw.Find(name);
        return o && o->ActiveSelf();
    }
    glm::vec4 GiftColour(int gift) { return tw.Get<eng::Image>("DailyGift" + std::to_string(gift))->color; }
    bool GiftIs(int gift, int colour) { return GiftColour(gift) == Bonus()._color[static_cast<std::size_t>(colour)]; }
    // Returns void because ASSERT_TRUE needs it; a failed press leaves this helper, not the test
    // that called it. The press must succeed even when no gift is ready, and then pays nothing.
    void Claim() {
        ASSERT_TRUE(tw.PressButton("DailyClaimButton")) << tw.LastError();
        tw.RunFrames(1);
    }
    // The 0.6 seconds of frames after the jump give the open panel time to take in the new time
    // before a test reads it.
    void Later(std::int64_t seconds) {
        tw.Clock().Advance(seconds);
        tw.RunSeconds(0.6);
    }
    std::int64_t Now() { return tw.Clock().UnixSeconds(); }
};

TEST_F(Daily, AFirstStartOpensThePanelWithTheFirstGiftReadyAndItsClaimPaysAHundredAndCountsADayDown) {
    Menu();
    EXPECT_TRUE(Shown("DailyBackground")) << "a ready gift opens the panel by itself";
    EXPECT_TRUE(GiftIs(1, READY));
    EXPECT_TRUE(GiftIs(2, NOT_YET));
    EXPECT_TRUE(LabelShown("DailyReady"));
    EXPECT_FALSE(LabelShown("DailyCountdown"));
    const int before = Coins();
    Claim();
    EXPECT_EQ(Coins(), before + 100);
    EXPECT_EQ(tw.LabelText("PopUpText"), "+100");
    EXPECT_EQ(tw.LabelText("DailyCountdown"), "23:59:59");
    EXPECT_TRUE(LabelShown("DailyCountdown"));
    EXPECT_TRUE(LabelShown("DailyNextCaption"));
    EXPECT_FALSE(LabelShown("DailyReady"));
    EXPECT_TRUE(GiftIs(1, TAKEN));
    EXPECT_EQ(eng::Prefs::GetInt("CurrentDay"), 1);
    // The saved time is one second behind the clock, which agrees with the countdown above: 86400
    // - 1 seconds is 23:59:59.
    EXPECT_EQ(eng::Prefs::GetInt("BonusLastTime"), Now() - 1);
    EXPECT_EQ(tw.Counts().Get("rewards.daily.claim"), 1);
}

TEST_F(Daily, TheNextGiftIsReadyExactlyOneIntervalAfterAClaimAndNotASecondBefore) {
    struct Case {
        std::int64_t after;
        bool pays;
    };
    for (const Case c : {Case{23 * 3600 + 59 * 60, false}, Case{DAY - 1, false}, Case{DAY, true}, Case{7 * DAY, true}}) {
        SCOPED_TRACE(c.after);
        // One world and one clock serve the whole loop, so the save is wiped to make each case
        // start again at the first gift; the clock just runs on.
        eng::Prefs::DeleteAll();
        Menu();
        Claim();
        Later(c.after);
        EXPECT_EQ(LabelShown("DailyReady"), c.pays);
        EXPECT_EQ(GiftIs(2, READY), c.pays) << "the gift to be paid shows as ready the moment it is, with the panel open";
        const int before = Coins();
        Claim();
        EXPECT_EQ(Coins() - before, c.pays ? 150 : 0);
        EXPECT_EQ(eng::Prefs::GetInt("CurrentDay"), c.pays ? 2 : 1);
        // A week away pays the next gift of the ladder once, not one per day missed.
        Claim();
        EXPECT_EQ(eng::Prefs::GetInt("CurrentDay"), c.pays ? 2 : 1);
    }
}

TEST_F(Daily, TheNinthGiftPaysNineHundredAndTheTenthGrantsTheBonusHeroThenTheLadderIsDone) {
    // Eight gifts taken and no claim time saved, so the ninth is ready without a wait.
    eng::Prefs::SetInt("CurrentDay", 8);
    Menu();
    for (int i = 1; i <= 8; ++i) EXPECT_TRUE(GiftIs(i, TAKEN)) << i;
    EXPECT_TRUE(GiftIs(9, READY));
    int before = Coins();
    Claim();
    EXPECT_EQ(Coins() - before, 900);
    const Hero& hero = Heroes::Instance->HeroesList()[8];
    EXPECT_FALSE(IsOwned(hero));
    Later(DAY);
    before = Coins();
    Claim();
    EXPECT_EQ(Coins(), before) << "the tenth gift is the hero, not coins";
    EXPECT_TRUE(IsOwned(hero));
    EXPECT_EQ(tw.LabelText("HeroPopUpName"), hero.Name);
    EXPECT_EQ(eng::Prefs::GetInt("CurrentDay"), 10);
    EXPECT_EQ(tw.Counts().Get("rewards.daily.hero"), 1);
    // Nothing counts down to a gift that will not come, and nothing says ready again.
    EXPECT_FALSE(LabelShown("DailyCountdown"));
    EXPECT_FALSE(LabelShown("DailyReady"));
    Later(3 * DAY);
    EXPECT_FALSE(LabelShown("DailyReady"));
    Claim();
    EXPECT_EQ(eng::Prefs::GetInt("CurrentDay"), 10);
    Menu();
    EXPECT_FALSE(Shown("DailyBackground"));
    for (int i = 1; i <= 10; ++i) EXPECT_TRUE(GiftIs(i, TAKEN)) << i;
    EXPECT_FALSE(LabelShown("DailyCountdown"));
    EXPECT_FALSE(LabelShown("DailyNextCaption"));
    EXPECT_FALSE(LabelShown("DailyReady"));
}

TEST_F(Daily, BadSavedValuesReadAsTheNearestSoundOnesWithALogLine) {
    struct Case {
        const char* what;
        void (*save)(std::int64_t now);
        int day;     // the count read
        bool ready;  // whether a gift is ready at once
    };
    const Case cases[] = {
        {"a negative count", [](std::int64_t) { eng::Prefs::SetInt("CurrentDay", -3); }, 0, true},
        {"a count past the ladder", [](std::int64_t) { eng::Prefs::SetInt("CurrentDay", 42); }, 10, false},
        {"a count that is text", [](std::int64_t) { eng::Prefs::SetString("CurrentDay", "lots"); }, 0, true},
        {"a count stored as a float", [](std::int64_t) { eng::Prefs::SetFloat("CurrentDay", 3.0f); }, 3, true},
        {"a time that is text", [](std::int64_t) { eng::Prefs::SetString("BonusLastTime", "yesterday"); }, 0, true},
        {"a time in the future (the clock set back)", [](std::int64_t now) {
             eng::Prefs::SetInt("CurrentDay", 2);
             eng::Prefs::SetInt("BonusLastTime", static_cast<int>(now + 30 * DAY));
         }, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::Prefs::DeleteAll();
        c.save(Now());
        const int lines = tw.GetLog().Count("Saved \"");
        Menu();
        EXPECT_EQ(Bonus()._currentDay, c.day);
        EXPECT_EQ(Bonus().BonusReady(), c.ready);
        if (c.ready) Claim(); // a claim reads the count again
        EXPECT_EQ(tw.GetLog().Count("Saved \"") - lines, 1) << "said once";
        // A count of -3 reads as 0 and its claim stores 1; 42 reads as 10, has nothing to claim
        // and stays 10. No case expects -100, so a missing key cannot pass for a sound count.
        EXPECT_EQ(eng::Prefs::GetInt("CurrentDay", -100), c.day + (c.ready ? 1 : 0)) << "stored as the count read";
    }
    // The clock set back after a claim in the future waits one interval from now, no longer.
    Later(DAY - 2);
    // Goes on from the state the last case left, so the case with the future time must stay last
    // in the table. Its saved time was 30 days ahead, yet one DAY in all, DAY - 2 and then 2
    // seconds, makes the gift ready.
    EXPECT_FALSE(Bonus().BonusReady());
    Later(2);
    EXPECT_TRUE(Bonus().BonusReady());
}

TEST_F(Daily, TimesPast2038AreKeptWholeAndCountedRight) {
    const std::int64_t in2040 = *eng::Clock::ParseUtcDate("2040-01-01") + 12 * 3600;
    // Guards the premise: noon on that day is second 2209032000, above the 2147483647 an int can
    // hold. That is also why the saved time is read back as text below.
    ASSERT_GT(in2040, INT_MAX);
    tw.Clock().Set(in2040);
    Menu();
    Claim();
    EXPECT_EQ(eng::Prefs::GetString("BonusLastTime"), std::to_string(in2040 - 1));
    // Loads the menu again so that the checks below rest on the time read from the save.
    Menu();
    EXPECT_FALSE(Bonus().BonusReady()) << "a time past 2038 must not wrap round to long ago";
    EXPECT_EQ(tw.LabelText("DailyCountdown"), "23:59:59");
    Later(DAY);
    EXPECT_TRUE(Bonus().BonusReady());
}

TEST_F(Daily, AWaitOfADayOrMoreShowsTheDays) {
    Menu();
    // Set on the live component, so it must come after Menu() and before the claim. Three days
    // less the one second already gone leave 2d 23:59:59.
    Bonus()._bonusIntervalSeconds = 3 * static_cast<int>(DAY);
    Claim();
    EXPECT_EQ(tw.LabelText("DailyCountdown"), "2d 23:59:59");
}

} // namespace
