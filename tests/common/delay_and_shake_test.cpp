/*
 * Checks two timed effects in a headless world stepped at 60 frames a second: an action run after
 * a delay, and a camera shake that sets noise gains and clears them again. The delay is measured
 * in scaled game time and belongs to no object, so pausing holds it while destroying the caller
 * does not cancel it.
 */
#include <gtest/gtest.h>

#include "common/CameraShake.h"
#include "common/DelayTimer.h"
#include "platform/core/World.h"
#include "platform/render/Renderers.h"
#include "platform/services/Services.h"

namespace {

struct CommonFixture : ::testing::Test {
    eng::World world{eng::Services::MakeHeadless()};
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(1.0 / 60);
    }
};

TEST_F(CommonFixture, DelayedActionRunsOnceInGameTimeAndOutlivesItsCaller) {
    int runs = 0;
    {
        auto& caller = world.CreateObject("caller");
        DelayTimer::RunWithDelay([&runs] { ++runs; }, 0.5f);
        world.Destroy(caller);
    }
    world.SetTimeScale(0);
    Frames(60);
    EXPECT_EQ(runs, 0) << "paused game time holds it";
    world.SetTimeScale(1);
    // The paused second counted for nothing, so the full 0.5 s, or 30 frames, is still to run.
    Frames(29);
    EXPECT_EQ(runs, 0);
    Frames(3);
    EXPECT_EQ(runs, 1);
    Frames(60);
    EXPECT_EQ(runs, 1);
}

TEST_F(CommonFixture, DelayedActionRunsOnTheFrameAtWhichItsDelayHasPassed) {
    // 1 s at 60 frames a second: frame 60, not 61, however the frame times add up in a float.
    int ranOn = 0;
    // The action records the frame it runs on, so running one frame late would show as 61.
    DelayTimer::RunWithDelay([&] { ranOn = static_cast<int>(world.FrameCount()); }, 1);
    Frames(59);
    EXPECT_EQ(ranOn, 0);
    Frames(1);
    EXPECT_EQ(ranOn, 60);
}

TEST_F(CommonFixture, ZeroDelayRunsOnTheNextUpdateAndAnEmptyActionIsHarmless) {
    int runs = 0;
    DelayTimer::RunWithDelay([&runs] { ++runs; }, 0);
    DelayTimer::RunWithDelay(nullptr, 0);
    EXPECT_EQ(runs, 0);
    Frames(1);
    EXPECT_EQ(runs, 1);
}

TEST_F(CommonFixture, ShakeSetsTheNoiseGainsForItsTimeThenClearsThem) {
    auto& rig = world.CreateObject("vcam");
    auto& cam = rig.AddComponent<eng::VirtualCamera>();
    auto& shaker = world.CreateObject("shake").AddComponent<CameraShake>();
    shaker._camera = &cam;
    shaker._amplitude = 2;
    shaker._frequency = 3;
    shaker._timeShake = 0.25f;
    // The instance is set as soon as the component is added, before any frame.
    ASSERT_EQ(CameraShake::Instance, &shaker);
    CameraShake::Instance->StartShake();
    EXPECT_FLOAT_EQ(cam.noise.amplitudeGain, 2);
    EXPECT_FLOAT_EQ(cam.noise.frequencyGain, 3);
    // 0.25 s is 15 frames: the gains stand after 14 and are cleared by 16.
    Frames(14);
    EXPECT_FLOAT_EQ(cam.noise.amplitudeGain, 2);
    Frames(2);
    EXPECT_FLOAT_EQ(cam.noise.amplitudeGain, 0);
    EXPECT_FLOAT_EQ(cam.noise.frequencyGain, 0);
}

} // namespace
