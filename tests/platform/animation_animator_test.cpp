/*
 * Steps a world by chosen frame lengths and checks how animators move between states, keep
 * parameters, count time and deliver events. A test builds a controller from states, parameters
 * and transitions, spawns an object carrying an Animator and an EventRecorder, changes parameters,
 * runs frames and reads the result back. Parameter changes wait for the next evaluation, while
 * Play and Rebind act at once. Within an evaluation the events crossed are delivered before a
 * transition is taken, so a callback can still stop or redirect the animator. The later tests use
 * this to change objects and controllers in the middle of a frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/AnimatorSystem.h"
#include "platform/animation/Crc32.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/services/Log.h"
#include "platform/services/Services.h"

namespace {

using eng::Animator;
using eng::AnimatorController;
using eng::ShortNameHash;

// Records the animation events its object receives, with the frame they arrived in.
class EventRecorder : public eng::Component {
public:
    // The name is copied, because a string_view is good only as long as the characters behind it;
    // the frame number lets a test tell when an event came, not just that it did.
    struct Received {
        std::string name;
        std::uint64_t frame;
    };
    std::vector<Received> received;
    // Called after the event is recorded, so an event whose callback deactivates or destroys the
    // object is still counted.
    std::function<void(std::string_view)> onEvent;

    void OnAnimationEvent(std::string_view name) override {
        received.push_back({std::string(name), eng::World::Current().FrameCount()});
        if (onEvent) onEvent(name);
    }
    int Count(std::string_view name) const {
        int n = 0;
        for (const Received& r : received)
            n += r.name == name;
        return n;
    }
};

class AnimatorTest : public ::testing::Test {
protected:
    eng::World world{eng::Services::MakeHeadless()};

    // Plain references into objects the world holds: they must not be used once the object has
    // been destroyed.
    struct Spawned {
        eng::GameObject& object;
        Animator& animator;
        EventRecorder& recorder;
    };
    // The animator gets the controller as const, but a test that keeps its own pointer can go on
    // editing the same controller, as some do while it plays.
    Spawned Spawn(std::shared_ptr<const AnimatorController> controller) {
        eng::GameObject& o = world.CreateObject("Animated");
        Animator& a = o.AddComponent<Animator>(std::move(controller));
        EventRecorder& r = o.AddComponent<EventRecorder>();
        return {o, a, r};
    }
    // The default step of 1/64 s is exact in binary, so frames add up without rounding: 16 of them
    // are 0.25 s.
    void Frames(int count, double dt = 1.0 / 64) {
        for (int i = 0; i < count; ++i)
            world.Step(dt);
    }
    static std::string StateName(const Animator& a, int layer = 0) {
        return std::string(a.CurrentState(layer).name);
    }
};

// Run --Jump--> Hop --Jump--> Land, and Slide --Jump--> Hop: two transitions share one trigger.
std::shared_ptr<AnimatorController> HopController() {
    // Run is added first and is the state an animator starts in. Land has no way out, which lets a
    // test hold a trigger unused.
    auto c = std::make_shared<AnimatorController>("Hops");
    c->AddTrigger("Jump");
    c->AddState("Run", 1, true);
    c->AddState("Hop", 1, true);
    c->AddState("Land", 1, true);
    c->AddState("Slide", 1, true);
    c->AddTransition("Run", "Hop").WhenTrigger("Jump");
    c->AddTransition("Hop", "Land").WhenTrigger("Jump");
    c->AddTransition("Slide", "Hop").WhenTrigger("Jump");
    // Validate returns an empty string when it finds nothing wrong. EXPECT is used because ASSERT
    // cannot return from a function that has a result.
    EXPECT_EQ(c->Validate(), "");
    return c;
}

TEST_F(AnimatorTest, TriggerIsConsumedByTheOneTransitionItFires) {
    auto s = Spawn(HopController());
    s.animator.SetTrigger("Jump");
    Frames(1);
    EXPECT_EQ(StateName(s.animator), "Hop");
    // GetBool on a trigger tells whether it is still waiting to be used.
    EXPECT_FALSE(s.animator.GetBool("Jump"));
    // Hop also leaves on Jump, so a trigger left set would carry the animator on to Land within
    // these frames.
    Frames(3);
    EXPECT_EQ(StateName(s.animator), "Hop")
        << "the second transition on Jump must not fire off the same trigger";
}

TEST_F(AnimatorTest, TriggerStaysSetUntilSomeTransitionUsesItOrItIsReset) {
    auto s = Spawn(HopController());
    // Nothing leads out of Land, so Jump stays pending through all ten frames.
    s.animator.Play("Land");
    s.animator.SetTrigger("Jump");
    Frames(10);
    EXPECT_EQ(StateName(s.animator), "Land");
    EXPECT_TRUE(s.animator.GetBool("Jump"));
    s.animator.Play("Slide");
    Frames(1);
    EXPECT_EQ(StateName(s.animator), "Hop") << "a stale trigger fires once a state can use it";

    s.animator.Play("Run");
    s.animator.SetTrigger("Jump");
    // Set and reset before a frame runs, so no evaluation sees the trigger.
    s.animator.ResetTrigger("Jump");
    Frames(2);
    EXPECT_EQ(StateName(s.animator), "Run");
    EXPECT_FALSE(s.animator.GetBool("Jump"));
}

// A state's routes are worked out ahead of play; states and transitions added to a controller
// already playing must still be found.
TEST_F(AnimatorTest, StatesAndTransitionsAddedWhilePlayingAreTaken) {
    auto c = std::make_shared<AnimatorController>();
    c->AddTrigger("Go");
    c->AddTrigger("Back");
    c->AddState("Run", 1, true);
    // The target state does not exist yet; the transition is accepted and simply cannot be taken
    // until it does.
    c->AddTransition("Run", "Fly").WhenTrigger("Go");
    auto s = Spawn(c);
    s.animator.SetTrigger("Go");
    Frames(2);
    EXPECT_EQ(StateName(s.animator), "Run") << "no state Fly yet";
    EXPECT_TRUE(s.animator.GetBool("Go")) << "a transition to no state uses up nothing";

    // Go is still set from before, so the next frame takes the transition without a new trigger.
    c->AddState("Fly", 1, true);
    Frames(1);
    EXPECT_EQ(StateName(s.animator), "Fly");

    // A transition from "Any State" holds whatever the current state is, here Fly, which has no
    // transition of its own.
    c->AddTransition("Any State", "Run").WhenTrigger("Back");
    s.animator.SetTrigger("Back");
    Frames(1);
    EXPECT_EQ(StateName(s.animator), "Run");
    EXPECT_FALSE(s.animator.GetBool("Back"));
}

TEST_F(AnimatorTest, OneTransitionPerLayerPerEvaluation) {
    auto c = std::make_shared<AnimatorController>();
    c->AddTrigger("A");
    c->AddTrigger("B");
    c->AddState("S0", 1);
    c->AddState("S1", 1);
    c->AddState("S2", 1);
    c->AddTransition("S0", "S1").WhenTrigger("A");
    c->AddTransition("S1", "S2").WhenTrigger("B");
    auto s = Spawn(c);
    s.animator.SetTrigger("A");
    s.animator.SetTrigger("B");
    // Both triggers are ready, but the first frame only goes from S0 to S1 and leaves B set; the
    // second uses B to reach S2.
    Frames(1);
    EXPECT_EQ(StateName(s.animator), "S1");
    EXPECT_TRUE(s.animator.GetBool("B"));
    Frames(1);
    EXPECT_EQ(StateName(s.animator), "S2");
}

TEST_F(AnimatorTest, BoolAndNumberConditions) {
    auto c = std::make_shared<AnimatorController>();
    c->AddBool("Idle", true);
    c->AddFloat("Speed", 0);
    c->AddInt("Phase", 0);
    c->AddState("Stand", 1, true);
    c->AddState("Run", 1, true);
    c->AddState("Sprint", 1, true);
    c->AddState("Rage", 1, true);
    c->AddTransition("Stand", "Run").WhenBool("Idle", false);
    c->AddTransition("Run", "Stand").WhenBool("Idle", true);
    c->AddTransition("Run", "Sprint").When("Speed", eng::ConditionMode::Greater, 2);
    // Checked from whichever state is current, so Phase 3 leads to Rage without a transition
    // written for each state.
    c->AddTransition(std::string(eng::ANY_STATE), "Rage").When("Phase", eng::ConditionMode::Equals, 3);
    ASSERT_EQ(c->Validate(), "");
    auto s = Spawn(c);

    Frames(2);
    EXPECT_EQ(StateName(s.animator), "Stand");
    s.animator.SetBool("Idle", false);
    Frames(1);
    EXPECT_EQ(StateName(s.animator), "Run");
    Frames(2);
    EXPECT_EQ(StateName(s.animator), "Run") << "a bool is a level, not consumed";
    s.animator.SetBool("Idle", true);
    Frames(1);
    EXPECT_EQ(StateName(s.animator), "Stand");

    s.animator.SetBool("Idle", false);
    // The limit itself does not pass: 2 > 2 is false, so the animator goes from Stand to Run and
    // stays there.
    s.animator.SetFloat("Speed", 2);
    Frames(2);
    EXPECT_EQ(StateName(s.animator), "Run") << "Greater is strict";
    s.animator.SetBool("Idle", true); // the Stand transition comes first in order
    s.animator.SetFloat("Speed", 2.5f);
    // Both ways out of Run hold now, Idle being true and 2.5 above 2; the one added first wins.
    Frames(1);
    EXPECT_EQ(StateName(s.animator), "Stand");

    s.animator.SetInteger("Phase", 3);
    Frames(1);
    EXPECT_EQ(StateName(s.animator), "Rage");
    // Phase stays 3, so the condition into Rage keeps holding. Entering Rage again would put its
    // time back to 0, and the growing time rules that out.
    const float t = s.animator.CurrentState().normalizedTime;
    Frames(1);
    EXPECT_EQ(StateName(s.animator), "Rage");
    EXPECT_GT(s.animator.CurrentState().normalizedTime, t) << "no re-entry into itself from any state";
}

TEST_F(AnimatorTest, ExitTimeTransitions) {
    auto c = std::make_shared<AnimatorController>();
    c->AddBool("Go");
    c->AddState("Fire", 0.5f);
    c->AddState("Stand", 1, true);
    c->AddState("Aim", 1, true);
    // Exit times are fractions of the state's length, not seconds: 1 on this 0.5 s state falls
    // after 0.5 s, and 0.5 on the 1 s Stand after 0.5 s.
    c->AddTransition("Fire", "Stand").ExitTime(1);
    c->AddTransition("Stand", "Aim").ExitTime(0.5f).WhenBool("Go", true);
    auto s = Spawn(c);

    Frames(3, 0.125); // 0.375 s of 0.5 s
    EXPECT_EQ(StateName(s.animator), "Fire");
    // The fourth frame brings the time to exactly 0.5 s, and reaching the mark is enough.
    Frames(1, 0.125);
    EXPECT_EQ(StateName(s.animator), "Stand");

    // The 0.5 mark of a looping state recurs every cycle; conditions are read when it passes.
    Frames(6, 0.125); // 0.75 of the first cycle, Go still false at 0.5
    EXPECT_EQ(StateName(s.animator), "Stand");
    // The first cycle's mark has already gone by with Go false, so setting it now does not fire
    // the transition late; it waits for 1.5.
    s.animator.SetBool("Go", true);
    Frames(5, 0.125); // 1.375: no mark crossed yet
    EXPECT_EQ(StateName(s.animator), "Stand");
    Frames(1, 0.125); // 1.5
    EXPECT_EQ(StateName(s.animator), "Aim");
}

TEST_F(AnimatorTest, PlayJumpsAtOnceAndResetsTime) {
    auto s = Spawn(HopController());
    Frames(16);
    // 16 frames of 1/64 s in a state 1 s long make a quarter.
    EXPECT_NEAR(s.animator.CurrentState().normalizedTime, 0.25f, 1e-5f);
    // Play is checked without a frame in between: both the state and its time change during the
    // call.
    s.animator.Play("Slide");
    EXPECT_EQ(s.animator.GetCurrentStateShortNameHash(), ShortNameHash("Slide"));
    EXPECT_EQ(s.animator.CurrentState().normalizedTime, 0);
    s.animator.Play("Slide");
    EXPECT_EQ(s.animator.CurrentState().normalizedTime, 0) << "playing the current state restarts it";
    // The third argument is the normalized time to start from, so Run begins halfway through.
    s.animator.Play("Run", 0, 0.5f);
    EXPECT_EQ(s.animator.GetCurrentStateShortNameHash(), 1748754976);
    EXPECT_FLOAT_EQ(s.animator.CurrentState().normalizedTime, 0.5f);

    // Four calls that cannot be met: a state that does not exist, a layer that does not exist, an
    // unknown parameter and a trigger set as a bool. Each has to leave the state and the trigger
    // as they were.
    s.animator.Play("Nowhere");
    s.animator.Play("Run", 7);
    s.animator.SetTrigger("Nope");
    s.animator.SetBool("Jump", true); // a trigger, not a bool
    EXPECT_EQ(s.animator.GetCurrentStateShortNameHash(), 1748754976) << "unknown names change nothing";
    EXPECT_FALSE(s.animator.GetBool("Jump"));
    // The controller has a single layer; asking for a layer beyond it gives 0.
    EXPECT_EQ(s.animator.GetCurrentStateShortNameHash(3), 0);
}

TEST_F(AnimatorTest, UnknownNamesWarnOncePerName) {
    eng::Log* log = eng::Log::Current();
    ASSERT_NE(log, nullptr);
    log->SetStderrEnabled(false);
    // Turned on before the first warning, since the counts below are taken from the lines kept.
    log->SetKeepLines(true);
    auto s = Spawn(HopController());
    // Three rounds of the same mistakes have to leave one line each. A new wrong name afterwards
    // still gets its own warning, so the limit is per name and not per animator.
    for (int i = 0; i < 3; ++i) {
        s.animator.SetTrigger("Jmp");
        s.animator.Play("Flying");
        s.animator.SetFloat("Jump", 1); // exists, but is a trigger
    }
    s.animator.SetTrigger("Other");
    EXPECT_EQ(log->Count("no parameter 'Jmp'"), 1);
    EXPECT_EQ(log->Count("no state 'Flying'"), 1);
    EXPECT_EQ(log->Count("parameter 'Jump' has another type"), 1);
    EXPECT_EQ(log->Count("no parameter 'Other'"), 1);
    EXPECT_TRUE(log->Contains(eng::LogLevel::Warning, "Animator on 'Animated'"));
}

// One event in a state that does not loop, with the frames to play. Event times are in seconds,
// unlike exit times: an event at 0.5 in a 0.5 s state comes at its end.
struct EventCase {
    const char* label;
    float length;
    float eventTime;
    std::vector<double> frames; // frame durations
    int firesOnFrame;           // 1-based frame whose evaluation delivers the event
};

// An event fires on the frame whose span reaches its time, the end included. For 0.3 s with frames
// of 0.125 s the time stands at 0.25 after two frames and 0.375 after three, so the third delivers
// it; an event at 0.25 s already comes with the second.
TEST_F(AnimatorTest, EventsFireOnceWhenTheirTimeIsCrossed) {
    const EventCase cases[] = {
        {"at entry", 1, 0, {0.1, 0.1, 0.1}, 1},
        {"inside a frame", 1, 0.3f, {0.125, 0.125, 0.125, 0.125}, 3},
        {"exactly on a frame end", 1, 0.25f, {0.125, 0.125, 0.125, 0.125}, 2},
        {"uneven frames", 1, 0.3f, {0.1, 0.3, 0.05, 0.05}, 2},
        {"at the very end", 0.5f, 0.5f, {0.25, 0.25, 0.25, 0.25}, 2},
        {"skipped over by a long frame", 1, 0.2f, {0.05, 0.3, 0.3, 0.3, 0.3}, 2},
    };
    for (const EventCase& ec : cases) {
        auto c = std::make_shared<AnimatorController>();
        c->AddState("Once", ec.length).AddEvent(ec.eventTime, "Hit");
        auto s = Spawn(c);
        // All cases share one world whose frame count keeps growing, so frames are counted from
        // here; the first step after it is frame 1.
        const std::uint64_t start = world.FrameCount();
        for (double dt : ec.frames)
            world.Step(dt);
        Frames(10, 0.25); // far past the end: a state that does not loop never fires again
        // Has to be an ASSERT: the next check reads the first entry, which must exist.
        ASSERT_EQ(s.recorder.Count("Hit"), 1) << ec.label;
        EXPECT_EQ(s.recorder.received[0].frame - start, static_cast<std::uint64_t>(ec.firesOnFrame))
            << ec.label;
        world.Destroy(s.object);
        Frames(1);
    }
}

TEST_F(AnimatorTest, EventsReachEveryComponentAndRepeatOnLoops) {
    auto c = std::make_shared<AnimatorController>();
    // Mid is added before Start, yet delivery follows the time in the state and not the order of
    // adding.
    c->AddState("Loop", 0.5f, true).AddEvent(0.25f, "Mid").AddEvent(0, "Start");
    auto s = Spawn(c);
    // Added after the object was spawned, and still expected to get as many events as the first
    // recorder.
    EventRecorder& second = s.object.AddComponent<EventRecorder>();
    // The frame ending at 2 s closes the fourth loop and opens the fifth, which gives Start its
    // fifth event, while Mid comes at 0.25, 0.75, 1.25 and 1.75 s.
    Frames(16, 0.125); // 2 s: four loops
    EXPECT_EQ(s.recorder.Count("Start"), 5) << "at 0, 0.5, 1, 1.5 and 2 s";
    EXPECT_EQ(s.recorder.Count("Mid"), 4);
    EXPECT_EQ(second.received.size(), s.recorder.received.size());
    ASSERT_GE(s.recorder.received.size(), 3u);
    EXPECT_EQ(s.recorder.received[0].name, "Start");
    EXPECT_EQ(s.recorder.received[1].name, "Mid");
    EXPECT_EQ(s.recorder.received[2].name, "Start");
}

TEST_F(AnimatorTest, DisabledOrInactiveAnimatorsStandStill) {
    auto c = HopController();
    // State 0 of layer 0 is Run, the starting state; at 0.25 s its event is still ahead.
    c->Layer(0).State(0).AddEvent(0.5f, "Step");
    auto s = Spawn(c);
    Frames(16); // 0.25 s
    s.animator.SetEnabled(false);
    s.animator.SetTrigger("Jump");
    // Another 0.5 s would carry Run to 0.75 s and past the event at 0.5 s, so an unchanged time
    // and no Step show that the animator really stood still.
    Frames(32);
    EXPECT_EQ(StateName(s.animator), "Run");
    EXPECT_NEAR(s.animator.CurrentState().normalizedTime, 0.25f, 1e-5f);
    EXPECT_EQ(s.recorder.Count("Step"), 0);

    s.animator.SetEnabled(true);
    s.object.SetActive(false);
    Frames(32);
    EXPECT_EQ(StateName(s.animator), "Run");
    s.object.SetActive(true);
    // Jump was set while the animator was disabled and has outlasted the inactive spell as well,
    // so the first active frame uses it.
    Frames(1);
    EXPECT_EQ(StateName(s.animator), "Hop");
}

TEST_F(AnimatorTest, UpdateModeAndSpeeds) {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Spin", 1, true).SetSpeed(2);
    auto scaled = Spawn(c);
    auto unscaled = Spawn(c);
    unscaled.animator.SetUpdateMode(eng::AnimatorUpdateMode::UnscaledTime);
    world.SetTimeScale(0);
    // One second of real time with the world's time scale at 0: only the animator on unscaled time
    // moves. Its normalized time reads 2, as finished loops are counted and not wrapped back to 0.
    Frames(8, 0.125);
    EXPECT_EQ(scaled.animator.CurrentState().normalizedTime, 0);
    EXPECT_FLOAT_EQ(unscaled.animator.CurrentState().normalizedTime, 2) << "1 s at state speed 2";
    world.SetTimeScale(1);
    // The animator's speed multiplies the state's: 0.5 times 2 is 1, so four frames of 0.125 s
    // move it by 0.5 from the 0 it stood at.
    scaled.animator.SetSpeed(0.5f);
    Frames(4, 0.125);
    EXPECT_FLOAT_EQ(scaled.animator.CurrentState().normalizedTime, 0.5f);
}

TEST_F(AnimatorTest, HeroStatesReportTheHashesTheGameCompares) {
    auto c = std::make_shared<AnimatorController>("Hero");
    c->AddBool("Run");
    c->AddTrigger("Jump");
    c->AddState("Idle", 1, true);
    c->AddState("Run", 0.8f, true);
    c->AddState(std::string(eng::LANE_HOP_STATE_NAME), 0.3f);
    c->AddTransition("Idle", "Run").WhenBool("Run", true);
    c->AddTransition("Run", std::string(eng::LANE_HOP_STATE_NAME)).WhenTrigger("Jump");
    c->AddTransition(std::string(eng::LANE_HOP_STATE_NAME), "Run").ExitTime(1);
    auto s = Spawn(c);
    s.animator.SetBool("Run", true);
    Frames(1);
    EXPECT_EQ(std::to_string(s.animator.GetCurrentStateShortNameHash()), "1748754976");
    s.animator.SetTrigger("Jump");
    Frames(1);
    // The hash is a signed number, and the one for the lane hop is negative.
    EXPECT_EQ(std::to_string(s.animator.GetCurrentStateShortNameHash()), "-1292114741");
    // 30 frames are about 0.47 s, more than the 0.3 s of the hop, so its exit time has returned
    // the animator to Run.
    Frames(30);
    EXPECT_EQ(s.animator.GetCurrentStateShortNameHash(), 1748754976);
}

TEST_F(AnimatorTest, LayersRunSideBySideWithTheirWeights) {
    auto c = HopController();
    // The weight given here is the layer's default, which the animator starts with and Rebind
    // brings back.
    eng::AnimatorLayer& upper = c->AddLayer("Upper", 0.3f);
    upper.AddState("Rest", 1, true);
    upper.AddState("Wave", 0.5f).AddEvent(0, "WaveStart");
    c->AddTrigger("Greet");
    upper.AddTransition("Rest", "Wave").WhenTrigger("Greet");
    ASSERT_EQ(c->Validate(), "");
    auto s = Spawn(c);
    EXPECT_FLOAT_EQ(s.animator.GetLayerWeight(0), 1);
    EXPECT_FLOAT_EQ(s.animator.GetLayerWeight(1), 0.3f);
    s.animator.SetLayerWeight(1, 0.9f);
    EXPECT_FLOAT_EQ(s.animator.GetLayerWeight(1), 0.9f);

    // The limit of one transition per evaluation holds for each layer by itself, so both layers
    // move in the same frame on their own triggers.
    s.animator.SetTrigger("Greet");
    s.animator.SetTrigger("Jump");
    Frames(1);
    EXPECT_EQ(StateName(s.animator, 0), "Hop");
    EXPECT_EQ(StateName(s.animator, 1), "Wave");
    Frames(1);
    EXPECT_EQ(s.recorder.Count("WaveStart"), 1) << "an event at 0 fires when the entered state first plays";

    s.animator.SetBool("Greet", true); // wrong type: ignored
    // Without a frame in between, each layer is back in its first state and the weight of 0.9 set
    // above is dropped for the controller's 0.3.
    s.animator.Rebind();
    EXPECT_EQ(StateName(s.animator, 0), "Run");
    EXPECT_EQ(StateName(s.animator, 1), "Rest");
    EXPECT_FLOAT_EQ(s.animator.GetLayerWeight(1), 0.3f);
}

TEST_F(AnimatorTest, RebindRestoresParameterDefaults) {
    auto c = std::make_shared<AnimatorController>();
    c->AddBool("Idle", true);
    c->AddFloat("Speed", 1.5f);
    c->AddInt("Lives", 3);
    c->AddTrigger("Shoot");
    c->AddState("A", 1);
    auto s = Spawn(c);
    EXPECT_TRUE(s.animator.GetBool("Idle"));
    EXPECT_FLOAT_EQ(s.animator.GetFloat("Speed"), 1.5f);
    EXPECT_EQ(s.animator.GetInteger("Lives"), 3);
    s.animator.SetBool("Idle", false);
    s.animator.SetFloat("Speed", 9);
    // Parameters can also be set by the hash of their name; this has to reach the same "Lives"
    // that GetInteger reads by name.
    s.animator.SetInteger(Animator::StringToHash("Lives"), 0);
    s.animator.SetTrigger("Shoot");
    s.animator.Rebind();
    EXPECT_TRUE(s.animator.GetBool("Idle"));
    EXPECT_FLOAT_EQ(s.animator.GetFloat("Speed"), 1.5f);
    EXPECT_EQ(s.animator.GetInteger("Lives"), 3);
    // A pending trigger is cleared too, so it cannot fire after the rebind.
    EXPECT_FALSE(s.animator.GetBool("Shoot"));
}

// Spawns an animated object from its Update: that animator must wait for the next frame.
class Spawner : public eng::Component {
public:
    std::shared_ptr<const AnimatorController> controller;
    // Also the mark that the spawning is done: once it is set, later updates do nothing.
    EventRecorder* spawned = nullptr;
    void Update() override {
        if (spawned) return;
        eng::GameObject& o = eng::World::Current().CreateObject("Late");
        o.AddComponent<Animator>(controller);
        spawned = &o.AddComponent<EventRecorder>();
    }
};

TEST_F(AnimatorTest, AnimatorsCreatedDuringAFrameStartNextFrame) {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Pop", 1).AddEvent(0, "Born");
    Spawner& spawner = world.CreateObject("Spawner").AddComponent<Spawner>();
    // Must be set before the first frame, because that frame's Update hands it to the new
    // animator.
    spawner.controller = c;
    // The event at time 0 would be due at once if the new animator were still evaluated in the
    // frame that made it; the empty list shows it was not.
    Frames(1); // Update spawns
    ASSERT_NE(spawner.spawned, nullptr);
    const std::uint64_t spawnFrame = world.FrameCount();
    EXPECT_TRUE(spawner.spawned->received.empty());
    Frames(1);
    ASSERT_EQ(spawner.spawned->received.size(), 1u);
    EXPECT_EQ(spawner.spawned->received[0].frame, spawnFrame + 1);
}

TEST_F(AnimatorTest, CallbacksMayDeactivateDestroyOrReplay) {
    auto c = std::make_shared<AnimatorController>();
    c->AddTrigger("Go");
    // Both events lie at 0.1 s, so one frame of 0.125 s crosses them together, and First, added
    // first, is delivered first. That leaves Second still due when a callback on First changes
    // things.
    c->AddState("A", 1).AddEvent(0.1f, "First").AddEvent(0.1f, "Second");
    c->AddState("B", 1).AddEvent(0, "BStart");
    c->AddTransition("A", "B").WhenTrigger("Go");

    {
        auto s = Spawn(c);
        // Go is ready in the same frame, so without the callback A would give way to B.
        s.animator.SetTrigger("Go");
        s.recorder.onEvent = [&](std::string_view) { s.object.SetActive(false); };
        Frames(1, 0.125);
        EXPECT_EQ(s.recorder.Count("First"), 1);
        EXPECT_EQ(s.recorder.Count("Second"), 0) << "nothing more once the object went inactive";
        EXPECT_EQ(StateName(s.animator), "A") << "no transition on an object deactivated mid-evaluation";
        world.Destroy(s.object);
    }
    {
        auto s = Spawn(c);
        s.recorder.onEvent = [&](std::string_view name) {
            // The switch to B takes effect inside the callback; B's own event at 0 follows only in
            // the next frame.
            if (name == "First") s.animator.Play("B");
        };
        Frames(1, 0.125);
        EXPECT_EQ(s.recorder.Count("Second"), 0) << "the replaced state's remaining events are dropped";
        EXPECT_EQ(StateName(s.animator), "B");
        Frames(1);
        EXPECT_EQ(s.recorder.Count("BStart"), 1);
        world.Destroy(s.object);
    }
    {
        auto s = Spawn(c);
        // The object is gone after the frame, so the events are kept outside it.
        std::vector<std::string> seen;
        s.recorder.onEvent = [&](std::string_view name) {
            seen.emplace_back(name);
            // Any event after the first is noted and nothing more, so the object is not grown and
            // destroyed a second time.
            if (seen.size() > 1) return;
            for (int i = 0; i < 8; ++i)
                s.object.AddComponent<EventRecorder>(); // grows the list mid-delivery
            // Destroyed from inside its own callback, with Second still due and eight more
            // components in the list. The rest of the frame has to cope with both.
            world.Destroy(s.object);
        };
        Frames(1, 0.125);
        EXPECT_EQ(seen, std::vector<std::string>{"First"})
            << "an object being destroyed gets no further events";
        // The objects of the two blocks above carried the same name and were destroyed as well, so
        // finding none covers all three.
        EXPECT_EQ(world.Find("Animated"), nullptr);
        Frames(2);
    }
    {
        auto layered = std::make_shared<AnimatorController>();
        layered->AddState("Base", 1).AddEvent(0.1f, "Swap");
        layered->AddLayer("Second", 1).AddState("Other", 1).AddEvent(0.1f, "Stale");
        auto s = Spawn(layered);
        s.recorder.onEvent = [&](std::string_view name) {
            // The second layer still has Stale due in this frame, but the new controller has one
            // layer, so the evaluation must not go on with the old layers.
            if (name == "Swap") s.animator.SetController(c); // fewer layers, mid-evaluation
        };
        Frames(1, 0.125);
        EXPECT_EQ(s.recorder.Count("Stale"), 0);
        EXPECT_EQ(StateName(s.animator), "A");
        EXPECT_EQ(s.animator.LayerCount(), 1);
        // A starts at 0 under the new controller, so this frame of 0.125 s is the one that crosses
        // First at 0.1 s.
        Frames(1, 0.125);
        EXPECT_EQ(s.recorder.Count("First"), 1) << "the new controller plays from the next frame";
        world.Destroy(s.object);
        Frames(1);
    }
    // The animator system must have let go of each destroyed animator, including the one destroyed
    // in mid-delivery; the frame run just before gives the last destruction time to finish.
    EXPECT_EQ(world.Animators().Count(), 0u);
}

} // namespace
