/*
 * Steps a headless world at 60 frames a second to check when a Lifetime component acts on its
 * object: once its seconds of game time are over it destroys the object, or with hideOnly
 * deactivates it and counts afresh after the next activation.
 */
#include <gtest/gtest.h>

#include "platform/core/Lifetime.h"
#include "platform/core/World.h"
#include "platform/services/Services.h"

namespace {

struct LifetimeFixture : ::testing::Test {
    eng::World world{eng::Services::MakeHeadless()};
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(1.0 / 60);
    }
};

TEST_F(LifetimeFixture, DestroysAfterItsSecondsOfGameTime) {
    auto& o = world.CreateObject("burst");
    o.SetActive(false); // fields are set before it wakes, as a template would have them
    o.AddComponent<eng::Lifetime>().seconds = 0.5f;
    o.SetActive(true);
    eng::Ref<eng::GameObject> ref(&o);
    // 0.5 s is 30 frames, so 28 fall short and 32 are past it.
    Frames(28);
    EXPECT_TRUE(ref);
    Frames(4);
    EXPECT_FALSE(ref);
}

TEST_F(LifetimeFixture, HideOnlyHidesAndCountsAgainWhenShownAgain) {
    auto& o = world.CreateObject("burst");
    o.SetActive(false);
    auto& life = o.AddComponent<eng::Lifetime>();
    life.seconds = 0.25f;
    life.hideOnly = true;
    o.SetActive(true);
    Frames(17);
    EXPECT_FALSE(o.ActiveSelf());
    Frames(30);
    o.SetActive(true);
    Frames(14);
    EXPECT_TRUE(o.ActiveSelf()) << "the time starts again when shown";
    Frames(3);
    EXPECT_FALSE(o.ActiveSelf());
}

} // namespace
