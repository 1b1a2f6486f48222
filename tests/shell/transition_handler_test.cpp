/*
 * Checks the transition handler by itself, in a bare world with one manager object and none of the
 * game's scenes: when its completion comes, which overlay it shows and how long that overlay
 * lives.
 */
#include <gtest/gtest.h>

#include "common/AudioController.h"
#include "common/TransitionHandler.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/services/Audio.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Widgets.h"

namespace {

struct TransitionFixture : ::testing::Test {
    eng::TestWorld tw;
    TransitionHandler* handler = nullptr;
    void SetUp() override {
        tw.GetWorld().RegisterScene("Next", [](eng::World& w) { w.CreateObject("NextRoot"); });
        eng::GameObject& managers = tw.GetWorld().CreateObject("Managers");
        managers.AddComponent<AudioController>();
        handler = &managers.AddComponent<TransitionHandler>();
    }
};

} // namespace

// Game time: while the time scale is 0 it waits; once the time runs again it completes after
// its delay.
TEST_F(TransitionFixture, CompletesAfterItsDelayOfGameTime) {
    eng::Time::SetTimeScale(0);
    eng::Completion done = handler->ShowTransition();
    EXPECT_EQ(tw.Audio().CountOf("transition"), 1);
    // No template was given, so the handler has to come up with an overlay itself.
    ASSERT_NE(handler->Overlay(), nullptr);
    tw.RunSeconds(2);
    EXPECT_FALSE(done.IsDone());
    eng::Time::SetTimeScale(1);
    // The two paused seconds count for nothing. Not done at 0.45 and done at 0.55 puts the delay
    // between those two.
    tw.RunSeconds(0.45);
    EXPECT_FALSE(done.IsDone());
    tw.RunSeconds(0.1);
    EXPECT_TRUE(done.IsDone());
}

TEST_F(TransitionFixture, OverlaySurvivesTheSceneChangeAndThenLifts) {
    eng::Completion done = handler->ShowTransition();
    const eng::Ref<eng::GameObject> overlay(handler->Overlay());
    tw.RunSeconds(0.55);
    ASSERT_TRUE(done.IsDone());
    tw.LoadScene("Next");
    EXPECT_TRUE(overlay);
    EXPECT_EQ(TransitionHandler::Instance, handler);
    // With the 0.55 seconds before the scene change, the overlay has 1.15 seconds in all to remove
    // itself.
    tw.RunSeconds(0.6);
    EXPECT_FALSE(overlay);
}

TEST_F(TransitionFixture, TemplateOverlayIsUsedWhenGiven) {
    eng::Prefab fade{"Fade", [](eng::GameObject& root) { root.AddComponent<eng::Canvas>(); }};
    // The list holds only the address, so the prefab has to stay alive while the handler may use
    // it.
    handler->_transitionPrefab = {&fade};
    handler->ShowTransition();
    ASSERT_NE(handler->Overlay(), nullptr);
    EXPECT_EQ(handler->Overlay()->Name(), "Fade(Clone)");
}
