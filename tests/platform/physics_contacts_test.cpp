/*
 * Places overlapping boxes and spheres, runs physics steps and compares the names each object
 * heard through OnTriggerEnter. Listener records every call and then runs an optional reaction,
 * which later tests use to destroy, switch off or spawn objects in the middle of the callbacks.
 * ContactFixture makes the boxes and counts in fixed steps rather than frames. The expected lists
 * are ordered, so they pin down the order of the calls as well as who is told.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/case_names.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/services/Services.h"

namespace {

using Names = std::vector<std::string>;

// Records the names of the objects it is told it touched, and can react like game code does.
class Listener : public eng::Component {
public:
    // Grows by one for each call, so a repeated enter shows up as a repeated name. The names are
    // held as strings of their own and stay readable after the other object is destroyed.
    Names hits;
    std::function<void(Listener&, eng::Collider&)> react;
    void OnTriggerEnter(eng::Collider& other) override {
        hits.push_back(other.GetGameObject().Name());
        // Runs after the name is recorded, so a reaction already sees the current contact in hits.
        if (react) react(*this, other);
    }
};

// Moves its object along x every physics step, like the road moves a chunk.
class Mover : public eng::Component {
public:
    // A distance for each fixed step, not a speed per second.
    explicit Mover(float perStep) : _perStep(perStep) {}
    void FixedUpdate() override { GetTransform().Translate({_perStep, 0, 0}); }

private:
    float _perStep;
};

struct ContactFixture : ::testing::Test {
    eng::World world{eng::Services::MakeHeadless()};

    // The position is in world space even under a parent. Boxes are one unit wide, so two of them
    // meet when their centres are at most 1 apart on every axis.
    eng::GameObject& Box(const char* name, glm::vec3 position, bool trigger = true, eng::Transform* parent = nullptr) {
        eng::GameObject& o = world.CreateObject(name, parent);
        o.GetTransform().SetPosition(position);
        o.AddComponent<eng::BoxCollider>(glm::vec3(1), glm::vec3(0), trigger);
        o.AddComponent<Listener>();
        return o;
    }
    // The object must still exist and carry a Listener; the pointer is not checked.
    static Names& Hits(eng::GameObject& o) { return o.GetComponent<Listener>()->hits; }
    void PhysicsSteps(std::uint64_t n) {
        // A frame of 1/60 s is shorter than the 0.02 s step, so some frames run none and the count
        // does not overshoot. Asking for steps keeps the tests free of that rhythm.
        const std::uint64_t target = world.FixedStepCount() + n;
        while (world.FixedStepCount() < target) world.Step(1.0 / 60);
    }
};

TEST_F(ContactFixture, OverlapEntersOnceOnBothSides) {
    auto& a = Box("a", {0, 0, 0});
    auto& b = Box("b", {0.5f, 0, 0});
    PhysicsSteps(10);
    EXPECT_EQ(Hits(a), Names{"b"});
    EXPECT_EQ(Hits(b), Names{"a"});
    // Both sides hear the enter, but the pair counts as one contact.
    EXPECT_EQ(world.Physics().ContactCount(), 1u);
}

TEST_F(ContactFixture, EveryEnabledComponentOfTheObjectHears) {
    auto& a = Box("a", {0, 0, 0});
    // Two more listeners on the same object: one has to hear the same contact, the other is
    // switched off and must not.
    auto& second = a.AddComponent<Listener>();
    auto& disabled = a.AddComponent<Listener>();
    disabled.SetEnabled(false);
    Box("b", {0, 0, 0});
    PhysicsSteps(2);
    EXPECT_EQ(Hits(a), Names{"b"});
    EXPECT_EQ(second.hits, Names{"b"});
    EXPECT_TRUE(disabled.hits.empty());
}

struct TriggerCase {
    bool aTrigger;
    bool bTrigger;
    bool contact;
};
void PrintTo(const TriggerCase& c, std::ostream* os) {
    *os << (c.aTrigger ? "trigger" : "solid") << " meets " << (c.bTrigger ? "trigger" : "solid");
}

class TriggerKinds : public ContactFixture, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(TriggerKinds, AtLeastOneTriggerIsNeeded) {
    auto& a = Box("a", {0, 0, 0}, GetParam().aTrigger);
    auto& b = Box("b", {0.2f, 0, 0}, GetParam().bTrigger);
    PhysicsSteps(3);
    EXPECT_EQ(Hits(a).size(), GetParam().contact ? 1u : 0u);
    EXPECT_EQ(Hits(b).size(), GetParam().contact ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Physics, TriggerKinds,
                         ::testing::Values(TriggerCase{true, true, true}, TriggerCase{true, false, true},
                                           TriggerCase{false, true, true}, TriggerCase{false, false, false}), casenames::ByPrint());

TEST_F(ContactFixture, SeparatingAndMeetingAgainEntersAgain) {
    auto& a = Box("a", {0, 0, 0});
    auto& b = Box("b", {0, 0, 0});
    PhysicsSteps(2);
    b.GetTransform().SetPosition({5, 0, 0});
    PhysicsSteps(2);
    // The pair has to be dropped once the boxes part, or the next meeting would not count as an
    // enter.
    EXPECT_EQ(world.Physics().ContactCount(), 0u);
    // 0.9 apart is still an overlap for unit boxes, this time along y.
    b.GetTransform().SetPosition({0, 0.9f, 0});
    PhysicsSteps(2);
    EXPECT_EQ(Hits(a), (Names{"b", "b"}));
    EXPECT_EQ(Hits(b), (Names{"a", "a"}));
}

TEST_F(ContactFixture, TouchingFacesCountAsOverlapButAGapDoesNot) {
    auto& a = Box("a", {0, 0, 0});
    // Half widths of 0.5 each meet exactly at a distance of 1; the other box leaves a gap of 0.01.
    Box("touching", {1, 0, 0});
    Box("apart", {-1.01f, 0, 0});
    PhysicsSteps(2);
    EXPECT_EQ(Hits(a), Names{"touching"});
}

TEST_F(ContactFixture, LayerMatrixFiltersPairs) {
    auto& a = Box("a", {0, 0, 0});
    auto& b = Box("b", {0, 0, 0});
    auto& c = Box("c", {0, 0, 0});
    a.SetLayer(3);
    b.SetLayer(6);
    c.SetLayer(3);
    // Set as (6, 3) and read back as (3, 6): the order of the two layers must not matter.
    eng::Physics::SetLayerCollision(6, 3, false);
    EXPECT_FALSE(eng::Physics::GetLayerCollision(3, 6));
    EXPECT_TRUE(eng::Physics::GetLayerCollision(3, 3));
    PhysicsSteps(2);
    EXPECT_EQ(Hits(a), Names{"c"});
    EXPECT_TRUE(Hits(b).empty());

    // Nothing has moved, yet b now enters with both objects on layer 3 in a single step.
    eng::Physics::SetLayerCollision(3, 6, true);
    PhysicsSteps(1);
    EXPECT_EQ(Hits(b), (Names{"a", "c"}));
}

struct ExclusionCase {
    const char* name;
    // The two functions must undo each other, because the test runs them twice in turn.
    void (*exclude)(eng::GameObject& object, eng::GameObject& parent);
    void (*restore)(eng::GameObject& object, eng::GameObject& parent);
};
void PrintTo(const ExclusionCase& c, std::ostream* os) { *os << c.name; }

class Exclusion : public ContactFixture, public ::testing::WithParamInterface<ExclusionCase> {};

TEST_P(Exclusion, ExcludedColliderTakesNoPartAndEntersWhenBack) {
    auto& parent = world.CreateObject("parent");
    auto& a = Box("a", {0, 0, 0}, true, &parent.GetTransform());
    auto& b = Box("b", {0, 0, 0});
    // Excluded before the first step, so no earlier contact can explain what is heard later.
    GetParam().exclude(a, parent);
    PhysicsSteps(3);
    EXPECT_TRUE(Hits(a).empty());
    EXPECT_TRUE(Hits(b).empty());

    GetParam().restore(a, parent);
    PhysicsSteps(1);
    EXPECT_EQ(Hits(b), Names{"a"});

    // Switched off while still overlapping: the pair is forgotten, so coming back enters again.
    GetParam().exclude(a, parent);
    // One step without the collider is enough to forget the pair.
    PhysicsSteps(1);
    GetParam().restore(a, parent);
    PhysicsSteps(1);
    EXPECT_EQ(Hits(b), (Names{"a", "a"}));
}

INSTANTIATE_TEST_SUITE_P(
    Physics, Exclusion,
    ::testing::Values(
        ExclusionCase{"disabled_collider",
                      [](eng::GameObject& o, eng::GameObject&) { o.GetComponent<eng::Collider>()->SetEnabled(false); },
                      [](eng::GameObject& o, eng::GameObject&) { o.GetComponent<eng::Collider>()->SetEnabled(true); }},
        ExclusionCase{"inactive_object", [](eng::GameObject& o, eng::GameObject&) { o.SetActive(false); },
                      [](eng::GameObject& o, eng::GameObject&) { o.SetActive(true); }},
        ExclusionCase{"inactive_parent", [](eng::GameObject&, eng::GameObject& p) { p.SetActive(false); },
                      [](eng::GameObject&, eng::GameObject& p) { p.SetActive(true); }}),
    [](const auto& c) { return std::string(c.param.name); });

// The pivot has a body but no collider of its own and still hears what its child touches.
// plainParent has the same shape without a body and hears nothing. The second group sits at x = 10
// to stay clear of the first.
TEST_F(ContactFixture, ChildColliderAlsoReportsToItsBodysObject) {
    auto& pivot = world.CreateObject("pivot");
    pivot.AddComponent<eng::Rigidbody>();
    auto& pivotListener = pivot.AddComponent<Listener>();
    auto& volume = Box("volume", {0, 0, 0}, true, &pivot.GetTransform());
    auto& coin = Box("coin", {0, 0, 0});
    auto& plainParent = world.CreateObject("plainParent");
    auto& plainListener = plainParent.AddComponent<Listener>();
    Box("unbodied", {10, 0, 0}, true, &plainParent.GetTransform());
    Box("far", {10, 0, 0});
    PhysicsSteps(2);
    EXPECT_EQ(Hits(volume), Names{"coin"});
    EXPECT_EQ(pivotListener.hits, Names{"coin"});
    // The coin is told of the collider it touched, not of the body that owns it.
    EXPECT_EQ(Hits(coin), Names{"volume"});
    EXPECT_TRUE(plainListener.hits.empty());
}

TEST_F(ContactFixture, CollidersOfOneBodyDoNotTouchEachOther) {
    auto& pivot = world.CreateObject("pivot");
    pivot.AddComponent<eng::Rigidbody>();
    auto& first = Box("first", {0, 0, 0}, true, &pivot.GetTransform());
    // Nested under the first box rather than directly under the pivot, so the shared body has to
    // be found further up the hierarchy.
    auto& second = Box("second", {0, 0, 0}, true, &first.GetTransform());
    PhysicsSteps(2);
    EXPECT_TRUE(Hits(first).empty());
    EXPECT_TRUE(Hits(second).empty());
}

struct SelfActionCase {
    const char* name;
    void (*act)(eng::GameObject& self);
};
void PrintTo(const SelfActionCase& c, std::ostream* os) { *os << c.name; }

class ActionInOwnCallback : public ContactFixture, public ::testing::WithParamInterface<SelfActionCase> {};

// The coin overlaps both players, who are 1.2 apart and so do not touch each other. Its first
// listener acts on the first contact; after that neither its second listener nor its second pair
// may reach it.
TEST_P(ActionInOwnCallback, ItHearsNoMoreButTheOtherSidesStillHearIt) {
    // Counted outside the coin, which may no longer exist when the test looks.
    int firstCalls = 0;
    int secondCalls = 0;
    auto& coin = Box("coin", {0, 0, 0});
    coin.GetComponent<Listener>()->react = [&, act = GetParam().act](Listener& self, eng::Collider&) {
        ++firstCalls;
        act(self.GetGameObject());
    };
    coin.AddComponent<Listener>().react = [&](Listener&, eng::Collider&) { ++secondCalls; };
    auto& p1 = Box("p1", {-0.6f, 0, 0});
    auto& p2 = Box("p2", {0.6f, 0, 0});
    PhysicsSteps(5);
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(secondCalls, 0);
    // The coin went away while hearing its first pair; both players touched it in that step, so
    // both hear of it (a pickup and a destroyer both react to one touch), and only once.
    EXPECT_EQ(Hits(p1), Names{"coin"});
    EXPECT_EQ(Hits(p2), Names{"coin"});
}

// In the last case the object and its listeners stay active, so losing the collider alone has to
// silence them.
INSTANTIATE_TEST_SUITE_P(
    Physics, ActionInOwnCallback,
    ::testing::Values(SelfActionCase{"destroyed", [](eng::GameObject& o) { eng::Destroy(o); }},
                      SelfActionCase{"deactivated", [](eng::GameObject& o) { o.SetActive(false); }},
                      SelfActionCase{"collider_disabled",
                                     [](eng::GameObject& o) { o.GetComponent<eng::Collider>()->SetEnabled(false); }}),
    [](const auto& c) { return std::string(c.param.name); });

// Three boxes in one place give the pairs coin and zone, coin and late, zone and late. The coin
// hears zone, then zone hears the coin and destroys the chunk above it. The coin hears nothing of
// late, while zone and late still get all their calls.
TEST_F(ContactFixture, DestroyingTheParentInACallbackSilencesTheChildren) {
    auto& chunk = world.CreateObject("chunk");
    auto& coin = Box("coin", {0, 0, 0}, true, &chunk.GetTransform());
    auto& zone = Box("zone", {0, 0, 0});
    auto& late = Box("late", {0, 0, 0});
    Names coinHits;
    // Copied out because the coin's own list goes away with it.
    coin.GetComponent<Listener>()->react = [&](Listener& self, eng::Collider&) { coinHits = self.hits; };
    zone.GetComponent<Listener>()->react = [&](Listener&, eng::Collider&) { eng::Destroy(chunk); };
    PhysicsSteps(3);
    EXPECT_EQ(coinHits, Names{"zone"});
    EXPECT_EQ(Hits(zone), (Names{"coin", "late"}));
    // The coin touched `late` in the same step, so `late` still hears it.
    EXPECT_EQ(Hits(late), (Names{"coin", "zone"}));
    EXPECT_TRUE(world.Find("coin") == nullptr);
    // Only zone and late are left; the coin's collider went with its parent.
    EXPECT_EQ(world.Physics().ColliderCount(), 2u);
}

TEST_F(ContactFixture, ColliderSpawnedInACallbackJoinsFromTheNextStep) {
    auto& a = Box("a", {0, 0, 0});
    Box("b", {0, 0, 0});
    int spawned = 0;
    std::uint64_t spawnStep = 0;
    std::uint64_t heardStep = 0;
    a.GetComponent<Listener>()->react = [&](Listener&, eng::Collider&) {
        // The new box touches this one too and triggers the reaction again, which must not spawn a
        // second box.
        if (spawned++) return;
        spawnStep = world.FixedStepCount();
        auto& fresh = Box("fresh", {0, 0, 0});
        fresh.GetComponent<Listener>()->react = [&](Listener&, eng::Collider&) {
            if (!heardStep) heardStep = world.FixedStepCount();
        };
    };
    PhysicsSteps(3);
    ASSERT_NE(world.Find("fresh"), nullptr);
    EXPECT_EQ(Hits(*world.Find("fresh")), (Names{"a", "b"}));
    // The step that spawned the box leaves it out, and the very next one reports it.
    EXPECT_EQ(heardStep, spawnStep + 1);
    EXPECT_EQ(Hits(a), (Names{"b", "fresh"}));
}

// The coin starts at x = 25 and moves 0.3 a step. After 60 steps it is at 7, still clear of the
// player; around step 80 it comes within 1, overlaps for several steps and is at -11 after 120.
// The overlap must give one enter. The other coin stays 2 away along z and is never heard.
TEST_F(ContactFixture, ChunkMovingItsChildPastThePlayerEntersOnce) {
    auto& chunk = world.CreateObject("chunk");
    chunk.GetTransform().SetPosition({20, 0, 0});
    chunk.AddComponent<Mover>(-0.3f);
    Box("coin", {25, 0, 0}, true, &chunk.GetTransform());
    Box("laneCoin", {25, 0, 2}, true, &chunk.GetTransform());
    auto& player = Box("player", {0, 0, 0});
    PhysicsSteps(60);
    EXPECT_TRUE(Hits(player).empty());
    PhysicsSteps(60);
    EXPECT_EQ(Hits(player), Names{"coin"});
    EXPECT_LT(world.Find("coin")->GetTransform().Position().x, -1.0f);
}

TEST_F(ContactFixture, ParentScaleAndRotationShapeTheChildBox) {
    auto& root = world.CreateObject("root");
    root.GetTransform().SetPosition({10, 0, 0});
    // Stretches the child box to x from 8 to 12. The near box begins at 11.3 and overlaps it, the
    // one beyond begins at 12.1 and does not.
    root.GetTransform().SetLocalScale({4, 1, 1});
    Box("wide", {10, 0, 0}, true, &root.GetTransform());
    // These two overlap each other, but both are solid, so no contact between them gets into the
    // lists.
    auto& near = Box("near", {11.8f, 0, 0}, false);
    auto& beyond = Box("beyond", {12.6f, 0, 0}, false);
    PhysicsSteps(2);
    EXPECT_EQ(Hits(near), Names{"wide"});
    EXPECT_TRUE(Hits(beyond).empty());

    // Turned a quarter, the long side lies along z.
    root.GetTransform().SetLocalEulerAngles({0, 90, 0});
    // The long side now spans z from -2 to 2 and this box begins at 1.8. Unturned, the wide box
    // would end at z = 0.5 and miss it.
    auto& side = Box("side", {10, 0, 2.3f});
    PhysicsSteps(2);
    EXPECT_EQ(Hits(side), Names{"wide"});
    EXPECT_EQ(Hits(beyond).size(), 0u);
}

TEST_F(ContactFixture, SphereUsesItsTrueShapeAgainstBoxCorners) {
    auto& ball = world.CreateObject("ball");
    ball.AddComponent<eng::SphereCollider>(1.0f, glm::vec3(0), true);
    auto& ballListener = ball.AddComponent<Listener>();
    // The nearest corner is at (0.9, 0.9), about 1.27 from the centre and outside the radius of 1,
    // although the sphere's bounding box reaches it. The other box has its face 0.9 away and is
    // hit.
    Box("corner", {1.4f, 1.4f, 0});
    Box("face", {0, 0, 1.4f});
    PhysicsSteps(2);
    EXPECT_EQ(ballListener.hits, Names{"face"});
}

} // namespace
