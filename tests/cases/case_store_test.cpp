/*
 * Plays the case store through the real menu and game scenes: cases are added, slots tapped, waits
 * run down, videos watched and rewards revealed. Each test owns a TestWorld whose clock, ads,
 * audio and saved values it drives, and then reads labels, colours, the live store and the saved
 * text. The CaseView tests start with the view already open. The later ones write saved values
 * first and load the menu afterwards, because they check what the store makes of them at start.
 * Frames have to run after a change before the screen is read.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "../content/game_scenes.h"
#include "cases/Case.h"
#include "cases/CaseCard.h"
#include "cases/CaseHandler.h"
#include "cases/CaseHandlerUI.h"
#include "cases/CaseSaved.h"
#include "cases/CaseUI.h"
#include "cases/CaseWindow.h"
#include "cases/DailyCase.h"
#include "cases/DropCaseAfterGame.h"
#include "cases/OpenCaseHandler.h"
#include "common/SavedTime.h"
#include "content/data/Data.h"
#include "heroes/HeroProgress.h"
#include "heroes/Heroes.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/services/KeyValueStore.h"
#include "platform/animation/Animator.h"
#include "platform/services/Audio.h"
#include "platform/services/Clock.h"
#include "platform/services/Localization.h"
#include "platform/services/Log.h"
#include "platform/services/MemoryStore.h"
#include "platform/services/ScriptedAdsSdk.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Widgets.h"
#include "run/Money.h"
#include "shell/Menu.h"
#include "common/LanguageController.h"

namespace {

// The locale directory is set as well, since the tests compare labels with translated words.
eng::TestWorld::Options Scenes() {
    eng::TestWorld::Options o = gametest::GameScenes();
    o.localeDirectory = content::DataDirectory() + "/locale";
    return o;
}

// The menu with its case view open, the store as the managers made it.
struct CaseView : ::testing::Test {
    eng::TestWorld tw{Scenes()};

    void SetUp() override { Open(); }
    // Also called in the middle of a test to load the menu afresh. The short runs give the scene
    // and then the view time to settle before slots are read or tapped.
    void Open() {
        tw.LoadScene(content::MENU_SCENE);
        tw.RunSeconds(0.3);
        ASSERT_TRUE(tw.PressButton("CasesButton"));
        tw.RunSeconds(0.6);
    }
    // Looked up on each call and not kept, so a test may load another scene in between.
    CaseHandler& Store() { return *CaseHandler::Instance; }
    // Falls back to the first kind if none has this rarity, so the list must not be empty. The
    // reference points into the store's own list: copy the kind before changing it.
    const CaseSO& Kind(CaseRarity r) {
        for (const CaseSO& k : Store().CasesSO)
            if (k.Rarity == r) return k;
        return Store().CasesSO.front();
    }
    std::string SlotText(int i) { return tw.LabelText("CaseSlotTime" + std::to_string(i)); }
    // A missing object and a hidden one both count as not shown, and so does one whose parent is
    // hidden. Where an object must be gone altogether, the tests use Find instead.
    bool Shown(const std::string& name) {
        const eng::GameObject* o = tw.Find(name);
        return o && o->ActiveInHierarchy();
    }
    glm::vec4 SlotColour(int i) { return tw.Get<eng::Image>("CaseSlot" + std::to_string(i))->color; }
    // A failed assertion here leaves Tap but not the test that called it, so later checks may fail
    // as a consequence.
    void Tap(int slot) {
        ASSERT_TRUE(tw.PressButton("CaseSlot" + std::to_string(slot))) << tw.LastError();
        tw.RunFrames(2);
    }
    // The hint comes up once a frame has run with a case in view, so run a frame after AddCase
    // before calling this.
    void DismissHint() {
        if (Shown("ReduceTimeHint")) tw.PressButton("ReduceTimeHintOk");
        tw.RunFrames(1);
    }
    int Coins() { return Money::Instance->Coins(); }
    // The menu's own screen, as the case view's close leaves it.
    bool OnTheMenusScreen() {
        // The camera may be missing, but if it is there it must stand exactly at its home
        // position.
        const eng::GameObject* camera = tw.Find("MenuCamera");
        return Shown("UIBaseElements") && !Shown("CaseWindow") &&
               (!camera || camera->GetTransform().Position() == Menu::CAMERA_HOME);
    }
    // Needed after an opening: its last step closes the case view too, so the slots have to be
    // brought back.
    void BackToTheCases() {
        ASSERT_TRUE(tw.PressButton("CasesButton")) << tw.LastError();
        tw.RunFrames(2);
    }
    std::string Saved() { return eng::Prefs::GetString("SavedCases"); }
};

TEST_F(CaseView, ANewPlayerHasFourEmptySlotsAndABareShelf) {
    EXPECT_TRUE(Store()._cases.empty());
    EXPECT_FALSE(eng::Prefs::HasKey("SavedCases"));
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(Shown("CaseSlotEmpty" + std::to_string(i)));
        EXPECT_FALSE(Shown("CaseSlotIcon" + std::to_string(i)));
        // The colour table is read from slot 0 for the other slots too, so they are expected to
        // share the same colours.
        EXPECT_EQ(SlotColour(i), tw.Get<CaseUI>("CaseSlot0")->_colors[CaseUI::EMPTY]);
    }
    EXPECT_EQ(Store().CasesSO.size(), 4u);
    for (std::size_t i = 1; i < Store().CasesSO.size(); ++i)
        EXPECT_GE(Store().CasesSO[i - 1].ChanceToDrop, Store().CasesSO[i].ChanceToDrop) << "kinds sorted by their drop weight";
}

// Drops after runs: into the next slot, none with four owned; the run's score decides.
TEST_F(CaseView, AGoodRunDropsACaseIntoTheNextSlotUntilFourAreOwned) {
    // Three owned cases leave one slot free, so the first drop fits and the second does not.
    for (int i = 0; i < 3; ++i) Store().AddCase(Kind(CaseRarity::Alliance));
    tw.LoadScene(content::GAME_SCENE);
    tw.RunFrames(2);
    ASSERT_NE(DropCaseAfterGame::Instance, nullptr);
    DropCaseAfterGame::Instance->TryToDropCase();
    EXPECT_EQ(Store()._cases.size(), 4u) << "the fourth slot takes it";
    DropCaseAfterGame::Instance->TryToDropCase();
    EXPECT_EQ(Store()._cases.size(), 4u) << "four owned: nothing more";
    // The saved text is read back as well, so a case held in memory but not written would be
    // noticed.
    EXPECT_EQ(CaseSaved::Read(Saved()).Cases.size(), 4u);
    Open();
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(Shown("CaseSlotEmpty" + std::to_string(i)));
}

TEST_F(CaseView, OneWaitAtATimeAndOpeningFreesIt) {
    Store().AddCase(Kind(CaseRarity::Alliance));
    Store().AddCase(Kind(CaseRarity::Engineer));
    tw.RunFrames(1);
    DismissHint();
    EXPECT_EQ(SlotText(0), "OPEN") << "a case not started yet";
    // The counts are taken just before the tap, so the differences below belong to that tap alone.
    const int flushes = tw.Store().FlushCount();
    const int presses = tw.Audio().CountOf("PressButton");
    Tap(0);
    EXPECT_EQ(tw.Audio().CountOf("PressButton"), presses + 1) << "a slot is a button: it sounds";
    EXPECT_EQ(tw.Store().FlushCount(), flushes + 1) << "the start and the lock are saved in one flush";
    // 0 means that a wait is running. The default of 1 makes a key that was not written fail the
    // check.
    EXPECT_EQ(eng::Prefs::GetInt("CanOpenCase", 1), 0);
    tw.RunSeconds(0.6);
    // 01:59:59 is 7199 seconds, one short of the two hours.
    EXPECT_EQ(SlotText(0), "01:59:59");
    EXPECT_EQ(SlotColour(0), tw.Get<CaseUI>("CaseSlot0")->_colors[CaseUI::WAITING]);
    Tap(1);
    EXPECT_TRUE(Shown("CantOpenCaseWindow(Clone)")) << "a second wait is refused";
    EXPECT_FALSE(Store()._cases[1]->OpenStarted);
    tw.PressButton("CantOpenOk");
    tw.RunSeconds(0.5);
    // Find also sees hidden objects, so the refusal window must have been removed and not merely
    // hidden.
    EXPECT_FALSE(tw.Find("CantOpenCaseWindow(Clone)"));

    tw.Clock().Advance(7200);
    tw.RunSeconds(0.6);
    // The text is the same as for a case not yet started. The colour on the next line tells that
    // this one is ready.
    EXPECT_EQ(SlotText(0), "OPEN");
    EXPECT_EQ(SlotColour(0), tw.Get<CaseUI>("CaseSlot0")->_colors[CaseUI::CAN_OPEN]);
    const int coins = Coins();
    const int flushesBefore = tw.Store().FlushCount();
    const int pressesBefore = tw.Audio().CountOf("PressButton");
    Tap(0);
    EXPECT_EQ(tw.Audio().CountOf("PressButton"), pressesBefore + 1) << "the opening tap sounds once, not once more for the menu";
    EXPECT_EQ(tw.Store().FlushCount(), flushesBefore + 1) << "pay, removal and the free wait land in one flush";
    EXPECT_EQ(eng::Prefs::GetInt("CanOpenCase", 1), 1);
    EXPECT_GT(Coins(), coins);
    // The case is gone and the coins are paid on the tap itself, before the window has shown the
    // reward. Closing the game during the reveal therefore loses nothing.
    ASSERT_EQ(Store()._cases.size(), 1u);
    EXPECT_EQ(Store()._cases[0]->Rarity, CaseRarity::Engineer) << "the other case moved up";
    EXPECT_TRUE(Shown("CaseOpenWindow"));
    // Three taps: the coins, the hero, and the close.
    tw.PressButton("CaseOpenTap");
    tw.PressButton("CaseOpenTap");
    tw.PressButton("CaseOpenTap");
    tw.RunFrames(2);
    EXPECT_FALSE(Shown("CaseOpenWindow"));
    BackToTheCases();
    Tap(0);
    EXPECT_TRUE(Store()._cases[0]->OpenStarted) << "the next wait may start";
}

// Back steps through the opening window as taps do; its last step closes it, and the case view
// with it, as the third tap does.
TEST_F(CaseView, BackStepsThroughTheOpeningWindow) {
    Store().AddCase(Kind(CaseRarity::Alliance));
    tw.RunFrames(1);
    DismissHint();
    Tap(0);
    tw.Clock().Advance(7200);
    tw.RunSeconds(0.6);
    Tap(0);
    ASSERT_TRUE(Shown("CaseOpenWindow"));
    tw.PressButton("NoticeOk"); // the first start's notice would take the first Back
    tw.RunSeconds(0.5);
    int presses = 0;
    // The limit of ten ends the loop if the window stays open, so the test fails instead of
    // hanging.
    while (Shown("CaseOpenWindow") && presses < 10) {
        tw.PressKey(eng::Key::Escape);
        tw.RunFrames(2);
        ++presses;
    }
    EXPECT_FALSE(Shown("CaseOpenWindow"));
    EXPECT_EQ(presses, 3) << "one press is one step, not the whole window";
    EXPECT_TRUE(OnTheMenusScreen());
    // The Back that closes the window must be used up there and not go on to the menu, where it
    // would ask about quitting.
    EXPECT_FALSE(Shown("QuitQuestion"));
}

TEST_F(CaseView, AStaleLockWithNoCaseWaitingLocksNothing) {
    // Written while the store is already running, so the check made at start cannot repair it. The
    // tap has to go by the cases themselves.
    eng::Prefs::SetInt("CanOpenCase", 0);
    Store().AddCase(Kind(CaseRarity::Alliance));
    tw.RunFrames(1);
    DismissHint();
    Tap(0);
    EXPECT_TRUE(Store()._cases[0]->OpenStarted);
    EXPECT_FALSE(tw.Find("CantOpenCaseWindow(Clone)"));
}

TEST_F(CaseView, AVideoTakesFourHoursOffOnePressAsksOneVideo) {
    Store().AddCase(Kind(CaseRarity::Mystical)); // 8 hours
    tw.RunFrames(1);
    DismissHint();
    Tap(0);
    tw.Clock().Advance(1000);
    // Taps the same waiting slot again and again, as a player might, to see whether listeners pile
    // up on the button. With one more for each tap, a single video could be counted several times.
    for (int i = 0; i < 3; ++i) {
        Tap(0);
        EXPECT_TRUE(Shown("ReduceTimePanel"));
    }
    EXPECT_EQ(tw.Get<eng::Button>("ReduceTimeButton")->onClick.Count(), 2) << "three taps, one slot's listener beside the video state's";
    // With no video loaded the button says so instead of doing nothing.
    EXPECT_FALSE(tw.Get<eng::Button>("ReduceTimeButton")->interactable);
    EXPECT_EQ(tw.LabelText("ReduceTimeButton"), "No video right now");
    tw.Ads().SetLoaded(true);
    tw.RunFrames(1);
    EXPECT_EQ(tw.LabelText("ReduceTimeButton"), "Watch video");
    const int shows = tw.Ads().ShowCount();
    ASSERT_TRUE(tw.PressButton("ReduceTimeButton"));
    EXPECT_EQ(tw.Ads().ShowCount(), shows + 1);
    // The order of a watched video: it starts, the reward is earned, then it closes. The frames
    // that follow let the store take the reward in.
    tw.Ads().ReportShowStarted();
    tw.Ads().ReportRewarded();
    tw.Ads().ReportClosed();
    tw.RunFrames(3);
    // The video shortens the wait itself and leaves the start where it was.
    EXPECT_EQ(Store()._cases[0]->TimeToOpen, 28800 - 14400);
    EXPECT_EQ(CaseSaved::Read(Saved()).Cases[0].TimeToOpen, 14400) << "saved at once";
    EXPECT_FALSE(Shown("ReduceTimePanel"));
    tw.RunSeconds(0.6);
    // 28800 less 14400 for the video, less the 1000 seconds gone by and the one second by which
    // labels run short, is 13399: 3 hours, 43 minutes and 19 seconds.
    EXPECT_EQ(SlotText(0), "03:43:19");
    // With less than four hours left, one more video makes it ready.
    Tap(0);
    tw.PressButton("ReduceTimeButton");
    tw.Ads().ReportShowStarted();
    tw.Ads().ReportRewarded();
    tw.Ads().ReportClosed();
    tw.RunFrames(3);
    // The second video takes off 14400 seconds, more than the 13399 left.
    EXPECT_TRUE(Store()._cases[0]->CanOpen());
    tw.RunSeconds(0.6);
    EXPECT_EQ(SlotText(0), "OPEN");
}

TEST_F(CaseView, OpeningTheFirstOfThreeMovesTheOthersUp) {
    Store().AddCase(Kind(CaseRarity::Alliance));
    Store().AddCase(Kind(CaseRarity::Engineer));
    Store().AddCase(Kind(CaseRarity::Titan));
    tw.RunFrames(1);
    DismissHint();
    Tap(0);
    tw.Clock().Advance(7200);
    // The test runs no frame between the clock's step and this tap, so the tap must judge by the
    // clock and not by what the slot last showed.
    Tap(0);
    for (int i = 0; i < 3; ++i) tw.PressButton("CaseOpenTap");
    tw.RunFrames(2);
    const CaseWrapper saved = CaseSaved::Read(Saved());
    ASSERT_EQ(saved.Cases.size(), 2u);
    // Rarity 1 is Engineer and 3 is Titan: the two that stayed have kept their order.
    EXPECT_EQ(saved.Cases[0].Rarity, 1);
    EXPECT_EQ(saved.Cases[1].Rarity, 3);
    BackToTheCases();
    EXPECT_FALSE(Shown("CaseSlotEmpty0"));
    EXPECT_FALSE(Shown("CaseSlotEmpty1"));
    EXPECT_TRUE(Shown("CaseSlotEmpty2"));
}

// The hint shows once ever, the first time a waiting case is in view.
TEST_F(CaseView, TheHintShowsOnce) {
    Store().AddCase(Kind(CaseRarity::Alliance));
    tw.RunFrames(1);
    EXPECT_TRUE(Shown("ReduceTimeHint"));
    // 123 is the mark for a hint already shown. It is written when the hint appears, not when it
    // is dismissed.
    EXPECT_EQ(eng::Prefs::GetInt("HadCase"), 123);
    tw.PressButton("ReduceTimeHintOk");
    // The case is still in its slot after the reload, so the mark is what keeps the hint away.
    Open();
    EXPECT_FALSE(Shown("ReduceTimeHint"));
}

// The opening shows the coins, then the hero with its level and experience, then closes.
TEST_F(CaseView, TheOpeningShowsTheCoinCardThenTheHeroCardThenCloses) {
    // Both rounds run in one world. The first round's case has been opened and removed by the time
    // the second adds its own.
    for (const bool russian : {false, true}) {
        if (russian) LanguageController::Instance->SetRussian();
        Store().AddCase(Kind(CaseRarity::Titan));
        tw.RunFrames(1);
        DismissHint();
        const int index = static_cast<int>(Store()._cases.size()) - 1;
        Tap(index);
        tw.Clock().Advance(86400);
        Tap(index);
        ASSERT_TRUE(Shown("CaseOpenWindow"));
        EXPECT_TRUE(Shown("OpenCase3")) << "a Titan case shows model 3";
        EXPECT_FALSE(Shown("OpenCase0"));
        EXPECT_FALSE(Shown("CaseSlot0")) << "the slots step aside";
        EXPECT_FALSE(Shown("CaseClose")) << "so does the view's back button: the view cannot close under a half-shown reward";
        OpenCaseHandler& open = *OpenCaseHandler::Instance;
        // The reward was drawn by chance, so a copy with fixed counts is loaded in its place to
        // make the card texts known. The hero stays the one that was drawn.
        RewardCalculated reward = open._reward;
        reward.Chips = 120;
        reward.CountHero = 3;
        open.LoadDataCaseOpen(reward);
        tw.PressButton("CaseOpenTap");
        tw.RunFrames(2);
        EXPECT_EQ(tw.LabelText("CaseCardCount"), "x120");
        EXPECT_EQ(tw.LabelText("CaseCardName"), russian ? "\xD0\xA7\xD0\x98\xD0\x9F\xD0\xAB" : "CHIPS");
        EXPECT_EQ(tw.LabelText("CaseCardRarity"), russian ? "\xD0\x92\xD0\x90\xD0\x9B\xD0\xAE\xD0\xA2\xD0\x90" : "CURRENCY");
        EXPECT_FALSE(Shown("CaseCardSlider"));
        EXPECT_EQ(tw.Find("OpenCase3")->GetComponent<eng::Animator>()->CurrentState().name, "Open");
        tw.PressButton("CaseOpenTap");
        tw.RunFrames(2);
        const Hero& hero = *reward.Hero;
        EXPECT_EQ(tw.LabelText("CaseCardCount"), "x3");
        EXPECT_EQ(tw.LabelText("CaseCardName"), DisplayName(hero));
        // Read after the reward was paid, so the card is expected to show the new experience and
        // not the old.
        const int level = HeroProgress::Level(hero), xp = HeroProgress::Experience(hero);
        // The target grows with the level: at level 2 the card shows twice XPTarget after the
        // slash.
        EXPECT_EQ(tw.LabelText("CaseCardXp"), std::to_string(xp) + "/" + std::to_string(level * hero.XPTarget));
        EXPECT_TRUE(Shown("CaseCardSlider"));
        tw.PressButton("CaseOpenTap");
        tw.RunFrames(2);
        EXPECT_FALSE(Shown("CaseOpenWindow")) << "the third tap closes";
        EXPECT_TRUE(OnTheMenusScreen()) << "and the menu is back to its own screen";
        BackToTheCases();
        EXPECT_TRUE(Shown("CaseSlot0")) << "the slots, not a stale opening, when the view opens again";
    }
}

TEST_F(CaseView, ExperienceFromACaseLetsTheHeroScreenLevelUp) {
    const Hero& hero = Heroes::Instance->HeroesList().at(0);
    // One point short of the first level, so the smallest gain is enough to reach it.
    eng::Prefs::SetInt(HeroProgress::XpKey(hero), hero.XPTarget - 1);
    CaseSO kind = Kind(CaseRarity::Alliance);
    // The kind was copied, but its reward table is shared with the store's own. Changing that
    // table in place would change the store's kind too, so a copy is edited and put in.
    auto table = std::make_shared<CaseReward>(*kind.Rewards);
    table->Hero = {HeroReward{ItemRarity::Common, {&hero}, 100}};
    kind.Rewards = table;
    // With no wait, the first tap starts the case and the second opens it without moving the
    // clock.
    kind.TimeToOpen = 0;
    Store().AddCase(kind);
    tw.RunFrames(1);
    Tap(0);
    Tap(0);
    EXPECT_GE(HeroProgress::Experience(hero), hero.XPTarget);
    tw.PressButton("CaseOpenTap");
    tw.PressButton("CaseOpenTap");
    tw.RunFrames(2);
    EXPECT_TRUE(Shown("CaseCardReady")) << "the card says the hero can level up";
    // The hero screen buys the level with that experience and the coins.
    tw.PressButton("CaseOpenTap");
    tw.RunFrames(2);
    // Makes sure that the price can be paid, whatever the case gave.
    Money::Instance->AddMoney(HeroProgress::UpgradePrice(1));
    const int xp = HeroProgress::Experience(hero);
    ASSERT_TRUE(tw.PressButton("HeroButton")) << tw.LastError();
    tw.RunSeconds(0.5);
    ASSERT_TRUE(tw.PressButton("UpgradeBuyButton")) << tw.LastError();
    EXPECT_EQ(HeroProgress::Level(hero), 2);
    // The level costs the experience it needed, and what is left over carries on to the next.
    EXPECT_EQ(HeroProgress::Experience(hero), xp - hero.XPTarget);
}

TEST_F(CaseView, TheFreeCasePaysOncePerIntervalWhateverTheClockDoes) {
    ASSERT_TRUE(Shown("DailyCaseReady")) << "a first claim is ready at once";
    const int coins = Coins();
    tw.PressButton("DailyCaseButton");
    tw.RunFrames(2);
    const int paid = Coins() - coins;
    EXPECT_GE(paid, 100);
    EXPECT_LE(paid, 250);
    // The pay comes in steps of ten, from 100 to 250.
    EXPECT_EQ(paid % 10, 0);
    EXPECT_EQ(tw.LabelText("DailyCaseTime"), "03:59:59");
    // Four hours are 14400 seconds, and the count begins one second short, as with the cases.
    EXPECT_EQ(tw.Get<DailyCase>("DailyCaseButton")->_toNextBonusTime(), std::chrono::seconds(14399));
    tw.PressButton("DailyCaseButton");
    EXPECT_EQ(Coins(), coins + paid) << "not again before four hours";
    // Three days back puts the last claim in the future. Counting from it would lock the free case
    // for more than three days.
    tw.Clock().Advance(-3 * 86400);
    tw.RunSeconds(0.6);
    tw.PressButton("DailyCaseButton");
    EXPECT_EQ(Coins(), coins + paid) << "a clock set back pays nothing";
    EXPECT_EQ(tw.LabelText("DailyCaseTime"), "03:59:59") << "and the interval starts again from now";
    // Four hours counted from the clock as it was set back, which shows that the restarted
    // interval runs out as usual.
    tw.Clock().Advance(14400);
    tw.RunSeconds(0.6);
    tw.PressButton("DailyCaseButton");
    EXPECT_GT(Coins(), coins + paid) << "four hours later it pays again";
}

// Every button of the case view and its windows ends with the press sound, as menu buttons do.
TEST_F(CaseView, EveryButtonOfTheViewSounds) {
    tw.PressButton("NoticeOk");
    // Lets the video button in the rows below be pressed; with no video loaded it is disabled.
    tw.Ads().SetLoaded(true);
    Store().AddCase(Kind(CaseRarity::Mystical));
    Store().AddCase(Kind(CaseRarity::Alliance));
    tw.RunFrames(1);
    ASSERT_TRUE(Shown("ReduceTimeHint"));
    struct Row {
        const char* button;
        const char* shows; // what the press brings up, if anything
    };
    // The order matters, since a row builds on what earlier ones left. The first press of slot 0
    // starts its wait, so slot 1 is then refused and slot 0 brings up the panel. The panel is
    // opened twice because the video button and the close button each need it.
    for (const Row row : {Row{"ReduceTimeHintOk", nullptr}, Row{"CaseSlot0", nullptr}, Row{"CaseSlot1", "CantOpenCaseWindow(Clone)"},
                          Row{"CantOpenOk", nullptr}, Row{"CaseSlot0", "ReduceTimePanel"}, Row{"ReduceTimeButton", nullptr},
                          Row{"CaseSlot0", "ReduceTimePanel"}, Row{"ReduceTimeClose", nullptr}, Row{"CaseOddsButton", "CaseOddsPanel"},
                          Row{"CaseOddsClose", nullptr}, Row{"DailyCaseButton", nullptr}}) {
        const int before = tw.Audio().CountOf("PressButton");
        ASSERT_TRUE(tw.PressButton(row.button)) << row.button << ": " << tw.LastError();
        tw.RunSeconds(0.5);
        // Exactly one more: a press that sounded both as a slot and as a menu button would fail as
        // well.
        EXPECT_EQ(tw.Audio().CountOf("PressButton"), before + 1) << row.button;
        if (row.shows) {
            EXPECT_TRUE(Shown(row.shows)) << row.button << " shows " << row.shows;
        }
    }
}

// The odds call the donate coins by the wallet's word, in either language.
TEST_F(CaseView, TheOddsNameTheDonateCoinsAsTheWalletDoes) {
    ASSERT_TRUE(tw.PressButton("CaseOddsButton"));
    tw.RunFrames(2);
    for (const bool russian : {false, true}) {
        if (russian) LanguageController::Instance->SetRussian();
        tw.RunSeconds(0.5);
        // Read inside the loop, after the language has changed, so the label is compared with the
        // word in the current language.
        const std::string word = eng::Localization::Current()->Get("donate");
        EXPECT_NE(tw.LabelText("CaseOddsCoins0").find(word), std::string::npos) << tw.LabelText("CaseOddsCoins0") << " names " << word;
    }
}

// A saved start after now (the clock set back) restarts the wait; nothing is lost.
TEST(CaseStore, AStartInTheFutureRestartsTheWaitAndDamageIsRewrittenSound) {
    eng::TestWorld tw{Scenes()};
    const std::int64_t now = tw.Clock().UnixSeconds();
    CaseWrapper w;
    CaseDTO dto;
    dto.Name = "Alliance Case";
    dto.TimeToOpen = 7200;
    dto.OpenStarted = true;
    // Five days ahead. Left as it is, a wait of two hours would last more than five days.
    dto.TimeStartOpen = now + 5 * 86400;
    w.Cases = {dto};
    // The text up to the opening bracket of the list is ten characters long, so "7," becomes a
    // first entry that is not a case. The real case after it must be kept.
    eng::Prefs::SetString("SavedCases", CaseSaved::Write(w).insert(10, "7,"));
    eng::Prefs::SetInt("CanOpenCase", 0);
    tw.LoadScene(content::MENU_SCENE);
    ASSERT_EQ(CaseHandler::Instance->_cases.size(), 1u);
    // The restarted wait begins one second in the past, so 7199 of the 7200 seconds remain.
    EXPECT_EQ(CaseHandler::Instance->_cases[0]->TimeStartOpen, now - 1);
    EXPECT_EQ(CaseHandler::Instance->_cases[0]->RemainingSeconds(), 7200 - 1);
    bool sound = false;
    EXPECT_EQ(CaseSaved::Read(eng::Prefs::GetString("SavedCases"), &sound).Cases.size(), 1u);
    EXPECT_TRUE(sound) << "the damaged text was replaced by a sound one";
    EXPECT_TRUE(tw.GetLog().Contains(eng::LogLevel::Warning, "in the future"));
}

// Whatever "CanOpenCase" holds at start (a kill between two writes, damage, another type), it
// comes out as the cases say: 0 while one waits, 1 when none does; "HadCase" of another type
// reads as not shown.
TEST(CaseStore, TheWaitLockFollowsTheSavedCasesWhateverWasStored) {
    // A row stores the lock through a function because the rows write it as different types: whole
    // number, text or real.
    struct Row {
        const char* what;
        bool waiting;
        std::function<void()> store;
        int lock;
        const char* logged;
    };
    // The first two rows hold values that are valid in themselves but contradict the cases. The
    // others are out of range or of another type. In each pair the expected lock follows from
    // whether a case waits, not from what was stored.
    const std::vector<Row> rows{
        {"0, none waiting", false, [] { eng::Prefs::SetInt("CanOpenCase", 0); }, 1, "no case waiting"},
        {"1, one waiting", true, [] { eng::Prefs::SetInt("CanOpenCase", 1); }, 0, "one wait at a time"},
        {"7, one waiting", true, [] { eng::Prefs::SetInt("CanOpenCase", 7); }, 0, "CanOpenCase"},
        {"-3, none waiting", false, [] { eng::Prefs::SetInt("CanOpenCase", -3); }, 1, "CanOpenCase"},
        {"a text, one waiting", true, [] { eng::Prefs::SetString("CanOpenCase", "open"); }, 0, "CanOpenCase"},
        {"a real, none waiting", false, [] { eng::Prefs::SetFloat("CanOpenCase", 0.5f); }, 1, "CanOpenCase"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // A new world for each row, so the saved values and the log of one cannot reach the next.
        eng::TestWorld tw{Scenes()};
        const std::int64_t now = tw.Clock().UnixSeconds();
        CaseWrapper w;
        // Two cases are needed: the first may be waiting, and the second is tapped to see whether
        // the lock works.
        for (int i = 0; i < 2; ++i) {
            CaseDTO dto;
            dto.Name = "Case" + std::to_string(i);
            dto.TimeToOpen = 7200;
            dto.Rarity = i;
            dto.Sprite = i;
            w.Cases.push_back(dto);
        }
        w.Cases[0].OpenStarted = row.waiting;
        // Started 60 seconds ago out of 7200, so the wait is well under way and not in the future.
        w.Cases[0].TimeStartOpen = row.waiting ? now - 60 : 0;
        eng::Prefs::SetString("SavedCases", CaseSaved::Write(w));
        eng::Prefs::SetString("HadCase", "yes");
        row.store();
        tw.LoadScene(content::MENU_SCENE);
        tw.RunSeconds(0.3);
        // -1 stands for a missing key, so the lock must really have been written back as a whole
        // number.
        EXPECT_EQ(eng::Prefs::GetInt("CanOpenCase", -1), row.lock);
        EXPECT_TRUE(tw.GetLog().Contains(eng::LogLevel::Warning, row.logged));
        ASSERT_TRUE(tw.PressButton("CasesButton")) << tw.LastError();
        tw.RunFrames(2);
        EXPECT_TRUE(tw.Find("ReduceTimeHint")->ActiveInHierarchy()) << "a \"HadCase\" of another type is a hint not shown yet";
        EXPECT_EQ(eng::Prefs::GetInt("HadCase"), 123);
        tw.PressButton("ReduceTimeHintOk");
        tw.RunFrames(2);
        ASSERT_TRUE(tw.PressButton("CaseSlot1")) << tw.LastError();
        tw.RunFrames(2);
        // With nothing waiting, the tap starts the second case. With the first one waiting it is
        // refused, and the window checked below comes up.
        EXPECT_EQ(CaseHandler::Instance->_cases[1]->OpenStarted, !row.waiting) << "a second wait never starts beside the first";
        EXPECT_EQ(tw.Find("CantOpenCaseWindow(Clone)") != nullptr, row.waiting);
    }
}

// The menu's first frames count down before the locale has loaded: that is no fault to log.
TEST(CaseStore, CountdownsFromTheFirstFrameLogNothing) {
    eng::TestWorld tw{Scenes()};
    const std::int64_t now = tw.Clock().UnixSeconds();
    CaseWrapper w;
    CaseDTO dto;
    dto.Name = "Titan Case";
    dto.TimeToOpen = 86400;
    dto.Rarity = 3;
    dto.Sprite = 3;
    dto.OpenStarted = true;
    dto.TimeStartOpen = now - 100;
    w.Cases = {dto};
    eng::Prefs::SetString("SavedCases", CaseSaved::Write(w));
    eng::Prefs::SetInt("CanOpenCase", 0);
    // The time of the last free case. Together with the case above, it makes two countdowns run
    // from the first frame.
    SavedTime::Write("CaseLastTime", now - 100);
    tw.LoadScene(content::MENU_SCENE);
    tw.RunSeconds(1);
    // If a countdown asked for its words before the locale was there, the missing key would be
    // named in a warning.
    EXPECT_FALSE(tw.GetLog().Contains(eng::LogLevel::Warning, "days_short")) << ::testing::PrintToString(tw.GetLog().Lines());
    ASSERT_TRUE(tw.PressButton("CasesButton")) << tw.LastError();
    tw.RunSeconds(0.6);
    // 86400 less 100 is 86300 seconds, or 23:58:20, and 14400 less 100 is 03:58:20 for the free
    // case. Running frames does not move this clock, so the 1.6 seconds played do not show.
    EXPECT_EQ(tw.LabelText("CaseSlotTime0"), "23:58:20");
    EXPECT_EQ(tw.LabelText("DailyCaseTime"), "03:58:20");
}

TEST(SavedTime, TimesPast2038KeepTheirValue) {
    eng::TestWorld tw;
    // 2147483647 is the last second that fits a signed 32-bit number, and the next value is the
    // first that does not. Storing the time in such a number would turn the last two values into
    // something else.
    for (const std::int64_t t : {std::int64_t{0}, std::int64_t{1780315200}, std::int64_t{2147483647}, std::int64_t{2147483648}, std::int64_t{4102444800}}) {
        SavedTime::Write("T", t);
        EXPECT_EQ(SavedTime::Read("T"), t);
    }
    eng::Prefs::SetString("T", "soon");
    // A text that is no time gives the caller's default, just as a missing key does.
    EXPECT_EQ(SavedTime::Read("T", 5), 5);
    EXPECT_EQ(SavedTime::Read("Missing", 9), 9);
}

} // namespace
