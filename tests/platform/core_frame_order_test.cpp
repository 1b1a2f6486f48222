#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/routines/RoutineScheduler.h"
#include "platform/services/Services.h"
#include "platform/services/StoreTable.h"
#include "platform/tweens/Tween.h"

// A frame's phases in their order: physics steps (each its FixedUpdate, fixed tweens, contacts,
// fixed-step routines), then input, Update (Start first), timed calls, routines, frame tweens,
// real-time tweens, LateUpdate, animators, and the end of the frame (destroys, then the store's
// commit). One frame holding one physics step, with something waiting in every phase: if any two
// phases traded places the log would differ.
namespace {

std::vector<std::string>* journal = nullptr;
void Note(std::string what) { journal->push_back(std::move(what)); }

class RecordingStore final : public eng::TableStore {
public:
    bool Flush() override { return true; }
    void EndFrame() override { Note("store: end of frame"); }
    void Close() override {}
};

class Phases : public eng::Component {
public:
    void Start() override { Note("Start"); }
    void FixedUpdate() override {
        Note(std::string("FixedUpdate") + (eng::Input::Current().GetMouseButtonDown(0) ? " (press seen)" : " (no press yet)"));
    }
    void Update() override {
        Note(std::string("Update") + (eng::Input::Current().GetMouseButtonDown(0) ? " (press seen)" : " (no press yet)"));
        if (eng::GameObject* d = doomed.Get()) eng::Destroy(*d);
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnTriggerEnter(eng::Collider&) override { Note("contact"); }
    void OnAnimationEvent(std::string_view name) override { Note("animation event " + std::string(name)); }
    void Called() { Note("timed call"); }
    eng::Routine AfterFixedStep() {
        co_await eng::WaitForFixedUpdate{};
        Note("routine after the fixed step");
    }
    eng::Routine NextFrame() {
        co_await eng::NextFrame{};
        Note("routine next frame");
    }
    eng::Ref<eng::GameObject> doomed;
};

class Doomed : public eng::Component {
public:
    void OnDestroy() override { Note("OnDestroy"); }
};

TEST(FrameOrder, EveryPhaseInItsPlace) {
    std::vector<std::string> log;
    journal = &log;
    {
        auto services = eng::Services::MakeHeadless();
        services->store = std::make_unique<RecordingStore>();
        eng::World world(std::move(services));

        eng::GameObject& actor = world.CreateObject("actor");
        actor.AddComponent<eng::BoxCollider>(glm::vec3(1), glm::vec3(0), true);
        Phases& phases = actor.AddComponent<Phases>();
        // A first frame starts the component (a component's FixedUpdate begins once it started).
        world.Step(0.02);
        EXPECT_EQ(log, (std::vector<std::string>{"Start", "Update (no press yet)", "LateUpdate", "store: end of frame"}));

        // Then something waits in every phase of the next frame.
        auto controller = std::make_shared<eng::AnimatorController>();
        controller->AddState("Idle", 1, true).AddEvent(0, "step");
        actor.AddComponent<eng::Animator>(controller);
        world.CreateObject("touched").AddComponent<eng::BoxCollider>(glm::vec3(1), glm::vec3(0), true);
        eng::GameObject& doomed = world.CreateObject("doomed");
        doomed.AddComponent<Doomed>();
        phases.doomed = &doomed;

        phases.Invoke(&Phases::Called, 0);
        phases.StartRoutine(phases.AfterFixedStep());
        phases.StartRoutine(phases.NextFrame());
        float a = 0, b = 0, c = 0;
        eng::Tweens::FloatRef(a, 1, 10).SetUpdate(eng::TweenUpdate::Fixed).OnUpdate([] { Note("fixed tween"); });
        eng::Tweens::FloatRef(b, 1, 10).OnUpdate([] { Note("frame tween"); });
        eng::Tweens::FloatRef(c, 1, 10).SetUpdate(eng::TweenUpdate::Unscaled).OnUpdate([] { Note("real-time tween"); });
        world.GetInput().QueuePointerDown({540, 960});
        log.clear();

        world.Step(0.02); // exactly one physics step
        ASSERT_EQ(world.FixedStepsLastFrame(), 1);
    }
    journal = nullptr;
    const std::vector<std::string> expected = {
        "FixedUpdate (no press yet)",   // 2. the physics step comes before input is latched
        "fixed tween",                  //    fixed-update tweens, then bodies and contacts
        "contact",                      //
        "routine after the fixed step", //    routines waiting for the fixed update
        "Update (press seen)",          // 3. input is latched, 4. then Update
        "timed call",                   //    then timed calls
        "routine next frame",           //    then routines
        "frame tween",                  //    then frame tweens
        "real-time tween",              //    then real-time tweens
        "LateUpdate",                   // 5. LateUpdate
        "animation event step",         //    then the animators
        "OnDestroy",                    // 6. end of frame: pending destroys
        "store: end of frame",          //    then the store's frame commit
    };
    EXPECT_EQ(log, expected);
}

} // namespace
