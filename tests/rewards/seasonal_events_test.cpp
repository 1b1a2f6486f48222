/*
 * Plays the Easter and New Year events in a test world: the clock's date picks the edition, the
 * menu's panel pays daily gifts, and pickups on the road add to a count that wins a toilet at its
 * target. Each edition has a daily half with a streak and a gift counter. New Year keeps both in
 * NewYearRewards, while Easter splits them between EasterRewards and EasterRewardsSingleton. Their
 * state lives in saved keys beginning with Easter_ or NY_, which the tests also write and read
 * directly. The last test checks only how the rewards data is parsed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/data/RewardsData.h"
#include "content/game_scenes.h"
#include "content/looks/GiftLooks.h"
#include "heroes/ToiletSkins.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/services/Audio.h"
#include "platform/services/Clock.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/MemoryStore.h"
#include "platform/services/Log.h"
#include "platform/services/Tally.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Widgets.h"
#include "rewards/EasterRewards.h"
#include "rewards/GiftPickups.h"
#include "rewards/NewYearRewards.h"
#include "rewards/SeasonalEventView.h"
#include "run/Money.h"

namespace {

// The values index the _color palette of SeasonalDailyHalf, so their order must match it.
enum { CLAIMED = 0, TODAY = 1, LATER = 2 };

struct Events : ::testing::Test {
    eng::TestWorld tw{gametest::GameScenes()};

    // Sets the clock outright, so a test can also move it back. A menu already open does not have
    // to show the new date until it is loaded again or its frames run.
    void At(const char* date, int hour = 12, int minute = 0, int second = 0) {
        tw.Clock().Set(*eng::Clock::ParseUtcDate(date) + hour * 3600 + minute * 60 + second);
    }
    void Menu() { gametest::OpenMenu(tw); }
    void Restart() { gametest::Restart(tw); }
    int Coins() { return Money::Instance->Coins(); }
    // Gives the coins won by one press, 0 when nothing was due. It opens the panel first if the
    // button is hidden, so it works whether or not the panel opened by itself. It uses EXPECT, not
    // ASSERT, because ASSERT cannot be used in a function that returns a value.
    int Claim() {
        if (!Shown("EventClaimButton")) {
            // The same menu button opens the panel in both editions, whatever its name says.
            EXPECT_TRUE(tw.PressButton("EasterButton"));
        }
        const int before = Coins();
        EXPECT_TRUE(tw.PressButton("EventClaimButton")) << tw.LastError();
        tw.RunFrames(1);
        return Coins() - before;
    }
    bool Shown(const char* name) {
        const eng::GameObject* o = tw.Find(name);
        return o && o->ActiveInHierarchy();
    }
    bool LabelShown(const char* name) {
        const eng::GameObject* o = tw.Find(name);
        return o && o->ActiveSelf() && o->ActiveInHierarchy() == Shown("EventName");
    }
    // Days count from 1, as in the image names. The colour must equal the palette entry exactly.
    bool DayIs(SeasonalDailyHalf& half, int day, int colour) {
        return tw.Get<eng::Image>("EventDay" + std::to_string(day))->color == half._color[static_cast<std::size_t>(colour)];
    }
};

TEST_F(Events, EachDateShowsItsEditionOrNoneAndTheGiftsOfThatEditionOnly) {
    struct Case {
        const char* date;
        SeasonalEventView::Edition edition;
        bool tree; // the menu's event tile shows New Year's fir tree rather than Easter's egg
    };
    // Outside both windows the tile shows the edition that comes next.
    const Case cases[] = {{"2027-03-25", SeasonalEventView::Edition::Easter, false},
                          {"2026-12-25", SeasonalEventView::Edition::NewYear, true},
                          {"2027-01-10", SeasonalEventView::Edition::NewYear, true},
                          {"2027-01-11", SeasonalEventView::Edition::None, false},
                          {"2026-06-01", SeasonalEventView::Edition::None, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date);
        At(c.date);
        Menu();
        EXPECT_EQ(SeasonalEventView::Running(), c.edition);
        std::vector<eng::Label*> glyphs;
        tw.Find("EasterButton")->GetComponentsInChildren<eng::Label>(glyphs, true);
        // The star glyph is the mark that tells the fir tree from the egg; no label of the egg
        // tile may carry it.
        const bool star = std::any_of(glyphs.begin(), glyphs.end(), [](const eng::Label* l) { return l->text == "\xE2\x98\x85"; });
        EXPECT_EQ(star, c.tree);
        // Reads each group's own flag, because the panel around the groups may be closed on some
        // of these dates.
        EXPECT_EQ(tw.Find("EasterGroup")->ActiveSelf(), c.edition == SeasonalEventView::Edition::Easter);
        EXPECT_EQ(tw.Find("NewYearGroup")->ActiveSelf(), c.edition == SeasonalEventView::Edition::NewYear);
        EXPECT_EQ(tw.Find("NoEventGroup")->ActiveSelf(), c.edition == SeasonalEventView::Edition::None);
        // A gift on the road shows in its own edition's look, or not at all.
        eng::GameObject& group = tw.GetWorld().CreateObject("TestGifts");
        content::AddGiftPickup(group, {0, 0, 0});
        tw.RunFrames(1);
        // The pickup is the group's first child, and its own children 0 and 1 are the Easter and
        // the New Year look. The tests below count on the same order.
        EXPECT_EQ(group.GetTransform().Children()[0]->Children()[0]->GetGameObject().ActiveSelf(), c.edition == SeasonalEventView::Edition::Easter);
        EXPECT_EQ(group.GetTransform().Children()[0]->Children()[1]->GetGameObject().ActiveSelf(), c.edition == SeasonalEventView::Edition::NewYear);
    }
    At("2026-06-01");
    Menu();
    EXPECT_EQ(tw.LabelText("NoEventNextDate"), "2026-12-20");
}

TEST_F(Events, EasterPaysAStreakOfDaysInARowAndStartsAgainAfterAMissedDay) {
    struct Day {
        const char* date;
        int paid, streak;
    };
    // The 25th is left out, so the claim on the 26th starts again at day 1 and pays 10, where a
    // fourth day in a row would have paid 25.
    const Day days[] = {{"2027-03-22", 10, 1}, {"2027-03-23", 15, 2}, {"2027-03-24", 20, 3}, {"2027-03-26", 10, 1}};
    for (const Day& d : days) {
        SCOPED_TRACE(d.date);
        At(d.date);
        Menu();
        EXPECT_TRUE(Shown("EasterBackground")) << "a ready claim opens the panel by itself";
        // Looked at before the claim, so the panel must already know which day comes next: on the
        // 26th the saved streak is still 3, yet day 1 is lit.
        EXPECT_TRUE(DayIs(*EasterRewards::Instance, d.streak, TODAY)) << "the day that will be paid is lit";
        const int presses = tw.Audio().CountOf("PressButton");
        EXPECT_EQ(Claim(), d.paid);
        EXPECT_EQ(tw.Audio().CountOf("PressButton"), presses + 1) << "a paying claim sounds";
        // The button stays on show after a claim and can still be pressed, so this press reaches
        // the claim code and must be refused there.
        EXPECT_EQ(Claim(), 0) << "a second press the same day pays nothing";
        EXPECT_EQ(tw.Audio().CountOf("PressButton"), presses + 1) << "and stays silent";
        EXPECT_EQ(EasterRewards::Instance->GetStreakDay(), d.streak);
        EXPECT_EQ(eng::Prefs::GetString("Easter_LastClaimDate"), d.date);
        EXPECT_EQ(tw.LabelText("PopUpText"), "+" + std::to_string(d.paid));
    }
    // Today's taken: the countdown runs to the next UTC midnight.
    At("2027-03-26", 23, 59, 30);
    // Lets the open panel refresh its countdown after the clock was moved under it: from 23:59:30
    // to midnight is 30 seconds.
    tw.RunSeconds(0.6);
    EXPECT_EQ(tw.LabelText("EventCountdown"), "00:00:30");
}

TEST_F(Events, AfterFiveEasterClaimsTheDailyHalfIsOverAlsoAfterARestart) {
    const char* dates[] = {"2027-03-22", "2027-03-23", "2027-03-24", "2027-03-25", "2027-03-26"};
    int paid = 0;
    for (const char* date : dates) {
        At(date);
        Menu();
        paid += Claim();
    }
    EXPECT_EQ(paid, 10 + 15 + 20 + 25 + 30);
    EXPECT_EQ(eng::Prefs::GetInt("Easter_StreakDay"), 5);
    // The first pass only loads the menu again, the second starts over from the save, so the end
    // of the ladder must hold both ways.
    for (bool restart : {false, true}) {
        SCOPED_TRACE(restart ? "after a restart" : "at once");
        At("2027-03-27");
        if (restart) Restart();
        else Menu();
        // With nothing left to claim the test opens the panel itself. Claim() then finds its
        // button on show and does not press this one again.
        ASSERT_TRUE(tw.PressButton("EasterButton"));
        EXPECT_EQ(Claim(), 0);
        for (int day = 1; day <= 5; ++day) EXPECT_TRUE(DayIs(*EasterRewards::Instance, day, CLAIMED)) << day;
        EXPECT_FALSE(tw.Find("EventCountdown")->ActiveSelf());
        EXPECT_FALSE(tw.Find("EventReady")->ActiveSelf());
        EXPECT_FALSE(tw.Find("EventNextCaption")->ActiveSelf());
    }
}

TEST_F(Events, NewYearCyclesItsFiveGiftsAndAClockMovedBackAndForthPaysNoMore) {
    const char* dates[] = {"2026-12-21", "2026-12-22", "2026-12-23", "2026-12-24", "2026-12-25", "2026-12-26"};
    // The sixth day in a row goes back to the first gift, where Easter's ladder would be over
    // after the fifth.
    const int pays[] = {10, 15, 20, 25, 30, 10};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(dates[i]);
        At(dates[i]);
        Menu();
        // Despite its name, this object is the panel of both editions.
        EXPECT_FALSE(Shown("EasterBackground")) << "the New Year panel does not open by itself";
        EXPECT_EQ(Claim(), pays[i]);
    }
    // The saved streak goes round with the gifts: after day 5 it is 1, not 6.
    EXPECT_EQ(eng::Prefs::GetInt("NY_StreakDay"), 1);
    // The clock a day back, then forward again: nothing more today.
    At("2026-12-25");
    Menu();
    EXPECT_EQ(Claim(), 0);
    At("2026-12-26");
    Menu();
    EXPECT_EQ(Claim(), 0);
    At("2026-12-27");
    Menu();
    // Day 2 of the new round: the trip back to the 25th neither paid nor broke the streak that
    // ended on the 26th.
    EXPECT_EQ(Claim(), 15);
    // Six claims in the loop and this last one; the two refused presses are not counted.
    EXPECT_EQ(tw.Counts().Get("rewards.event.claim"), 7);
}

TEST_F(Events, TheMenuAfterARunDrivesTheLiveStateOfTheEvent) {
    At("2027-03-22");
    Menu();
    EXPECT_EQ(Claim(), 10);
    tw.LoadScene(content::GAME_SCENE);
    tw.RunFrames(5);
    At("2027-03-23");
    Menu();
    // The images belong to a menu loaded after the run, so day 1 shows as claimed only if the
    // event draws to the new objects and not to those of the first menu.
    EXPECT_TRUE(DayIs(*EasterRewards::Instance, 1, CLAIMED)) << "the new menu's images";
    EXPECT_TRUE(DayIs(*EasterRewards::Instance, 2, TODAY));
    EXPECT_EQ(Claim(), 15) << "the new menu's button pays";
    EXPECT_TRUE(DayIs(*EasterRewards::Instance, 2, CLAIMED));
    EXPECT_EQ(tw.LabelText("EventCountdown"), "12:00:00") << "at noon, to midnight UTC";
}

TEST_F(Events, GiftsUnlockTheToiletOnceAtTheTargetAndAreIgnoredAfter) {
    At("2026-12-28");
    Menu();
    NewYearRewards& ny = *NewYearRewards::Instance;
    const Toilet& toilet = *ny.newToilet;
    EXPECT_EQ(toilet.Index, 6);
    // Written while the event is already live, and the next gift still makes 99: the count is
    // taken from the save, not from a number kept since the start.
    eng::Prefs::SetInt("NY_Gifts", 98);
    // The hero runs into a gift on the road.
    eng::GameObject& group = tw.GetWorld().CreateObject("TestGifts");
    content::AddGiftPickup(group, {0, 0, 0});
    tw.RunFrames(1);
    eng::GameObject& hero = tw.GetWorld().CreateObject("TestHero");
    hero.SetTag("Player");
    // The box is 1.7 high with its centre at 0.85, so it stands on the ground at the origin, where
    // the gift lies, and touches it without having to move.
    hero.AddComponent<eng::BoxCollider>(glm::vec3(0.6f, 1.7f, 0.6f), glm::vec3(0, 0.85f, 0), true);
    // Contacts are found in the fixed steps. Two of them run, and the gift still counts once.
    ASSERT_TRUE(tw.RunFixedSteps(2));
    EXPECT_EQ(ny.GetGifts(), 99);
    EXPECT_FALSE(group.GetTransform().Children()[0]->Children()[1]->GetGameObject().ActiveSelf()) << "a gift taken hides";
    EXPECT_FALSE(IsOwned(toilet));
    // Called directly, as no second pickup is needed: 99 + 1 reaches the target of 100.
    ny.AddGifts(1);
    EXPECT_TRUE(IsOwned(toilet));
    EXPECT_EQ(eng::Prefs::GetInt("NY_ToiletUnlocked"), 1);
    ny.AddGifts(1);
    EXPECT_EQ(ny.GetGifts(), 100);
    EXPECT_EQ(tw.Counts().Get("rewards.event.toilet"), 1);
    // The gift from the road and the one that reached 100. The third came after the grant and is
    // not counted at all.
    EXPECT_EQ(tw.Counts().Get("rewards.gift.newyear"), 2);
    // Once granted, gifts no longer show on the road.
    eng::GameObject& later = tw.GetWorld().CreateObject("LaterGifts");
    // Far from the hero at the origin, so if it is hidden the grant is the reason, not a touch.
    content::AddGiftPickup(later, {50, 0, 0});
    tw.RunFrames(1);
    EXPECT_FALSE(later.GetTransform().Children()[0]->Children()[1]->GetGameObject().ActiveSelf());
}

// Easter grants the toilet before it tells the new count and says so by name; New Year tells the
// count first, grants after, and raises no event of the grant.
TEST_F(Events, EachEditionTellsTheGiftThatGrantsTheToiletInItsOwnOrder) {
    struct Case {
        bool easter;
        // What the listeners below heard, in order. "owned" or "not owned" is the state at the
        // moment of the call, which shows on which side of the grant the count was told.
        std::vector<std::string> told;
    };
    const Case cases[] = {{true, {"toilet", "gifts 100/100 owned"}}, {false, {"gifts 100/100 not owned"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.easter ? "Easter" : "New Year");
        // Wipes the grant and the count, then restarts, so that neither case starts with a toilet
        // already won.
        eng::Prefs::DeleteAll();
        Restart();
        // The casts give both arms of the conditional one type, since the two editions are
        // different classes. Easter's counter is the singleton, not EasterRewards.
        GiftCounter& counter = c.easter ? static_cast<GiftCounter&>(*EasterRewardsSingleton::Instance)
                                        : static_cast<GiftCounter&>(*NewYearRewards::Instance);
        eng::Prefs::SetInt(c.easter ? "Easter_Gifts1" : "NY_Gifts", 97);
        std::vector<std::string> told;
        const Toilet& toilet = *counter.newToilet;
        // The listeners hold references to locals of this pass, so both are removed at its end;
        // left in place, a later gift would write to a dead vector.
        const auto gifts = counter.OnGiftsChanged.Add([&](int g, int n) {
            told.push_back("gifts " + std::to_string(g) + "/" + std::to_string(n) + (IsOwned(toilet) ? " owned" : " not owned"));
        });
        const auto unlocked = counter.OnToiletUnlocked.Add([&](const std::string& name) {
            EXPECT_EQ(name, toilet.Name);
            told.push_back("toilet");
        });
        // 97 + 5 would be 102, but both the count told and the count saved are 100.
        counter.AddGifts(5); // past the target: the count stops at it
        EXPECT_EQ(told, c.told);
        EXPECT_TRUE(IsOwned(toilet));
        EXPECT_EQ(counter.GetGifts(), 100);
        told.clear();
        counter.AddGifts(1);
        EXPECT_TRUE(told.empty()) << "a gift after the grant is ignored";
        counter.OnGiftsChanged.RemoveId(gifts);
        counter.OnToiletUnlocked.RemoveId(unlocked);
    }
}

// A gift is saved with its frame's other changes, as coins are, not flushed on its own (a flush
// waits on the disk); Easter's grant of the toilet is flushed at once.
TEST_F(Events, AGiftIsSavedWithItsFrameAndEastersGrantAtOnce) {
    const struct {
        const char* key;
        bool easter;
    } cases[] = {{"Easter_Gifts1", true}, {"NY_Gifts", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // The save is not wiped between the cases. The toilet Easter wins in the first does not
        // matter to the second, which uses New Year's own key and grant.
        Restart();
        GiftCounter& counter = c.easter ? static_cast<GiftCounter&>(*EasterRewardsSingleton::Instance)
                                        : static_cast<GiftCounter&>(*NewYearRewards::Instance);
        eng::Prefs::SetInt(c.key, 40);
        // Lets the 40 reach the committed store before the flushes are counted, so the later
        // checks see only what the gifts do.
        tw.RunFrames(1);
        const int flushes = tw.Store().FlushCount();
        counter.AddGifts(1);
        counter.AddGifts(1);
        EXPECT_EQ(tw.Store().FlushCount(), flushes);
        // Committed() is what has been written out; the live count is already 42 here.
        EXPECT_EQ(tw.Store().Committed().Find(c.key)->i, 40) << "not before the frame ends";
        tw.RunFrames(1);
        EXPECT_EQ(tw.Store().Committed().Find(c.key)->i, 42) << "with the frame";
        // Only Easter's grant is expected to flush at once, so New Year's case ends here.
        if (!c.easter) continue;
        // One short of the target, so the next gift is the one that grants. No frame runs after
        // it: the count can be in the committed store only through that flush.
        eng::Prefs::SetInt(c.key, counter.giftsToUnlockToilet - 1);
        counter.AddGifts(1);
        EXPECT_EQ(tw.Store().FlushCount(), flushes + 1);
        EXPECT_EQ(tw.Store().Committed().Find(c.key)->i, counter.giftsToUnlockToilet);
    }
}

// A gift the hero touches in the very step it appears, before its first frame has hidden the other
// edition's look, counts once, for the running edition only.
TEST_F(Events, AGiftTakenAtOnceCountsOnceForItsOwnEdition) {
    At("2026-12-28");
    Menu();
    eng::GameObject& hero = tw.GetWorld().CreateObject("TestHero");
    hero.SetTag("Player");
    hero.AddComponent<eng::BoxCollider>(glm::vec3(0.6f, 1.7f, 0.6f), glm::vec3(0, 0.85f, 0), true);
    eng::GameObject& group = tw.GetWorld().CreateObject("TestGifts");
    content::AddGiftPickup(group, {0, 0, 0});
    // No frame may run between making the gift and these steps, or the other edition's look would
    // be hidden already and the test would prove nothing.
    ASSERT_TRUE(tw.RunFixedSteps(2));
    EXPECT_EQ(NewYearRewards::Instance->GetGifts(), 1);
    EXPECT_EQ(EasterRewardsSingleton::Instance->GetGifts(), 0);
}

// The date decides which edition's gifts a chunk or the HUD carries; a gift or a count on its own
// works on any date.
TEST_F(Events, AGiftAndACountOnTheirOwnWorkOnAnyDate) {
    At("2026-06-01"); // outside both windows
    Menu();
    eng::Prefs::SetInt("Easter_Gifts1", 41);
    eng::GameObject& egg = tw.GetWorld().CreateObject("LoneEgg");
    egg.AddComponent<eng::BoxCollider>(glm::vec3(1), glm::vec3(0, 0.85f, 0), true);
    // Placed by itself, without AddGiftPickup, so no choice by date comes between the egg and its
    // count.
    egg.AddComponent<EasterGift>();
    eng::GameObject& hud = tw.GetWorld().CreateObject("LoneCount");
    auto& count = hud.AddComponent<eng::Label>();
    // Wired by hand before the first frame, which then has the label fill itself from the saved
    // 41.
    hud.AddComponent<EasterGiftsDisplay>()._text = &count;
    tw.RunFrames(1);
    EXPECT_TRUE(egg.ActiveSelf());
    EXPECT_EQ(count.text, "41/100");
    eng::GameObject& hero = tw.GetWorld().CreateObject("TestHero");
    hero.SetTag("Player");
    hero.AddComponent<eng::BoxCollider>(glm::vec3(0.6f, 1.7f, 0.6f), glm::vec3(0, 0.85f, 0), true);
    ASSERT_TRUE(tw.RunFixedSteps(2));
    EXPECT_EQ(EasterRewardsSingleton::Instance->GetGifts(), 42);
    EXPECT_FALSE(egg.ActiveSelf()) << "a gift taken hides";
    // No frame has run since the touch, so the label follows the change of the count itself.
    EXPECT_EQ(count.text, "42/100");
    // A chunk's gift made on this date carries neither edition's look.
    eng::GameObject& group = tw.GetWorld().CreateObject("TestGifts");
    content::AddGiftPickup(group, {40, 0, 0});
    // Read straight after the pickup is made, with no frame run: outside the windows both looks
    // are off from the beginning.
    EXPECT_FALSE(group.GetTransform().Children()[0]->Children()[0]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(group.GetTransform().Children()[0]->Children()[1]->GetGameObject().ActiveSelf());
}

TEST_F(Events, ACountAtTheTargetWithoutTheToiletGrantsItAtStart) {
    struct Case {
        const char* key;
        int gifts;
    };
    for (const Case c : {Case{"Easter_Gifts1", 100}, Case{"Easter_Gifts1", 250}, Case{"NY_Gifts", 100}}) {
        SCOPED_TRACE(c.key);
        eng::Prefs::DeleteAll();
        // Saved before Restart(), because the check for a missed grant is made when the event
        // starts. A count past the target, 250 here, counts as reached.
        eng::Prefs::SetInt(c.key, c.gifts);
        Restart();
        const bool easter = std::string(c.key) == "Easter_Gifts1";
        const Toilet& toilet = easter ? *EasterRewardsSingleton::Instance->newToilet : *NewYearRewards::Instance->newToilet;
        EXPECT_TRUE(IsOwned(toilet));
        EXPECT_EQ(eng::Prefs::GetInt(easter ? "Easter_ToiletUnlocked" : "NY_ToiletUnlocked"), 1);
        // The other edition's toilet must stay locked, since each counter grants only its own.
        EXPECT_FALSE(IsOwned(easter ? *NewYearRewards::Instance->newToilet : *EasterRewardsSingleton::Instance->newToilet));
    }
}

// A damaged save's streak or gift count reads as the nearest sound number, says so once (not at
// every tick of the panel) and is stored again in its sound form.
TEST_F(Events, BadSavedStreaksAndCountsReadAsTheNearestBoundWithOneLogLine) {
    struct Case {
        const char* date; // a day of the edition the key belongs to, so its panel ticks
        const char* key;
        void (*save)(const char* key);
        int read;
    };
    // A streak is held between 0 and 5 and a count is not below 0. Text reads as 0, while a whole
    // number stored as a float keeps its value, so 2.0 gives 2.
    const Case cases[] = {
        {"2027-03-25", "Easter_StreakDay", [](const char* k) { eng::Prefs::SetInt(k, -2); }, 0},
        {"2027-03-25", "Easter_StreakDay", [](const char* k) { eng::Prefs::SetInt(k, 9); }, 5},
        {"2026-12-28", "NY_StreakDay", [](const char* k) { eng::Prefs::SetString(k, "three"); }, 0},
        {"2026-12-28", "NY_StreakDay", [](const char* k) { eng::Prefs::SetFloat(k, 2.0f); }, 2},
        {"2027-03-25", "Easter_Gifts1", [](const char* k) { eng::Prefs::SetInt(k, -4); }, 0},
        {"2026-12-28", "NY_Gifts", [](const char* k) { eng::Prefs::SetString(k, "lots"); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " on " + c.date);
        eng::Prefs::DeleteAll();
        At(c.date);
        c.save(c.key);
        const std::string quoted = std::string("\"") + c.key + "\"";
        // The log runs on through all the cases, and some share a key, so each case counts from
        // its own start.
        const int linesBefore = tw.GetLog().Count(quoted);
        Restart();
        ASSERT_TRUE(tw.PressButton("EasterButton"));
        // Two seconds with the panel open make it read the key again and again. If the sound
        // number were not stored back, more lines would follow.
        tw.RunSeconds(2);
        const bool easter = std::string(c.key).rfind("Easter", 0) == 0;
        const bool streak = std::string(c.key).find("Streak") != std::string::npos;
        SeasonalDailyHalf& half = easter ? static_cast<SeasonalDailyHalf&>(*EasterRewards::Instance) : *NewYearRewards::Instance;
        GiftCounter& gifts = easter ? static_cast<GiftCounter&>(*EasterRewardsSingleton::Instance) : *NewYearRewards::Instance;
        EXPECT_EQ(streak ? half.GetStreakDay() : gifts.GetGifts(), c.read);
        // -100 is outside every expected value, so a key that was dropped rather than stored again
        // fails here.
        EXPECT_EQ(eng::Prefs::GetInt(c.key, -100), c.read) << "stored again as the number it reads as";
        EXPECT_EQ(tw.GetLog().Count(quoted) - linesBefore, 1) << "said once";
    }
}

TEST_F(Events, AClaimDateAfterTodayAndAGrantFlagThatIsNot1AreSaidOnceAndReadSoundly) {
    At("2026-12-28");
    eng::Prefs::SetString("NY_LastClaimDate", "2026-12-30"); // claimed with the clock ahead, then set back
    eng::Prefs::SetInt("NY_ToiletUnlocked", 7);
    eng::Prefs::SetInt("NY_Gifts", 99);
    Restart();
    // The stored date is two days ahead, so today counts as already claimed.
    EXPECT_EQ(Claim(), 0) << "no claim before the day after the stored one";
    tw.RunSeconds(2);
    EXPECT_EQ(tw.GetLog().Count("\"NY_LastClaimDate\""), 1);
    EXPECT_EQ(tw.GetLog().Count("\"NY_ToiletUnlocked\""), 1);
    NewYearRewards& ny = *NewYearRewards::Instance;
    // Only 1 means granted. Were 7 taken for a grant, the gift below would be ignored and the
    // toilet could not be won.
    EXPECT_FALSE(ny.IsNewToiletUnlocked());
    ny.AddGifts(1);
    EXPECT_TRUE(IsOwned(*ny.newToilet)) << "the last gift still wins the toilet";
    EXPECT_EQ(eng::Prefs::GetInt("NY_ToiletUnlocked"), 1);
    // The first day after the stored date. No streak was saved, so the claim pays the first gift,
    // 10.
    At("2026-12-31");
    Menu();
    EXPECT_EQ(Claim(), 10);
}

TEST_F(Events, TheRunShowsTheRunningEditionsGiftCount) {
    struct Case {
        const char* date;
        bool easter, newYear;
    };
    for (const Case c : {Case{"2027-03-25", true, false}, Case{"2026-12-25", false, true}, Case{"2026-06-01", false, false}}) {
        SCOPED_TRACE(c.date);
        At(c.date);
        // Both counts are saved in each case and differ, so a display that read the wrong edition
        // would show the wrong number.
        eng::Prefs::SetInt("NY_Gifts", 12);
        eng::Prefs::SetInt("Easter_Gifts1", 7);
        tw.LoadScene(content::GAME_SCENE);
        tw.RunFrames(2);
        EXPECT_EQ(Shown("EasterGiftsDisplay"), c.easter);
        EXPECT_EQ(Shown("NewYearGiftsDisplay"), c.newYear);
        if (c.easter || c.newYear) {
            EXPECT_EQ(tw.LabelText("GiftCountText"), c.easter ? "7/100" : "12/100");
        }
        if (c.newYear) {
            NewYearRewards::Instance->AddGifts(1);
            // Checked with no frame in between: the count on screen changes as the gift is added.
            EXPECT_EQ(tw.LabelText("GiftCountText"), "13/100");
        }
    }
}

// Feeds the parser wrong signs, wrong types, numbers out of range and lists of the wrong length,
// and expects a usable value for each rather than a failure.
TEST(RewardsDataTest, BadValuesReadAsTheirSoundOnes) {
    const nlohmann::json json = nlohmann::json::parse(R"({
        "daily": {"bonus": [100, -5, "x"], "bonusHero": 99, "intervalSeconds": 0},
        "events": {
            "easter": {"fromEaster": "palm", "days": 14, "toilet": 42, "giftsToUnlockToilet": 0, "dailyGiftRewards": [10, 15, 20, 25, 30, 35]},
            "newYear": {"from": "13-40", "to": "01-10", "giftsToUnlockToilet": -3}
        }})");
    const content::RewardsData d = content::ParseRewards(json, 15, 7);
    // Each bad value takes its built-in one, as every bad number in data/ does.
    EXPECT_EQ(d.daily.bonus, (std::vector<int>{100, 150, 200, 250, 400, 500, 600, 700, 900}));
    EXPECT_EQ(d.daily.bonusHero, 8);
    // An interval of 0 would leave no wait between two gifts, so it must come out as at least one
    // second.
    EXPECT_GE(d.daily.intervalSeconds, 1);
    EXPECT_EQ(d.easter.window.fromEaster, -7);
    EXPECT_EQ(d.easter.toilet, 5);
    EXPECT_EQ(d.easter.giftsToUnlockToilet, 100) << "a target of 0 would grant the toilet with no gift";
    // Six rewards were given, but the panel has five days, so the list must come out at five.
    EXPECT_EQ(d.easter.dailyGiftRewards.size(), 5u);
    // Neither the month nor the day of "13-40" exists, so the window starts on its built-in 20
    // December, while its sound end date is no reason to drop the rest.
    EXPECT_EQ(d.newYear.window.fromMonth, 12);
    EXPECT_EQ(d.newYear.window.fromDay, 20);
    EXPECT_EQ(d.newYear.giftsToUnlockToilet, 100);
}

} // namespace
