/*
 * Drives the menu and game scenes in a simulated world, where time moves only when a test runs
 * seconds or frames. The tests read results from label texts, the active scene's name and the
 * singleton Instance pointers. Saved pointers are compared after later loads to tell a surviving
 * object from a replacement.
 */
#include <gtest/gtest.h>

#include "common/TransitionHandler.h"
#include "content/Content.h"
#include "content/Templates.h"
#include "content/game_scenes.h"
#include "heroes/Heroes.h"
#include "platform/core/World.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Widgets.h"
#include "run/GameManager.h"
#include "run/Money.h"

namespace {

// The comparison binds tighter than +=, so each matching object adds 1 and the rest add 0.
int CountNamed(eng::World& world, const char* name) {
    int n = 0;
    world.ForEachObject([&](eng::GameObject& o) { n += o.Name() == name; });
    return n;
}

TEST(MenuScene, BootShowsTheBalanceAndPlayLoadsTheGameBehindTheTransition) {
    eng::TestWorld tw(gametest::GameScenes());
    content::Boot(tw.GetWorld());
    tw.RunSeconds(0.1);
    EXPECT_EQ(tw.GetWorld().ActiveScene().Name(), content::MENU_SCENE);
    EXPECT_EQ(tw.LabelText("MoneyText"), std::to_string(content::Library::Get().Data().tuning.startCoins));
    EXPECT_EQ(tw.LabelText("DonateBalance"), "0") << "the gems, beside their icon";
    Money::Instance->AddDonateMoney(25);
    // No frame runs after the gems are added, so the label must already be up to date here.
    EXPECT_EQ(tw.LabelText("DonateBalance"), "25");
    ASSERT_TRUE(tw.PressButton("PlayButton"));
    ASSERT_TRUE(tw.PressButton("PlayButton")) << "a second press is taken but must not load twice";
    tw.RunSeconds(TransitionHandler::Instance->_transitionDelay - 0.05);
    EXPECT_EQ(tw.GetWorld().ActiveScene().Name(), content::MENU_SCENE) << "the load waits for the overlay";
    // Together the two waits end 0.1 s past the transition delay; the first stopped 0.05 s short
    // of it.
    tw.RunSeconds(0.15);
    EXPECT_EQ(tw.GetWorld().ActiveScene().Name(), content::GAME_SCENE);
    GameManager* game = GameManager::Instance;
    ASSERT_NE(game, nullptr);
    tw.RunSeconds(1.5);
    EXPECT_EQ(GameManager::Instance, game) << "the game scene was loaded once";
}

TEST(MenuScene, TheManagersOfTheNextSceneRemoveThemselvesAndTheFirstOnesKeepTheirState) {
    eng::TestWorld tw(gametest::GameScenes());
    tw.LoadScene(content::MENU_SCENE);
    tw.RunSeconds(0.1);
    Money* wallet = Money::Instance;
    Heroes* heroes = Heroes::Instance;
    wallet->AddMoney(25);
    // The menu comes round again, so both scenes get loaded over managers that already exist.
    for (const char* scene : {content::GAME_SCENE, content::MENU_SCENE, content::GAME_SCENE}) {
        tw.LoadScene(scene);
        tw.RunFrames(1);
        EXPECT_EQ(CountNamed(tw.GetWorld(), "Managers(Clone)"), 1) << scene;
        EXPECT_EQ(Money::Instance, wallet);
        EXPECT_EQ(Heroes::Instance, heroes);
    }
    // The 25 coins were added once before three loads, so a reset wallet would show only
    // startCoins.
    EXPECT_EQ(wallet->Coins(), content::Library::Get().Data().tuning.startCoins + 25);
    EXPECT_EQ(Heroes::Instance->CurrentHero().GamePrefab, &content::Library::Get().Hero(0));
}

} // namespace

// Before the locale tables are in, a label shows the text it was built with; the coming-soon
// notes are built with their key, which must still be there once the key is handed over.
TEST(MenuScene, ComingSoonNotesKeepTheirTextUntilTheTablesAreIn) {
    eng::TestWorld tw(gametest::GameScenes());
    tw.LoadScene(content::MENU_SCENE);
    int notes = 0;
    tw.GetWorld().ForEachObject([&](eng::GameObject& o) {
        if (o.Name() != "ComingWhat") return;
        const eng::Label* label = o.GetComponent<eng::Label>();
        // A failed ASSERT leaves only the lambda, before the null label is read; the walk
        // continues with the next object.
        ASSERT_NE(label, nullptr);
        EXPECT_FALSE(label->text.empty()) << label->localizationKey;
        EXPECT_EQ(label->text, label->localizationKey);
        ++notes;
    });
    // Without this count the test would pass when no object matched the name.
    EXPECT_GT(notes, 0);
}
