#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "common/LanguageController.h"
#include "content/Content.h"
#include "content/game_scenes.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/services/Device.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Localization.h"
#include "platform/testing/TestWorld.h"
#include "run/GameManager.h"
#include "run/Player.h"

// The phone's back button (Escape): it closes whatever is on top, pauses a run, and asks before
// the game is left from the bare main menu.
namespace {

struct BackKeyTest : ::testing::Test {
    eng::TestWorld tw{gametest::GameScenes()};
    bool Shown(const char* name) {
        const eng::GameObject* o = tw.Find(name);
        return o && o->ActiveInHierarchy();
    }
    bool Paused() { return GameManager::Instance->_pauseWin->ActiveInHierarchy(); }
    // The menu of a player who has seen the first-start notice.
    void LoadMenu() {
        eng::Prefs::SetInt("Notification", 1);
        gametest::TodaysGiftTaken();
        tw.LoadScene(content::MENU_SCENE);
        tw.RunFrames(2);
    }
};

TEST_F(BackKeyTest, EscapePausesAndResumesARunAfterTheCount) {
    tw.LoadScene(content::GAME_SCENE);
    tw.Tap();
    tw.RunSeconds(1);
    tw.PressKey(eng::Key::Escape);
    EXPECT_TRUE(Paused());
    EXPECT_FLOAT_EQ(tw.GetWorld().TimeScale(), 0);
    tw.PressKey(eng::Key::Escape);
    EXPECT_FALSE(Paused());
    EXPECT_TRUE(Shown("ResumeCountdown"));
    EXPECT_FLOAT_EQ(tw.GetWorld().TimeScale(), 0) << "frozen while counting";
    tw.RunSeconds(3.1);
    EXPECT_FALSE(Shown("ResumeCountdown"));
    EXPECT_FLOAT_EQ(tw.GetWorld().TimeScale(), 1);
}

TEST_F(BackKeyTest, EscapeLeavesTheReviveOfferAlone) {
    tw.LoadScene(content::GAME_SCENE);
    tw.Tap();
    tw.RunSeconds(0.5);
    // The window is opened directly, which spares the test from having to lose a run first.
    GameManager::Instance->_respWin->SetActive(true);
    tw.PressKey(eng::Key::Escape);
    EXPECT_FALSE(Paused());
}

// On the bare main menu Back asks first; Stay (or Back again) keeps the game, Quit leaves it.
TEST_F(BackKeyTest, EscapeOnTheBareMenuAsksBeforeQuitting) {
    LoadMenu();
    tw.PressKey(eng::Key::Escape);
    ASSERT_TRUE(Shown("QuitQuestion"));
    EXPECT_EQ(tw.LabelText("QuitText"), "Quit the game?");
    EXPECT_FALSE(tw.GetDevice().QuitRequested());
    tw.PressKey(eng::Key::Escape);
    EXPECT_FALSE(Shown("QuitQuestion")) << "Back on the question is Stay";
    EXPECT_FALSE(tw.GetDevice().QuitRequested());
    tw.PressKey(eng::Key::Escape);
    ASSERT_TRUE(tw.PressButton("QuitStayButton"));
    EXPECT_FALSE(Shown("QuitQuestion"));
    tw.PressKey(eng::Key::Escape);
    ASSERT_TRUE(tw.PressButton("QuitButton"));
    EXPECT_TRUE(tw.GetDevice().QuitRequested());
}

TEST_F(BackKeyTest, TheQuitQuestionSpeaksRussian) {
    LoadMenu();
    LanguageController::Instance->SetRussian();
    tw.PressKey(eng::Key::Escape);
    EXPECT_EQ(tw.LabelText("QuitText"), "Выйти из игры?");
    EXPECT_EQ(tw.LabelText("QuitButton"), "Выйти");
    EXPECT_EQ(tw.LabelText("QuitStayButton"), "Остаться");
}

// Whatever is on top in the menu goes first, and never the game with it.
struct OnTop {
    const char* name;
    const char* open;  // the button that opens it, or nullptr: shown at the menu's start
    const char* shown; // the object on screen while it is open
};
void PrintTo(const OnTop& c, std::ostream* os) { *os << c.name; }

class BackClosesTheTop : public BackKeyTest, public ::testing::WithParamInterface<OnTop> {};

TEST_P(BackClosesTheTop, AndLeavesTheGameRunning) {
    const OnTop& c = GetParam();
    if (c.open) {
        LoadMenu();
        ASSERT_TRUE(tw.PressButton(c.open));
    } else {
        gametest::TodaysGiftTaken();
        tw.LoadScene(content::MENU_SCENE); // a first start: the notice is up
        tw.RunFrames(2);
    }
    tw.RunSeconds(0.3);
    ASSERT_TRUE(Shown(c.shown));
    tw.PressKey(eng::Key::Escape);
    tw.RunSeconds(0.3);
    EXPECT_FALSE(Shown(c.shown));
    EXPECT_FALSE(tw.GetDevice().QuitRequested());
    EXPECT_FALSE(Shown("QuitQuestion")) << "one press closes one thing";
}

INSTANTIATE_TEST_SUITE_P(Menu, BackClosesTheTop,
                         ::testing::Values(OnTop{"FirstStartNotice", nullptr, "NoticeWindow"},
                                           OnTop{"HeroScreen", "HeroButton", "HeroScreen"},
                                           OnTop{"Settings", "SettingsButton", "SettingsBackground"},
                                           OnTop{"Boosters", "BoostersButton", "BoostersBackground"},
                                           OnTop{"Shop", "ShopButton", "ShopWindow"},
                                           OnTop{"Inventory", "InventoryButton", "InventoryWindow"},
                                           OnTop{"PromoCode", "PromoButton", "PromoPanel"}),
                         [](const auto& c) { return std::string(c.param.name); });

// The cases' own windows close with Back too, one at a time.
TEST_F(BackKeyTest, TheCasesOddsWindowClosesBeforeTheCasesView) {
    LoadMenu();
    ASSERT_TRUE(tw.PressButton("CasesButton"));
    tw.RunSeconds(0.3);
    ASSERT_TRUE(tw.PressButton("CaseOddsButton"));
    tw.RunFrames(1);
    ASSERT_TRUE(Shown("CaseOddsPanel"));
    tw.PressKey(eng::Key::Escape);
    tw.RunFrames(1);
    EXPECT_FALSE(Shown("CaseOddsPanel"));
    EXPECT_TRUE(Shown("CaseWindow"));
    tw.PressKey(eng::Key::Escape);
    tw.RunSeconds(0.3);
    EXPECT_FALSE(Shown("CaseWindow"));
    EXPECT_FALSE(Shown("QuitQuestion"));
}

// The accessory's code window over the inventory: Back closes it alone, and closing the
// inventory under it closes it too, so it is not waiting at the next opening.
TEST_F(BackKeyTest, TheAccessoryCodeWindowClosesBeforeTheInventoryAndWithIt) {
    LoadMenu();
    ASSERT_TRUE(tw.PressButton("InventoryButton"));
    tw.RunSeconds(0.3);
    ASSERT_TRUE(tw.PressButton("AccessoryHolder1Locked"));
    tw.RunFrames(1);
    ASSERT_TRUE(Shown("AccessoryCodeWindow"));
    tw.PressKey(eng::Key::Escape);
    tw.RunFrames(1);
    EXPECT_FALSE(Shown("AccessoryCodeWindow"));
    EXPECT_TRUE(Shown("InventoryWindow"));
    ASSERT_TRUE(tw.PressButton("AccessoryHolder1Locked"));
    ASSERT_TRUE(tw.PressButton("InventoryClose"));
    tw.RunSeconds(0.3);
    ASSERT_TRUE(tw.PressButton("InventoryButton"));
    tw.RunSeconds(0.3);
    EXPECT_FALSE(Shown("AccessoryCodeWindow"));
}

// A question over an open panel closes first, then the panel, then the quit question comes.
TEST_F(BackKeyTest, BackClosesTheLastShownFirst) {
    LoadMenu();
    ASSERT_TRUE(tw.PressButton("SettingsButton"));
    ASSERT_TRUE(tw.PressButton("ResetButton"));
    tw.RunSeconds(0.3);
    tw.PressKey(eng::Key::Escape);
    tw.RunSeconds(0.3);
    EXPECT_FALSE(Shown("ResetConfirm"));
    EXPECT_TRUE(Shown("SettingsBackground"));
    tw.PressKey(eng::Key::Escape);
    tw.RunSeconds(0.3);
    EXPECT_FALSE(Shown("SettingsBackground"));
    tw.PressKey(eng::Key::Escape);
    EXPECT_TRUE(Shown("QuitQuestion"));
}

// What is drawn over the rest goes first, even when it came up before: the first-start notice
// lies over a panel opened under it.
TEST_F(BackKeyTest, TheNoticeOverAPanelClosesBeforeThePanel) {
    gametest::TodaysGiftTaken();
    tw.LoadScene(content::MENU_SCENE);
    tw.RunFrames(2);
    ASSERT_TRUE(Shown("NoticeWindow"));
    ASSERT_TRUE(tw.PressButton("SettingsButton"));
    tw.RunSeconds(0.3);
    tw.PressKey(eng::Key::Escape);
    tw.RunSeconds(0.3);
    EXPECT_FALSE(Shown("NoticeWindow"));
    EXPECT_TRUE(Shown("SettingsBackground"));
    tw.PressKey(eng::Key::Escape);
    tw.RunSeconds(0.3);
    EXPECT_FALSE(Shown("SettingsBackground"));
}

} // namespace
