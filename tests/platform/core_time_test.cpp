/*
 * Feeds a headless world frames of a known length and checks how many fixed steps come out and
 * where its clocks end up. The parameterised part pairs frame length, time scale and frame count
 * with a step total. The last test samples the delta from inside FixedUpdate, then sets the scale
 * to zero to tell scaled time from real time.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/case_names.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/services/Services.h"

namespace {

struct StepCase {
    double frameTime;
    float timeScale;
    int frames;
    // Total scaled time over the 0.02 s fixed step: 60 frames of 1/60 s at scale 0.5 make 0.5 s,
    // so 25.
    int expectedSteps;
};
void PrintTo(const StepCase& c, std::ostream* os) {
    *os << "at " << static_cast<int>(1 / c.frameTime + 0.5) << " Hz time scale " << c.timeScale << " for " << c.frames << " frames";
}

class PhysicsSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(PhysicsSteps, FollowScaledTime) {
    eng::World world(eng::Services::MakeHeadless());
    world.SetTimeScale(GetParam().timeScale);
    for (int i = 0; i < GetParam().frames; ++i) world.Step(GetParam().frameTime);
    EXPECT_EQ(static_cast<int>(world.FixedStepCount()), GetParam().expectedSteps);
}

// Uncapped, the 2 s frame would owe 100 steps.
INSTANTIATE_TEST_SUITE_P(Core, PhysicsSteps,
                         ::testing::Values(StepCase{1.0 / 60, 1, 60, 50}, StepCase{1.0 / 60, 1, 600, 500},
                                           StepCase{1.0 / 60, 0.5f, 60, 25}, StepCase{1.0 / 60, 0, 60, 0},
                                           StepCase{1.0 / 30, 1, 30, 50}, StepCase{0.02, 1, 10, 10},
                                           // one long hitch is capped rather than spiralling
                                           StepCase{2.0, 1, 1, 16}), casenames::ByPrint());

class FixedCounter : public eng::Component {
public:
    std::vector<float> deltas;
    void FixedUpdate() override { deltas.push_back(eng::Time::DeltaTime()); }
};

TEST(CoreTime, FixedUpdateSeesTheFixedStepAndClocksAdvance) {
    eng::World world(eng::Services::MakeHeadless());
    auto& c = world.CreateObject("c").AddComponent<FixedCounter>();
    for (int i = 0; i < 60; ++i) world.Step(1.0 / 60);
    // The loop below would pass without checking anything on an empty list.
    ASSERT_FALSE(c.deltas.empty());
    for (float d : c.deltas) EXPECT_FLOAT_EQ(d, 0.02f);
    EXPECT_NEAR(world.GameTime(), 1.0, 1e-9);
    EXPECT_NEAR(world.RealTime(), 1.0, 1e-9);
    // At scale zero one more frame moves only the real clock, the unscaled delta and the frame
    // count.
    world.SetTimeScale(0);
    world.Step(1.0 / 60);
    EXPECT_NEAR(world.GameTime(), 1.0, 1e-9);
    EXPECT_NEAR(world.RealTime(), 1.0 + 1.0 / 60, 1e-9);
    EXPECT_FLOAT_EQ(world.DeltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(world.UnscaledDeltaTime(), 1.0f / 60);
    EXPECT_EQ(world.FrameCount(), 61u);
}

} // namespace
