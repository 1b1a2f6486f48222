/*
 * Tests routines and timed calls as a component uses them: which clock they wait on, what stops
 * them, and how one waits for another. The fixture makes a world with one object carrying a
 * Waiter, whose coroutines leave traces in a log and a tick counter. The tests start them, step
 * frames of 1/60 s, and read those traces together with the scheduler's count of live routines.
 * Frame counts are chosen to land clearly before or after a wait falls due.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/routines/RoutineScheduler.h"
#include "platform/services/Services.h"

namespace {

class Waiter : public eng::Component {
public:
    std::vector<std::string> log;
    int ticks = 0;

    eng::Routine GameSeconds(float s) {
        co_await eng::WaitForSeconds{s};
        log.push_back("game");
    }
    eng::Routine RealSeconds(float s) {
        co_await eng::WaitForSecondsRealtime{s};
        log.push_back("real");
    }
    // Counts before it waits, so the counter shows one tick on starting and one more for each
    // frame it is resumed in. It has no end of its own and has to be stopped.
    eng::Routine Ticker() {
        for (;;) {
            ++ticks;
            co_await eng::NextFrame{};
        }
    }
    eng::Routine Child() {
        co_await eng::WaitForSeconds{0.1f};
        log.push_back("child");
    }
    eng::Routine Parent() {
        log.push_back("parent-start");
        co_await Child();
        log.push_back("parent-end");
    }
    // The completion is taken by value, so the coroutine holds its own copy for as long as it is
    // suspended.
    eng::Routine AwaitCompletion(eng::Completion c) {
        co_await c;
        log.push_back("completed");
    }
    void Named() { log.push_back("invoked"); }
    // Switches its own object off mid-routine, then goes on to its next wait.
    eng::Routine DeactivateSelf() {
        co_await eng::NextFrame{};
        GetGameObject().SetActive(false);
        // Still runs, because switching the object off cannot interrupt code that is executing.
        // The second increment must not be reached.
        ++ticks;
        co_await eng::NextFrame{};
        ++ticks;
    }
};

struct RoutineFixture : ::testing::Test {
    // Members are initialised in this order, and the later ones depend on the earlier: the object
    // needs the world, the waiter needs the object.
    eng::World world{eng::Services::MakeHeadless()};
    eng::GameObject& object = world.CreateObject("w");
    Waiter& waiter = object.AddComponent<Waiter>();
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(1.0 / 60);
    }
};

TEST_F(RoutineFixture, RealTimeWaitsRunAtTimeScaleZeroAndGameTimeWaitsDoNot) {
    waiter.StartRoutine(waiter.GameSeconds(0.5f));
    waiter.StartRoutine(waiter.RealSeconds(0.5f));
    world.SetTimeScale(0);
    // 40 frames are about 0.67 s of real time but no game time, so only the real-time wait ends.
    // Then 29 frames give about 0.483 s of game time, still short of 0.5, and two more pass it.
    Frames(40);
    EXPECT_EQ(waiter.log, (std::vector<std::string>{"real"}));
    world.SetTimeScale(1);
    Frames(29);
    EXPECT_EQ(waiter.log.size(), 1u);
    Frames(2);
    EXPECT_EQ(waiter.log, (std::vector<std::string>{"real", "game"}));
}

TEST_F(RoutineFixture, DeactivationStopsRoutinesButDisablingTheComponentDoesNot) {
    waiter.StartRoutine(waiter.Ticker());
    EXPECT_EQ(waiter.ticks, 1) << "a routine runs to its first wait when started";
    waiter.SetEnabled(false);
    // One tick from the start and three from these frames make 4, although the component is
    // disabled.
    Frames(3);
    EXPECT_EQ(waiter.ticks, 4);
    object.SetActive(false);
    Frames(3);
    EXPECT_EQ(waiter.ticks, 4);
    object.SetActive(true);
    Frames(3);
    EXPECT_EQ(waiter.ticks, 4) << "stopped routines do not come back";
    EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST_F(RoutineFixture, StartingOnAnInactiveObjectIsRefused) {
    object.SetActive(false);
    // The count stays at 0, so a refused routine does not even run to its first wait.
    const eng::RoutineHandle h = waiter.StartRoutine(waiter.Ticker());
    EXPECT_FALSE(world.Routines().IsRunning(h));
    EXPECT_EQ(waiter.ticks, 0);
}

TEST_F(RoutineFixture, DestroyStopsRoutinesAndTimedCalls) {
    waiter.StartRoutine(waiter.Ticker());
    waiter.Invoke(&Waiter::Named, 0.1f);
    world.Destroy(object);
    // Runs well past the 0.1 s at which the timed call was due.
    Frames(30);
    EXPECT_EQ(world.Routines().Count(), 0u);
}

// Deactivation stops exactly the routines still held for the component, however many ended,
// were stopped or awaited children before, and leaves another component's alone.
TEST_F(RoutineFixture, DeactivationStopsWhatIsLeftAfterOthersEnded) {
    auto& other = world.CreateObject("other").AddComponent<Waiter>();
    waiter.StartRoutine(waiter.GameSeconds(0.02f));
    waiter.StartRoutine(waiter.Parent());
    eng::RoutineHandle stopped = waiter.StartRoutine(waiter.Ticker());
    other.StartRoutine(other.Ticker());
    // 10 frames are about 0.167 s, enough for the 0.02 s wait and then for the child's 0.1 s,
    // after which the parent goes on.
    Frames(10);
    waiter.StopRoutine(stopped);
    EXPECT_EQ(waiter.log, (std::vector<std::string>{"parent-start", "game", "child", "parent-end"}));
    waiter.StartRoutine(waiter.Ticker());
    waiter.StartRoutine(waiter.GameSeconds(5));
    // Read after the new ticker has started, since starting it already adds a tick.
    const int ticks = waiter.ticks;
    object.SetActive(false);
    Frames(3);
    EXPECT_EQ(waiter.ticks, ticks);
    EXPECT_EQ(world.Routines().Count(), 1u) << "only the other component's ticker is left";
    const int otherTicks = other.ticks;
    Frames(2);
    EXPECT_EQ(other.ticks, otherTicks + 2);
}

// The routine is running when the deactivation it causes stops it: it ends at its next wait;
// and the component's routines started later are stopped by the next deactivation as well.
TEST_F(RoutineFixture, RoutineThatDeactivatesItsOwnObjectEndsAtItsNextWait) {
    waiter.StartRoutine(waiter.DeactivateSelf());
    Frames(4);
    EXPECT_EQ(waiter.ticks, 1);
    EXPECT_EQ(world.Routines().Count(), 0u);
    object.SetActive(true);
    // Starting the ticker raises the count from 1 to 2 at once; the deactivation then keeps it
    // there.
    waiter.StartRoutine(waiter.Ticker());
    object.SetActive(false);
    Frames(2);
    EXPECT_EQ(waiter.ticks, 2);
    EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST_F(RoutineFixture, AwaitedChildResumesItsParent) {
    waiter.StartRoutine(waiter.Parent());
    // Three frames are 0.05 s, so the child is still waiting; five more make about 0.133 s, past
    // its 0.1 s.
    Frames(3);
    EXPECT_EQ(waiter.log, (std::vector<std::string>{"parent-start"}));
    Frames(5);
    EXPECT_EQ(waiter.log, (std::vector<std::string>{"parent-start", "child", "parent-end"}));
}

TEST_F(RoutineFixture, StopRoutineStopsOneRoutineOnly) {
    eng::RoutineHandle ticker = waiter.StartRoutine(waiter.Ticker());
    waiter.StartRoutine(waiter.GameSeconds(0.05f));
    waiter.StopRoutine(ticker);
    Frames(5);
    EXPECT_EQ(waiter.ticks, 1);
    EXPECT_EQ(waiter.log, (std::vector<std::string>{"game"}));
}

TEST_F(RoutineFixture, CompletionWakesAWaitingRoutine) {
    eng::Completion c = eng::Completion::Make();
    waiter.StartRoutine(waiter.AwaitCompletion(c));
    Frames(3);
    EXPECT_TRUE(waiter.log.empty());
    // Completes the test's own copy, which also wakes the routine holding another: copies share
    // one state.
    c.Complete();
    Frames(1);
    EXPECT_EQ(waiter.log, (std::vector<std::string>{"completed"}));
}

TEST_F(RoutineFixture, InvokeRunsInGameTimeAndCanBeCancelled) {
    waiter.Invoke(&Waiter::Named, 0.25f);
    EXPECT_TRUE(waiter.IsInvoking(&Waiter::Named));
    // 14 frames are about 0.233 s, short of 0.25; 16 are about 0.267 s. The cancelled call is then
    // given 20 frames, well past its 0.1 s.
    Frames(14);
    EXPECT_TRUE(waiter.log.empty());
    Frames(2);
    EXPECT_EQ(waiter.log, (std::vector<std::string>{"invoked"}));
    waiter.Invoke(&Waiter::Named, 0.1f);
    waiter.CancelInvoke(&Waiter::Named);
    Frames(20);
    EXPECT_EQ(waiter.log.size(), 1u);
}

TEST_F(RoutineFixture, FramesComeFromThePoolInSteadyPlay) {
    // The first round warms the pool with the same load as the later ones. A 0.01 s wait is
    // shorter than one frame, so the routines are done within the three frames, and equal block
    // counts afterwards show that their memory went back.
    for (int i = 0; i < 4; ++i) waiter.StartRoutine(waiter.GameSeconds(0.01f));
    Frames(3);
    const auto warm = eng::GetRoutinePoolStats();
    for (int round = 0; round < 10; ++round) {
        for (int i = 0; i < 4; ++i) waiter.StartRoutine(waiter.GameSeconds(0.01f));
        Frames(3);
    }
    EXPECT_EQ(eng::GetRoutinePoolStats().heapFallbacks, warm.heapFallbacks);
    EXPECT_EQ(eng::GetRoutinePoolStats().blocksInUse, warm.blocksInUse);
}

} // namespace
