/*
 * Pins down when components receive their life-cycle calls, and how the world creates, destroys,
 * finds and replaces the objects that carry them. Recording components append a line to a log
 * owned by the fixture, and the tests compare that log with an expected sequence. In the
 * table-driven part a script acts on a fresh world and may push "--" as a marker, which separates
 * calls that came at once from calls that waited for a later step. Most other tests drive the
 * world directly and check handles and look-ups as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/services/Services.h"

namespace {

using Log = std::vector<std::string>;

class Recorder : public eng::Component {
public:
    // Only the pointer is kept, so the log has to outlive the component.
    explicit Recorder(Log* log, std::string tag = "") : _log(log), _tag(std::move(tag)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    // With an empty tag the bare call name is logged, otherwise the tag comes first: tag "child"
    // gives "child:Awake".
    void Note(const char* call) { _log->push_back(_tag.empty() ? call : _tag + ":" + call); }
    Log* _log;
    std::string _tag;
};

// Creates its object from inside Update, and only once: without the flag the second step would
// spawn another Recorder and add its calls to the log.
class Spawner : public eng::Component {
public:
    explicit Spawner(Log* log) : _log(log) {}
    void Update() override {
        if (_done) return;
        _done = true;
        eng::World::Current().CreateObject("spawned").AddComponent<Recorder>(_log);
    }

private:
    Log* _log;
    bool _done = false;
};

struct WorldFixture : ::testing::Test {
    Log log; // outlives the world, whose tear-down still reports OnDisable/OnDestroy
    eng::World world{eng::Services::MakeHeadless()};
    void Frame() { world.Step(1.0 / 60); }
};

// The script is a plain function pointer, so the lambdas in the table cannot capture; the world
// and the log reach them as arguments.
struct LifecycleCase {
    const char* name;
    void (*script)(eng::World&, Log&);
    Log expected;
};
void PrintTo(const LifecycleCase& c, std::ostream* os) { *os << c.name; }

class LifecycleOrder : public WorldFixture, public ::testing::WithParamInterface<LifecycleCase> {};

// The comparison runs before the fixture is torn down, so calls made while the world is destroyed
// are not part of the expected lists.
TEST_P(LifecycleOrder, CallsArriveInOrder) {
    GetParam().script(world, log);
    EXPECT_EQ(log, GetParam().expected);
}

const LifecycleCase LIFECYCLE_CASES[] = {
    {"active",
     [](eng::World& w, Log& log) {
         // The object is active, so adding the component wakes and enables it at once; only Start
         // waits for the step.
         w.CreateObject("a").AddComponent<Recorder>(&log);
         log.push_back("--");
         w.Step(1.0 / 60);
     },
     {"Awake", "OnEnable", "--", "Start", "Update"}},
    {"inactive_then_activated",
     [](eng::World& w, Log& log) {
         // The first step passes without a single call, because the component was added to an
         // inactive object. Activation then brings Awake and OnEnable without waiting for a step.
         auto& o = w.CreateObject("a");
         o.SetActive(false);
         o.AddComponent<Recorder>(&log);
         w.Step(1.0 / 60);
         log.push_back("--");
         o.SetActive(true);
         log.push_back("--");
         w.Step(1.0 / 60);
     },
     {"--", "Awake", "OnEnable", "--", "Start", "Update"}},
    {"reactivated",
     [](eng::World& w, Log& log) {
         // Awake and Start come once in a component's life, so the second activation brings only
         // OnEnable before Update goes on. The step in between, with the object off, logs nothing.
         auto& o = w.CreateObject("a");
         o.AddComponent<Recorder>(&log);
         w.Step(1.0 / 60);
         o.SetActive(false);
         w.Step(1.0 / 60);
         o.SetActive(true);
         w.Step(1.0 / 60);
     },
     {"Awake", "OnEnable", "Start", "Update", "OnDisable", "OnEnable", "Update"}},
    {"destroyed",
     [](eng::World& w, Log& log) {
         // Destroy only marks the object: nothing is logged before the marker, the component still
         // gets one more Update, and OnDisable and OnDestroy follow at the end of that step.
         auto& o = w.CreateObject("a");
         o.AddComponent<Recorder>(&log);
         w.Step(1.0 / 60);
         w.Destroy(o);
         log.push_back("--");
         w.Step(1.0 / 60);
     },
     {"Awake", "OnEnable", "Start", "Update", "--", "Update", "OnDisable", "OnDestroy"}},
    {"destroyed_while_inactive_never_awoken",
     [](eng::World& w, Log& log) {
         // A component that was never awoken gets no OnDestroy either, so the log stays empty.
         auto& o = w.CreateObject("a");
         o.SetActive(false);
         o.AddComponent<Recorder>(&log);
         w.Destroy(o);
         w.Step(1.0 / 60);
     },
     {}},
    {"spawned_during_update_starts_next_frame",
     [](eng::World& w, Log& log) {
         // The spawned Recorder is woken and enabled within the running Update, but its Start and
         // first Update wait for the next step.
         w.CreateObject("spawner").AddComponent<Spawner>(&log);
         w.Step(1.0 / 60);
         log.push_back("--");
         w.Step(1.0 / 60);
     },
     {"Awake", "OnEnable", "--", "Start", "Update"}},
    {"disabled_component_gets_awake_but_no_enable_or_update",
     [](eng::World& w, Log& log) {
         // The object is switched off first so that the component can be disabled before it wakes;
         // on an active object OnEnable would already have come with AddComponent. Start is held
         // back too, until the component is enabled.
         auto& o = w.CreateObject("a");
         o.SetActive(false);
         auto& r = o.AddComponent<Recorder>(&log);
         r.SetEnabled(false);
         o.SetActive(true);
         w.Step(1.0 / 60);
         log.push_back("--");
         r.SetEnabled(true);
         w.Step(1.0 / 60);
     },
     {"Awake", "--", "OnEnable", "Start", "Update"}},
    {"child_of_inactive_parent_follows_parent",
     [](eng::World& w, Log& log) {
         // The child's own flag stays on throughout; only the parent's state decides. No step runs
         // between switching on and off, so there is no Start.
         auto& parent = w.CreateObject("p");
         parent.SetActive(false);
         auto& child = w.CreateObject("c", &parent.GetTransform());
         child.AddComponent<Recorder>(&log);
         log.push_back("--");
         parent.SetActive(true);
         parent.SetActive(false);
     },
     {"--", "Awake", "OnEnable", "OnDisable"}},
};

INSTANTIATE_TEST_SUITE_P(Core, LifecycleOrder, ::testing::ValuesIn(LIFECYCLE_CASES),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(WorldFixture, TemplateFieldsAreSetBeforeAwakeAndChildrenHiddenAfterSpawnGetDisabled) {
    // The child is added to an active object, yet "built" is logged before its Awake: inside a
    // template the wake-up waits until the builder has returned, so whatever the builder sets is
    // in place by then.
    eng::Prefab prefab{"Chunk", [this](eng::GameObject& root) {
                           root.SetTag("Chunk");
                           auto& child = eng::World::Current().CreateObject("group", &root.GetTransform());
                           child.AddComponent<Recorder>(&log, "child");
                           log.push_back("built");
                       }};
    eng::GameObject& copy = world.Instantiate(prefab);
    EXPECT_EQ(copy.Name(), "Chunk(Clone)");
    EXPECT_TRUE(copy.CompareTag("Chunk"));
    copy.GetTransform().GetChild(0)->GetGameObject().SetActive(false);
    EXPECT_EQ(log, (Log{"built", "child:Awake", "child:OnEnable", "child:OnDisable"}));
}

TEST_F(WorldFixture, TemplateSpawnedWithInactiveRootWaitsForActivation) {
    // The root is switched off before the builder returns, so the component is not woken by the
    // spawn or by the frame after it.
    eng::Prefab prefab{"Popup", [this](eng::GameObject& root) {
                           root.AddComponent<Recorder>(&log);
                           root.SetActive(false);
                       }};
    eng::GameObject& copy = world.Instantiate(prefab);
    Frame();
    EXPECT_TRUE(log.empty());
    copy.SetActive(true);
    EXPECT_EQ(log, (Log{"Awake", "OnEnable"}));
}

TEST_F(WorldFixture, DestroyIsDeferredToTheEndOfTheFrameAndEmptiesHandles) {
    auto& parent = world.CreateObject("parent");
    auto& child = world.CreateObject("child", &parent.GetTransform());
    // Handles are taken to the parent object and to a component on its child, to show that
    // destroying the parent empties both.
    eng::Ref<Recorder> childRecorder(&child.AddComponent<Recorder>(&log));
    eng::Ref<eng::GameObject> parentRef(&parent);
    world.Destroy(parent);
    EXPECT_TRUE(parentRef) << "still there until the frame ends";
    EXPECT_EQ(world.Find("parent"), nullptr) << "but no longer found";
    Frame();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRecorder) << "children go with their parent";
    EXPECT_EQ(log.back(), "OnDestroy");
}

TEST_F(WorldFixture, DelayedDestroyWaitsGameTime) {
    eng::Ref<eng::GameObject> ref(&world.CreateObject("temp"));
    world.Destroy(*ref, 0.5f);
    // 29 frames make about 0.483 s, just short of 0.5. The 60 paused frames add no game time, and
    // two more frames reach about 0.517 s; the second one avoids depending on how 30 rounded steps
    // add up.
    for (int i = 0; i < 29; ++i) Frame();
    EXPECT_TRUE(ref);
    world.SetTimeScale(0);
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_TRUE(ref) << "paused game time holds the destroy back";
    world.SetTimeScale(1);
    Frame();
    Frame();
    EXPECT_FALSE(ref);
}

TEST_F(WorldFixture, SceneLoadReplacesTheSceneAtFrameEndAndKeepsSurvivors) {
    world.RegisterScene("A", [](eng::World& w) { w.CreateObject("onlyInA"); });
    world.RegisterScene("B", [](eng::World& w) {
        w.CreateObject("onlyInB").SetTag("Chunk");
        w.CreateObject("keeper");
    });
    world.LoadSceneNow("A");
    auto& keeper = world.CreateObject("wallet");
    world.DontDestroyOnLoad(keeper);
    // Unlike LoadSceneNow, this only asks for the load: onlyInA is still found until the frame has
    // ended. The wallet survives because it was moved out of scene A beforehand.
    world.LoadScene("B");
    EXPECT_NE(world.Find("onlyInA"), nullptr);
    Frame();
    EXPECT_EQ(world.Find("onlyInA"), nullptr);
    EXPECT_NE(world.Find("onlyInB"), nullptr);
    EXPECT_NE(world.Find("wallet"), nullptr);
    EXPECT_EQ(world.ActiveScene().Name(), "B");
    std::vector<eng::GameObject*> chunks;
    world.FindGameObjectsWithTag("Chunk", chunks);
    ASSERT_EQ(chunks.size(), 1u);
    EXPECT_EQ(chunks[0]->Name(), "onlyInB");
}

TEST_F(WorldFixture, FindSkipsInactiveObjectsAndFindObjectOfTypeFindsComponents) {
    auto& hidden = world.CreateObject("hidden");
    hidden.AddComponent<Recorder>(&log);
    hidden.SetActive(false);
    EXPECT_EQ(world.Find("hidden"), nullptr);
    // Without an argument the search skips components on inactive objects; passing true includes
    // them.
    EXPECT_EQ(world.FindObjectOfType<Recorder>(), nullptr);
    EXPECT_NE(world.FindObjectOfType<Recorder>(true), nullptr);
    hidden.SetActive(true);
    EXPECT_EQ(world.FindObjectOfType<Recorder>(), hidden.GetComponent<Recorder>());
}

} // namespace

namespace {

class SpawnsInAwake : public eng::Component {
public:
    // Keeps a pointer to the template, which must therefore still exist when Awake runs.
    SpawnsInAwake(Log* log, const eng::Prefab* prefab) : _log(log), _prefab(prefab) {}
    void Awake() override {
        _log->push_back("spawner:Awake");
        eng::World::Current().Instantiate(*_prefab);
        _log->push_back("spawner:after-spawn");
    }

private:
    Log* _log;
    const eng::Prefab* _prefab;
};

// Instantiate wakes its copy before it returns, even when called from an Awake, so the child's
// calls stand between the spawner's two lines. The second object's calls come only after the
// spawner's Awake has finished.
TEST_F(WorldFixture, TemplateSpawnedFromAwakeWakesAtOnceButTheRestOfTheSceneWaitsItsTurn) {
    eng::Prefab child{"Child", [this](eng::GameObject& root) { root.AddComponent<Recorder>(&log, "child"); }};
    world.RegisterScene("S", [&](eng::World& w) {
        w.CreateObject("first").AddComponent<SpawnsInAwake>(&log, &child);
        w.CreateObject("second").AddComponent<Recorder>(&log, "second");
    });
    world.LoadSceneNow("S");
    EXPECT_EQ(log, (Log{"spawner:Awake", "child:Awake", "child:OnEnable", "spawner:after-spawn", "second:Awake",
                        "second:OnEnable"}));
}

} // namespace

namespace {

class FocusListener : public eng::Component {
public:
    explicit FocusListener(Log* log) : _log(log) {}
    void OnApplicationFocus(bool hasFocus) override { _log->push_back(GetGameObject().Name() + (hasFocus ? ":back" : ":lost")); }

private:
    Log* _log;
};

// Focus changes reach the awake, active and enabled components, once per change.
TEST_F(WorldFixture, FocusChangesReachActiveComponentsOncePerChange) {
    world.CreateObject("a").AddComponent<FocusListener>(&log);
    eng::GameObject& hidden = world.CreateObject("hidden");
    hidden.AddComponent<FocusListener>(&log);
    hidden.SetActive(false);
    world.CreateObject("disabled").AddComponent<FocusListener>(&log).SetEnabled(false);
    EXPECT_TRUE(world.HasApplicationFocus());
    // The repeated false is no change and logs nothing. No frame is stepped here, so the calls do
    // not depend on Start having run.
    world.SetApplicationFocus(false);
    world.SetApplicationFocus(false);
    EXPECT_FALSE(world.HasApplicationFocus());
    world.SetApplicationFocus(true);
    EXPECT_EQ(log, (Log{"a:lost", "a:back"}));
}

} // namespace
