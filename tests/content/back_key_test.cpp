#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/game_scenes.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/services/Device.h"
#include "platform/testing/TestWorld.h"
#include "run/GameManager.h"
#include "run/Player.h"

namespace {

struct BackKeyTest : ::testing::Test {
    eng::TestWorld tw{gametest::GameScenes()};
    bool Paused() { return GameManager::Instance->_pauseWin->ActiveInHierarchy(); }
};

TEST_F(BackKeyTest, EscapePausesAndResumesARun) {
    tw.LoadScene(content::GAME_SCENE);
    tw.Tap();
    tw.RunSeconds(1);
    tw.PressKey(eng::Key::Escape);
    EXPECT_TRUE(Paused());
    EXPECT_FLOAT_EQ(tw.GetWorld().TimeScale(), 0);
    tw.PressKey(eng::Key::Escape);
    EXPECT_FALSE(Paused());
    EXPECT_FLOAT_EQ(tw.GetWorld().TimeScale(), 1);
}

TEST_F(BackKeyTest, EscapeLeavesTheReviveOfferAlone) {
    tw.LoadScene(content::GAME_SCENE);
    tw.Tap();
    tw.RunSeconds(0.5);
    GameManager::Instance->_respWin->SetActive(true);
    tw.PressKey(eng::Key::Escape);
    EXPECT_FALSE(Paused());
}

TEST_F(BackKeyTest, EscapeInTheMenuAsksToQuit) {
    gametest::TodaysGiftTaken();
    tw.LoadScene(content::MENU_SCENE);
    EXPECT_FALSE(tw.GetDevice().QuitRequested());
    tw.PressKey(eng::Key::Escape);
    EXPECT_TRUE(tw.GetDevice().QuitRequested());
}

} // namespace
