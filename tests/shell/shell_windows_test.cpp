/*
 * Plays the menu as a player would: a test world is given the game's scenes, the menu is loaded,
 * buttons are pressed by object name, and frames or seconds are run before the result is looked
 * at. What is checked is which windows appear, how often, and what they leave in the saves. The
 * saves and the singletons reached through Instance carry state across scene loads inside one
 * test, so the order of loads, presses and waits is part of each case. The last test swaps the
 * handler's templates to put each transition overlay through a scene load.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/LanguageController.h"
#include "common/OverlayAnimation.h"
#include "common/TransitionHandler.h"
#include "content/Content.h"
#include "content/ShellTemplates.h"
#include "content/Templates.h"
#include "content/game_scenes.h"
#include "content/ui/TransitionOverlays.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/services/Device.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Localization.h"
#include "platform/services/Log.h"
#include "platform/services/MemoryStore.h"
#include "platform/testing/TestWorld.h"
#include "run/Money.h"
#include "shell/QuenboltOpenGame.h"

namespace {

// Missing and hidden both give false, and an object under an inactive parent counts as hidden.
// Tests that need the window destroyed compare Find with nullptr instead.
bool Shown(eng::TestWorld& tw, const char* name) {
    const eng::GameObject* o = tw.Find(name);
    return o && o->ActiveInHierarchy();
}

// Goes to the run and back the way a player does, through the transition.
void RunAndBack(eng::TestWorld& tw) {
    tw.LoadScene(content::GAME_SCENE);
    tw.RunFrames(2);
    tw.LoadScene(content::MENU_SCENE);
    tw.RunFrames(2);
}

TEST(Notice, ShowsOnTheFirstMenuStartOnlyAndAgainAfterTheSavesAreCleared) {
    eng::TestWorld tw(gametest::GameScenes());
    tw.LoadScene(content::MENU_SCENE);
    tw.RunFrames(2);
    ASSERT_TRUE(Shown(tw, "NoticeWindow"));
    // The flag is already saved while the window is open, before OK is pressed.
    EXPECT_EQ(eng::Prefs::GetInt("Notification"), 1);
    tw.RunSeconds(0.25);
    EXPECT_FLOAT_EQ(tw.Find("NoticeWindow")->GetTransform().LocalScale().x, 1);
    ASSERT_TRUE(tw.PressButton("NoticeOk"));
    tw.RunSeconds(0.25);
    EXPECT_EQ(tw.Find("NoticeWindow"), nullptr) << "the closed notice removes itself";

    RunAndBack(tw);
    EXPECT_EQ(tw.Find("NoticeWindow"), nullptr);
    // Only the saves are emptied here; the world goes on running. The notice must therefore be
    // decided from the store at a menu load, not from something remembered in memory.
    eng::Prefs::DeleteAll();
    tw.LoadScene(content::MENU_SCENE);
    tw.RunFrames(2);
    EXPECT_TRUE(Shown(tw, "NoticeWindow"));
}

TEST(NoInternet, TheMessageShowsOnEachMenuLoadWhileOffline) {
    eng::TestWorld tw(gametest::GameScenes());
    tw.LoadScene(content::MENU_SCENE);
    tw.RunFrames(2);
    EXPECT_EQ(tw.Find("NoInternetWindow"), nullptr);
    tw.GetDevice().SetReachability(eng::NetworkReachability::NotReachable);
    tw.RunFrames(10);
    EXPECT_EQ(tw.Find("NoInternetWindow"), nullptr) << "checked once per menu load, not every frame";
    // Two loads, because one could not tell this message from one that is shown once per run, like
    // the not-saved window.
    for (int load = 0; load < 2; ++load) {
        RunAndBack(tw);
        EXPECT_TRUE(Shown(tw, "NoInternetWindow")) << "load " << load;
    }
}

// A store that saves nothing (a second copy of the game, a folder that cannot be written) is told
// in the menu, once per run of the game, in the player's language; a saving store says nothing.
TEST(NotSaved, TheMenuSaysSoOncePerRunOfTheGame) {
    eng::TestWorld tw(gametest::GameScenes());
    // Set before the first load, because the menu has to find the store in this state when it
    // starts.
    tw.Store().SetPersistent(false);
    tw.LoadScene(content::MENU_SCENE);
    tw.RunFrames(2);
    ASSERT_TRUE(Shown(tw, "NotSavedWindow"));
    EXPECT_EQ(tw.LabelText("NotSavedTitle"), "Progress is not saved");
    EXPECT_TRUE(tw.GetLog().Contains("progress is not saved"));
    ASSERT_TRUE(tw.PressButton("NotSavedOk"));
    tw.RunSeconds(0.25);
    EXPECT_EQ(tw.Find("NotSavedWindow"), nullptr);
    RunAndBack(tw);
    EXPECT_EQ(tw.Find("NotSavedWindow"), nullptr) << "said once";
}

TEST(NotSaved, SpeaksRussianAndSaysNothingForASavingStore) {
    {
        // This world ends with its block, before the second one is built, so the two never exist
        // together. No SetRussian call is made: the language has to come from the device setting.
        eng::TestWorld tw(gametest::GameScenes());
        tw.Store().SetPersistent(false);
        tw.GetDevice().SetSystemLanguage("Russian");
        tw.LoadScene(content::MENU_SCENE);
        tw.RunFrames(2);
        EXPECT_EQ(tw.LabelText("NotSavedTitle"), "Прогресс не сохраняется");
    }
    eng::TestWorld tw(gametest::GameScenes());
    tw.LoadScene(content::MENU_SCENE);
    tw.RunFrames(2);
    EXPECT_EQ(tw.Find("NotSavedWindow"), nullptr);
}

// Deleting every saved value starts over as on a first start: the wallet's balance and the
// language come from the empty store, not from the managers of before.
TEST(Reset, DeletesEverySavedValueAndStartsFreshManagers) {
    eng::TestWorld tw(gametest::GameScenes());
    tw.LoadScene(content::MENU_SCENE);
    tw.RunFrames(2);
    // Both values are moved away from a first start, so a reset that missed either would show: the
    // balance gains 500 and the language is no longer English.
    Money::Instance->AddMoney(500);
    LanguageController::Instance->SetRussian();
    tw.RunFrames(2);
    const int start = Money::Instance->StartCoins;
    ASSERT_TRUE(tw.PressButton("SettingsButton"));
    tw.RunSeconds(0.25);
    ASSERT_TRUE(tw.PressButton("ResetButton"));
    tw.RunSeconds(0.25);
    ASSERT_TRUE(tw.PressButton("ResetYes"));
    tw.RunFrames(3);
    EXPECT_EQ(tw.GetWorld().ActiveScene().Name(), content::MENU_SCENE);
    ASSERT_NE(Money::Instance, nullptr);
    EXPECT_EQ(Money::Instance->Coins(), start);
    EXPECT_EQ(LanguageController::Instance->Language, Languages::English);
    EXPECT_EQ(tw.GetLocalization().SelectedLocale(), "en");
    EXPECT_TRUE(Shown(tw, "NoticeWindow")) << "the first-start notice again";
    // Exactly one: zero would mean the old managers went without a successor, two that they stayed
    // beside the new ones. The comparison adds 0 or 1 for each object.
    int managers = 0;
    tw.GetWorld().ForEachObject([&](eng::GameObject& o) { managers += o.Name() == "Managers(Clone)"; });
    EXPECT_EQ(managers, 1);
}

TEST(Reset, NoLeavesEverythingAsItWas) {
    eng::TestWorld tw(gametest::GameScenes());
    tw.LoadScene(content::MENU_SCENE);
    tw.RunFrames(2);
    Money::Instance->AddMoney(500);
    const int coins = Money::Instance->Coins();
    ASSERT_TRUE(tw.PressButton("SettingsButton"));
    ASSERT_TRUE(tw.PressButton("ResetButton"));
    ASSERT_TRUE(tw.PressButton("ResetNo"));
    tw.RunSeconds(0.3);
    EXPECT_FALSE(Shown(tw, "ResetConfirm"));
    EXPECT_EQ(Money::Instance->Coins(), coins);
    EXPECT_EQ(eng::Prefs::GetInt("Coin"), coins);
}

struct PromoFixture : ::testing::Test {
    eng::TestWorld tw{gametest::GameScenes()};
    void SetUp() override {
        // PlayedGame is static and outlives the test's world. It is cleared before the first menu
        // load, which could otherwise start already armed, and again in TearDown for the tests
        // that follow.
        QuenboltOpenGame::PlayedGame = false;
        tw.LoadScene(content::MENU_SCENE);
        tw.RunFrames(2);
    }
    void TearDown() override { QuenboltOpenGame::PlayedGame = false; }
    bool WindowShown() { return Shown(tw, "PromoLayer"); }
};

// The first return to the menu arms the window, the second shows it, a third does not.
TEST_F(PromoFixture, ShowsOnTheSecondReturnToTheMenuOnce) {
    EXPECT_FALSE(WindowShown());
    RunAndBack(tw);
    EXPECT_FALSE(WindowShown());
    EXPECT_TRUE(QuenboltOpenGame::PlayedGame);
    RunAndBack(tw);
    EXPECT_TRUE(WindowShown());
    tw.RunSeconds(0.35);
    EXPECT_FLOAT_EQ(tw.Find("PromoWindow")->GetTransform().LocalScale().x, 1);
    ASSERT_TRUE(tw.PressButton("PromoLater"));
    tw.RunSeconds(0.3);
    EXPECT_FALSE(WindowShown());
    RunAndBack(tw);
    EXPECT_FALSE(WindowShown());
    // The menu was loaded four times, once in SetUp and three times by RunAndBack, so three later
    // copies had to go and one stays.
    int windows = 0;
    tw.GetWorld().ForEachObject([&](eng::GameObject& o) { windows += o.Name() == "QuenboltOpenGame(Clone)"; });
    EXPECT_EQ(windows, 1) << "each menu load's copy removes itself";
}

TEST_F(PromoFixture, OpeningTheStoreIsRememberedAndTheWindowNeverComesBack) {
    RunAndBack(tw);
    RunAndBack(tw);
    ASSERT_TRUE(tw.PressButton("PromoOpen"));
    EXPECT_EQ(tw.GetDevice().LastOpenedUrl(), QuenboltOpenGame::Instance->_storeUrl);
    EXPECT_FALSE(tw.GetDevice().LastOpenedUrl().empty());
    EXPECT_EQ(eng::Prefs::GetInt("Quenbolt"), 1);
    EXPECT_FALSE(WindowShown());

    // The next application run, on the same saves.
    eng::Destroy(QuenboltOpenGame::Instance->GetGameObject());
    tw.RunFrames(1);
    // Destroying the instance and clearing the static flag drop what a restart would drop, while
    // the saved Quenbolt mark stays. Three returns follow, one more than the two that show the
    // window when the store was not opened.
    QuenboltOpenGame::PlayedGame = false;
    for (int i = 0; i < 3; ++i) RunAndBack(tw);
    EXPECT_EQ(QuenboltOpenGame::Instance, nullptr);
    EXPECT_FALSE(WindowShown());
}

// Every scene load waits for a transition overlay picked from the templates, which animates
// itself and removes itself once the new scene is in view.
TEST(TransitionOverlays, EachTemplateCoversTheLoadAndRemovesItself) {
    eng::TestWorld tw(gametest::GameScenes());
    tw.LoadScene(content::MENU_SCENE);
    tw.RunFrames(2);
    TransitionHandler& handler = *TransitionHandler::Instance;
    const auto& templates = content::Library::Get().Shell().Transitions();
    ASSERT_EQ(handler._transitionPrefab, templates);
    ASSERT_EQ(templates.size(), 3u);
    for (const eng::Prefab* overlay : templates) {
        // A list of one leaves the handler no choice, so each template gets its turn.
        handler._transitionPrefab = {overlay};
        eng::Completion done = handler.ShowTransition();
        // The Ref turns false once the object is destroyed, which is how the removal is seen
        // below.
        const eng::Ref<eng::GameObject> spawned = handler.Overlay();
        ASSERT_TRUE(spawned);
        EXPECT_EQ(spawned->Name(), overlay->name + "(Clone)");
        const auto* animation = spawned->GetComponent<OverlayAnimation>();
        ASSERT_NE(animation, nullptr);
        EXPECT_GT(animation->Length(), handler._transitionDelay) << "it covers the load and a moment after";
        EXPECT_FLOAT_EQ(animation->Coverage(handler._transitionDelay), 1) << "fully covered when the scene changes";
        tw.RunSeconds(handler._transitionDelay + 0.02);
        ASSERT_TRUE(done.IsDone());
        tw.LoadScene(content::GAME_SCENE);
        EXPECT_TRUE(spawned) << overlay->name << " outlives the scene that started it";
        // Length is read before the time runs, while the overlay still exists; afterwards
        // animation points at a destroyed component.
        tw.RunSeconds(animation->Length());
        EXPECT_FALSE(spawned) << overlay->name;
    }
}

} // namespace
