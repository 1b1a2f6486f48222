#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/World.h"
#include "platform/routines/RoutineScheduler.h"
#include "platform/services/Services.h"
#include "platform/tweens/Tween.h"

// Every timer of the world follows the fixed steps' clock rule: a wait of d seconds is over on the
// step or frame at which d seconds have passed, also for durations a float cannot hold exactly
// (0.1, 0.7) and however many steps were summed to get there.
namespace {

class Timed : public eng::Component {
public:
    std::function<void()> done;
    void Fire() { done(); }
    eng::Routine Wait(float seconds) {
        co_await eng::WaitForSeconds{seconds};
        done();
    }
    eng::Routine WaitReal(float seconds) {
        co_await eng::WaitForSecondsRealtime{seconds};
        done();
    }
};

struct ClockCase {
    const char* name;
    bool countSteps; // the timer runs on physics steps: count steps, else frames
    int expected;    // the step or frame on which it ends
    std::function<void(Timed&, std::function<void()>)> start;
};
void PrintTo(const ClockCase& c, std::ostream* os) { *os << c.name; }

class ClockRule : public ::testing::TestWithParam<ClockCase> {};

TEST_P(ClockRule, TimersEndWhenTheirTimeHasPassed) {
    const ClockCase& c = GetParam();
    eng::World world(eng::Services::MakeHeadless());
    Timed& timed = world.CreateObject("timed").AddComponent<Timed>();
    int endedOn = 0;
    int ends = 0;
    timed.done = [&] { ++ends; };
    // Started before the first frame, at time 0, so every kind of timer counts from the same moment.
    c.start(timed, timed.done);
    // At 60 frames a second no frame holds two physics steps, so the counts after the frame that
    // ended the timer name its step or frame.
    for (int frame = 0; frame < 2000 && ends == 0; ++frame) world.Step(1.0 / 60);
    endedOn = static_cast<int>(c.countSteps ? world.FixedStepCount() : world.FrameCount());
    EXPECT_EQ(endedOn, c.expected);
    EXPECT_EQ(ends, 1);
}

using eng::TweenUpdate;
namespace Tweens = eng::Tweens;

INSTANTIATE_TEST_SUITE_P(
    Core, ClockRule,
    ::testing::Values(
        ClockCase{"tween_0_1s_on_steps", true, 5,
                  [](Timed&, auto done) { Tweens::Float(0, 1, 0.1f, nullptr).SetUpdate(TweenUpdate::Fixed).OnComplete(done); }},
        ClockCase{"tween_0_7s_on_steps", true, 35,
                  [](Timed&, auto done) { Tweens::Float(0, 1, 0.7f, nullptr).SetUpdate(TweenUpdate::Fixed).OnComplete(done); }},
        ClockCase{"tween_after_a_0_1s_delay_on_steps", true, 10,
                  [](Timed&, auto done) {
                      Tweens::Float(0, 1, 0.1f, nullptr).SetDelay(0.1f).SetUpdate(TweenUpdate::Fixed).OnComplete(done);
                  }},
        ClockCase{"three_loops_of_0_1s_on_steps", true, 15,
                  [](Timed&, auto done) {
                      Tweens::Float(0, 1, 0.1f, nullptr).SetLoops(3).SetUpdate(TweenUpdate::Fixed).OnComplete(done);
                  }},
        ClockCase{"sequence_callback_after_0_3s_on_steps", true, 15,
                  [](Timed&, auto done) {
                      Tweens::MakeSequence()
                          .Append(Tweens::Float(0, 1, 0.1f, nullptr))
                          .AppendInterval(0.2f)
                          .AppendCallback(done)
                          .AppendInterval(1)
                          .SetUpdate(TweenUpdate::Fixed);
                  }},
        ClockCase{"tween_1s_on_frames", false, 60, [](Timed&, auto done) { Tweens::Float(0, 1, 1, nullptr).OnComplete(done); }},
        ClockCase{"tween_0_1s_on_frames", false, 6, [](Timed&, auto done) { Tweens::Float(0, 1, 0.1f, nullptr).OnComplete(done); }},
        ClockCase{"tween_20s_on_frames", false, 1200, [](Timed&, auto done) { Tweens::Float(0, 1, 20, nullptr).OnComplete(done); }},
        ClockCase{"real_time_tween_0_7s", false, 42,
                  [](Timed&, auto done) { Tweens::Float(0, 1, 0.7f, nullptr).SetUpdate(TweenUpdate::Unscaled).OnComplete(done); }},
        ClockCase{"timed_call_1s", false, 60, [](Timed& timer, auto) { timer.Invoke(&Timed::Fire, 1); }},
        ClockCase{"timed_call_0_1s", false, 6, [](Timed& timer, auto) { timer.Invoke(&Timed::Fire, 0.1f); }},
        ClockCase{"routine_0_7s", false, 42, [](Timed& timer, auto) { timer.StartRoutine(timer.Wait(0.7f)); }},
        ClockCase{"real_time_routine_0_1s", false, 6, [](Timed& timer, auto) { timer.StartRoutine(timer.WaitReal(0.1f)); }}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(ClockRuleDestroy, ADelayedDestroyLandsOnTheFrameItsTimeHasPassed) {
    eng::World world(eng::Services::MakeHeadless());
    eng::GameObject& doomed = world.CreateObject("doomed");
    const eng::Ref<eng::GameObject> handle(&doomed);
    eng::Destroy(doomed, 0.1f);
    for (int frame = 1; frame <= 5; ++frame) world.Step(1.0 / 60);
    EXPECT_TRUE(handle.Get()) << "still there after 5 frames";
    world.Step(1.0 / 60);
    EXPECT_FALSE(handle.Get()) << "gone on frame 6, at 0.1 s";
}

} // namespace
