/*
 * Checks when a single tween starts, loops, completes, pauses and dies, and which clock moves it.
 * Most tests create tweens and drive the engine through Advance with exact steps; those about
 * physics steps and time scale run whole world frames through Frames instead. Results are read
 * from the variables the tweens write, from counters in the callbacks and from the handles. A
 * handle names a slot plus a generation, so it can outlive its tween and then has no effect.
 * Handles used inside callbacks are declared first and assigned later, because the lambdas capture
 * them by reference.
 */
#include <vector>

#include "support/case_names.h"
#include "tween_test_world.h"

namespace {

using eng::Ease;
using eng::LoopType;
using eng::Tween;
using eng::TweenUpdate;
namespace Tweens = eng::Tweens;

using TweenTiming = TweenWorld;

TEST_F(TweenTiming, StartsAfterItsDelayAndCapturesTheStartThen) {
    float value = 5;
    Tween t = Tweens::FloatRef(value, 10, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    value = 7; // changed before the tween starts: the tween must start from here
    Advance(0.25f);
    EXPECT_EQ(value, 7);
    // The delay is used up exactly here, so the tween starts with no time played and still shows
    // 7.
    Advance(0.25f);
    EXPECT_FLOAT_EQ(value, 7);
    // Halfway from the captured 7 to 10 is 8.5; a start taken at creation would give 7.5. Elapsed
    // leaves the delay out, so it reads 0.5 after a full second.
    Advance(0.5f);
    EXPECT_FLOAT_EQ(value, 8.5f);
    EXPECT_FLOAT_EQ(t.Elapsed(), 0.5f);
    Advance(0.5f);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// OutQuad at half time is 1 - 0.5 * 0.5 = 0.75, where a linear tween would show 0.5.
TEST_F(TweenTiming, DefaultEaseIsOutQuad) {
    float value = 0;
    Tweens::FloatRef(value, 1, 1);
    Advance(0.5f);
    EXPECT_FLOAT_EQ(value, 0.75f);
}

// Each loop lasts one second. A loops value of -1 repeats without end, so such a case is expected
// to be active however long it plays.
struct LoopCase {
    LoopType type;
    int loops;
    int quarterSteps; // time played, in steps of 0.25 s
    float expected;
    bool active;
};
void PrintTo(const LoopCase& c, std::ostream* os) {
    *os << (c.type == LoopType::Restart ? "restart" : c.type == LoopType::Yoyo ? "yoyo" : "incremental") << " " << c.loops
        << " loops after " << c.quarterSteps << " quarter seconds";
}

class TweenLoops : public TweenWorld, public ::testing::WithParamInterface<LoopCase> {};

// OnComplete belongs to the tween as a whole, not to each loop: it has run once if the tween has
// ended and not at all before that.
TEST_P(TweenLoops, PlayEachLoopTheirWay) {
    const LoopCase& p = GetParam();
    float value = 0;
    int completions = 0;
    Tween t = Tweens::FloatRef(value, 1, 1).SetEase(Ease::Linear).SetLoops(p.loops, p.type).OnComplete([&] { ++completions; });
    Advance(0.25f, p.quarterSteps);
    EXPECT_FLOAT_EQ(value, p.expected);
    EXPECT_EQ(t.IsActive(), p.active);
    EXPECT_EQ(completions, p.active ? 0 : 1);
}

// The step counts land inside loops or past the end. Yoyo after 5 steps is 0.25 s into its way
// back, so 0.75; with two loops it ends where it began, at 0. Incremental adds each finished loop
// to the next: 9 steps give 2 + 0.25. The endless cases stop after 10.25 and 10.5 loops; loop
// eleven of a yoyo runs forward again, hence 0.5.
INSTANTIATE_TEST_SUITE_P(Tweens, TweenLoops,
                         ::testing::Values(LoopCase{LoopType::Restart, 3, 5, 0.25f, true},
                                           LoopCase{LoopType::Restart, 3, 14, 1, false},
                                           LoopCase{LoopType::Yoyo, 3, 5, 0.75f, true},
                                           LoopCase{LoopType::Yoyo, 3, 10, 0.5f, true},
                                           LoopCase{LoopType::Yoyo, 2, 9, 0, false},
                                           LoopCase{LoopType::Incremental, 3, 9, 2.25f, true},
                                           LoopCase{LoopType::Incremental, 3, 13, 3, false},
                                           LoopCase{LoopType::Restart, -1, 41, 0.25f, true},
                                           LoopCase{LoopType::Yoyo, -1, 42, 0.5f, true}), casenames::ByPrint());

// The seven steps are 1.75 s: 0.5 of delay, 1 for the first loop and 0.25 of the second. A delay
// before each loop would still be holding the second one back.
TEST_F(TweenTiming, DelayRunsOnceBeforeTheFirstLoop) {
    float value = 0;
    Tweens::FloatRef(value, 1, 1).SetEase(Ease::Linear).SetDelay(0.5f).SetLoops(2);
    Advance(0.25f, 2 + 5); // delay, one loop, a quarter of the second
    EXPECT_FLOAT_EQ(value, 0.25f);
}

// With a null setter the tween writes nothing and serves as a plain timer. The delayed one adds 10
// rather than 1, so the total tells which of the two has completed.
TEST_F(TweenTiming, ZeroDurationCompletesOnItsFirstUpdateAfterTheDelay) {
    int done = 0;
    Tweens::Int(0, 1, 0, nullptr).OnComplete([&] { ++done; });
    Tween delayed = Tweens::Int(0, 1, 0, nullptr).SetDelay(0.5f).OnComplete([&] { done += 10; });
    Advance(0); // even a paused frame updates tweens
    EXPECT_EQ(done, 1);
    Advance(0.25f);
    EXPECT_TRUE(delayed.IsActive());
    Advance(0.25f);
    EXPECT_EQ(done, 11);
    EXPECT_FALSE(delayed.IsActive());
}

// A loop without length uses up no time, so an endless count could never be played off against the
// step. The tween completes once instead.
TEST_F(TweenTiming, ZeroDurationEndlessLoopsFinishInsteadOfSpinning) {
    int done = 0;
    Tweens::Int(0, 1, 0, nullptr).SetLoops(-1).OnComplete([&] { ++done; });
    Advance(0.25f);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTiming, RestartRewindsKeepsTheCapturedStartAndWaitsItsDelayAgain) {
    float value = 0;
    Tween t = Tweens::FloatRef(value, 1, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    Advance(0.5f);
    Advance(0.5f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    // Spoils the variable so that a start captured again on Restart would show up as 100 rather
    // than 0.
    value = 100;
    t.Restart();
    EXPECT_EQ(value, 0);
    Advance(0.25f);
    EXPECT_EQ(value, 0);
    // The first step ends the repeated delay and the second plays half the tween.
    Advance(0.25f);
    Advance(0.5f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    Advance(1);
    EXPECT_FALSE(t.IsActive());
}

// A plain kill leaves the value where it is and runs OnKill only. Kill(true) first writes the end
// value, then runs OnComplete and OnKill in that order.
TEST_F(TweenTiming, KillRunsOnKillAndCompletesOnlyWhenAsked) {
    float a = 0;
    float b = 0;
    std::vector<const char*> calls;
    Tween plain = Tweens::FloatRef(a, 1, 1).OnComplete([&] { calls.push_back("a complete"); }).OnKill([&] {
        calls.push_back("a kill");
    });
    Tween completing = Tweens::FloatRef(b, 1, 1).OnComplete([&] { calls.push_back("b complete"); }).OnKill([&] {
        calls.push_back("b kill");
    });
    Advance(0.25f);
    const float aBefore = a;
    plain.Kill();
    completing.Kill(true);
    EXPECT_EQ(a, aBefore);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(calls, (std::vector<const char*>{"a kill", "b complete", "b kill"}));
    // Longer than either tween had left, so a killed tween that was still running would add calls
    // here.
    Advance(1);
    EXPECT_EQ(calls.size(), 3u);
}

// Two loops of 0.5 s end after four of the eight steps. OnComplete waits for the last loop, and
// the spare second shows that neither callback runs again.
TEST_F(TweenTiming, CompletionRunsOnCompleteThenOnKillOnce) {
    std::vector<const char*> calls;
    Tweens::Float(0, 1, 0.5f, nullptr).SetLoops(2).OnComplete([&] { calls.push_back("complete"); }).OnKill([&] {
        calls.push_back("kill");
    });
    Advance(0.25f, 8);
    EXPECT_EQ(calls, (std::vector<const char*>{"complete", "kill"}));
}

TEST_F(TweenTiming, PauseHoldsAndPlayResumes) {
    float value = 0;
    Tween t = Tweens::FloatRef(value, 1, 1).SetEase(Ease::Linear);
    Advance(0.25f);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    // Two seconds pass while paused and none of them count: the next quarter after Play takes the
    // value from 0.25 to 0.5.
    Advance(0.25f, 8);
    EXPECT_FLOAT_EQ(value, 0.25f);
    t.Play();
    Advance(0.25f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_TRUE(t.IsPlaying());
}

// With auto kill off, finishing leaves the tween in place as complete but not playing, and the
// same handle can start it over.
TEST_F(TweenTiming, WithoutAutoKillAFinishedTweenStaysUntilRestarted) {
    float value = 0;
    Tween t = Tweens::FloatRef(value, 1, 0.5f).SetEase(Ease::Linear).SetAutoKill(false);
    Advance(0.25f, 3);
    EXPECT_TRUE(t.IsComplete());
    EXPECT_FALSE(t.IsPlaying());
    t.Restart();
    EXPECT_EQ(value, 0);
    Advance(0.25f);
    EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(TweenTiming, ValueTweensWriteThroughTheirSetters) {
    std::vector<int> ints;
    glm::vec4 colour{0};
    glm::vec3 vec{0};
    Tweens::Int(0, 10, 1, [&](int v) { ints.push_back(v); }).SetEase(Ease::Linear);
    Tweens::Color({0, 0, 0, 1}, {1, 0.5f, 0, 0}, 1, [&](glm::vec4 c) { colour = c; }).SetEase(Ease::Linear);
    Tweens::Vector({1, 2, 3}, {3, 2, 1}, 1, [&](glm::vec3 v) { vec = v; }).SetEase(Ease::Linear);
    // The steps reach 0.125, 0.25 and 1 s, which are exact in binary, so the integer tween hits
    // the half at 2.5 exactly.
    Advance(0.125f);
    Advance(0.125f);
    Advance(0.75f);
    // 1.25 and 2.5 round to the nearest integer, halves away from zero
    EXPECT_EQ(ints, (std::vector<int>{1, 3, 10}));
    EXPECT_EQ(colour, glm::vec4(1, 0.5f, 0, 0));
    EXPECT_EQ(vec, glm::vec3(3, 2, 1));
}

TEST_F(TweenTiming, FinishedHandlesAreInactiveAndCannotTouchTheSlotsNextTween) {
    float first = 0;
    float second = 0;
    Tween old = Tweens::FloatRef(first, 1, 0.25f);
    Advance(0.25f);
    EXPECT_FALSE(old.IsActive());
    Advance(0); // the finished slot is recycled on the next update
    Tween fresh = Tweens::FloatRef(second, 1, 1).SetEase(Ease::Linear);
    ASSERT_EQ(fresh.Index(), old.Index()); // same slot, new generation
    // The stale handle now points at a slot in use by another tween. None of these calls may reach
    // it: the new tween must keep its linear ease, go on playing and not gain the failing
    // callback.
    old.SetEase(Ease::InQuad).SetLoops(5).SetDelay(3).OnComplete([] { FAIL(); });
    old.Pause();
    old.Restart();
    old.Kill(true);
    old.Complete();
    EXPECT_FALSE(old.IsPlaying());
    EXPECT_EQ(old.Duration(), 0);
    Advance(0.5f);
    EXPECT_TRUE(fresh.IsActive());
    EXPECT_FLOAT_EQ(second, 0.5f);
    // A handle that was never given a tween converts to false.
    EXPECT_FALSE(Tween{});
}

TEST_F(TweenTiming, CallbacksMayKillOtherTweensDuringTheUpdate) {
    float a = 0;
    float b = 0;
    int bKilled = 0;
    Tween later;
    Tween third;
    // made first, so the tweens it kills come after it in the same pass
    Tweens::FloatRef(a, 1, 0.25f).OnComplete([&] {
        later.Kill();
        third.Kill();
    });
    // Neither of these two may write b even once, since the first tween kills them before their
    // turn in its finishing update.
    later = Tweens::FloatRef(b, 1, 10).OnKill([&] { ++bKilled; });
    third = Tweens::FloatRef(b, 5, 10);
    Advance(0.25f);
    EXPECT_EQ(b, 0);
    Advance(0.25f, 4);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(bKilled, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// The handle is assigned before the first update, so the callback already finds a valid tween in
// it. After the kill no second update comes, and OnKill runs just once although the tween was in
// the middle of its own update.
TEST_F(TweenTiming, ATweenMayKillItselfFromItsOwnCallbacks) {
    float value = 0;
    int updates = 0;
    int kills = 0;
    Tween self;
    self = Tweens::FloatRef(value, 1, 1)
               .OnUpdate([&] {
                   ++updates;
                   self.Kill();
               })
               .OnKill([&] { ++kills; });
    Advance(0.25f, 4);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(self.IsActive());
}

TEST_F(TweenTiming, TweensMadeInCallbacksStartOnTheNextUpdate) {
    float chained = 0;
    Tween next;
    Tweens::Int(0, 1, 0.25f, nullptr).OnComplete([&] {
        next = Tweens::FloatRef(chained, 1, 1).SetEase(Ease::Linear);
        // a burst bigger than a pool block, made while the engine walks its list
        for (int i = 0; i < 600; ++i) Tweens::Int(0, 1, 1, nullptr);
    });
    Advance(0.25f);
    // The new tween exists already but has taken no time from the update that created it; its
    // first quarter comes with the next one.
    ASSERT_TRUE(next.IsActive());
    EXPECT_EQ(chained, 0);
    Advance(0.25f);
    EXPECT_FLOAT_EQ(chained, 0.25f);
    // The 600 of the burst plus the chained tween; the one that made them has finished.
    EXPECT_EQ(Tweens::ActiveCount(), 601);
}

// Restart inside OnComplete has to win over the automatic kill that would follow. Three rounds of
// 0.5 s fit well into the 5 s played, and the third one, not restarted, ends the tween.
TEST_F(TweenTiming, RestartingFromOnCompleteKeepsTheTweenAlive) {
    int rounds = 0;
    Tween t;
    t = Tweens::Int(0, 1, 0.5f, nullptr).OnComplete([&] {
        if (++rounds < 3) t.Restart();
    });
    Advance(0.25f, 20);
    EXPECT_EQ(rounds, 3);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTiming, FixedTweensMoveOnPhysicsStepsOnly) {
    float fixed = 0;
    Tweens::FloatRef(fixed, 1, 1).SetEase(Ease::Linear).SetUpdate(TweenUpdate::Fixed);
    Advance(0.5f); // a frame update leaves it alone
    EXPECT_EQ(fixed, 0);
    Frames(3); // 0.05 s of game time holds two 0.02 s physics steps
    EXPECT_NEAR(fixed, 0.04f, 1e-5f);
}

TEST_F(TweenTiming, AtTimeScaleZeroOnlyUnscaledTweensAdvance) {
    float normal = 0;
    float fixed = 0;
    float unscaled = 0;
    int delayedDone = 0;
    Tweens::FloatRef(normal, 1, 1).SetEase(Ease::Linear);
    Tweens::FloatRef(fixed, 1, 1).SetEase(Ease::Linear).SetUpdate(TweenUpdate::Fixed);
    Tweens::FloatRef(unscaled, 1, 1).SetEase(Ease::Linear).SetUpdate(TweenUpdate::Unscaled);
    Tweens::Int(0, 1, 0.1f, nullptr).OnComplete([&] { ++delayedDone; });
    world.SetTimeScale(0);
    // Thirty frames are 0.5 s of real time, which only the unscaled tween sees. The 0.1 s timer
    // would have fired if time scale 0 let it run.
    Frames(30);
    EXPECT_EQ(normal, 0);
    EXPECT_EQ(fixed, 0);
    EXPECT_NEAR(unscaled, 0.5f, 1e-4f);
    EXPECT_EQ(delayedDone, 0);
    world.SetTimeScale(1);
    // Twelve frames are 0.2 s, enough for the 0.1 s timer, and the normal tween goes on from 0.
    Frames(12);
    EXPECT_EQ(delayedDone, 1);
    EXPECT_NEAR(normal, 0.2f, 1e-4f);
}

// Each run of 15 frames is a quarter second, and the time already played has to survive a change
// of mode.
TEST_F(TweenTiming, ChangingTheUpdateModeMidwayMovesTheTween) {
    float value = 0;
    Tween t = Tweens::FloatRef(value, 1, 1).SetEase(Ease::Linear);
    Frames(15);
    EXPECT_NEAR(value, 0.25f, 1e-4f);
    world.SetTimeScale(0);
    t.SetUpdate(TweenUpdate::Unscaled);
    Frames(15);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    // Lost in the switch, the tween would stay at 0.5; advanced twice a frame, it would reach 1.
    t.SetUpdate(TweenUpdate::Normal).SetUpdate(TweenUpdate::Unscaled); // back and forth in one frame
    Frames(15);
    EXPECT_NEAR(value, 0.75f, 1e-4f);
}

} // namespace
