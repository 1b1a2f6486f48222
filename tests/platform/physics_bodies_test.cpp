/*
 * Drops unit boxes onto a road slab and checks where they come to rest, or that they keep falling.
 * BodyFixture builds the slab and offers Body to make a falling object and Seconds to run the
 * world at 60 frames a second. Two parameterised suites reuse it: NoGround changes the scene so
 * that nothing may hold the body, and ComesBack takes the support away for a second and then
 * returns it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/services/Services.h"

namespace {

// Tracks the lowest height its object reached after each physics step's body move.
class HeightProbe : public eng::Component {
public:
    // Starts above every height used here, so the first sample replaces it.
    float lowest = 1e9f;
    void FixedUpdate() override { lowest = std::min(lowest, GetTransform().Position().y); }
};

// A road slab whose top is at y = 0, and a body above it.
struct BodyFixture : ::testing::Test {
    eng::World world{eng::Services::MakeHeadless()};
    // Declared after world because its initialiser creates the object in it.
    eng::GameObject& road = world.CreateObject("road");

    void SetUp() override {
        road.GetTransform().SetPosition({0, -0.5f, 0});
        road.AddComponent<eng::BoxCollider>(glm::vec3(20, 1, 6));
    }
    // A unit box, so a body resting on the road has its centre at y = 0.5. With solid false the
    // box is a trigger.
    eng::GameObject& Body(glm::vec3 at, bool kinematic, bool solid = true) {
        eng::GameObject& o = world.CreateObject("body");
        o.GetTransform().SetPosition(at);
        o.AddComponent<eng::BoxCollider>(glm::vec3(1), glm::vec3(0), !solid);
        o.AddComponent<eng::Rigidbody>().SetKinematic(kinematic);
        return o;
    }
    void Seconds(double s) {
        // The 0.5 rounds to the nearest whole frame: 0.2 s gives 12 frames, which hold 10 fixed
        // steps.
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) world.Step(1.0 / 60);
    }
    static float Y(eng::GameObject& o) { return o.GetTransform().Position().y; }
};

TEST_F(BodyFixture, FallsUnderGravityAndRestsOnTop) {
    auto& body = Body({0, 5, 0}, false);
    auto& probe = body.AddComponent<HeightProbe>();
    Seconds(0.2);
    // The speed grows by g dt each step, so the distances add up as 1 + 2 + ... + 10 = 55 times g
    // dt squared, about 0.216.
    const float fallen = 5 - Y(body);
    // Ten steps of v += g dt; p += v dt.
    EXPECT_NEAR(fallen, 9.81f * 0.02f * 0.02f * 55, 1e-3);
    Seconds(3);
    EXPECT_NEAR(Y(body), 0.5f, 1e-4);
    // Landing has to clear the fall speed exactly; a remainder would mean that gravity still
    // builds up while the body rests.
    EXPECT_EQ(body.GetComponent<eng::Rigidbody>()->Velocity().y, 0.0f);
    // The final height alone would not show a body that sank into the road and was pushed back
    // out.
    EXPECT_GE(probe.lowest, 0.5f - 1e-4f);
}

TEST_F(BodyFixture, KinematicBodyStaysThenFallsBackWhenReleased) {
    auto& body = Body({0, 3, 0}, true);
    Seconds(1);
    EXPECT_FLOAT_EQ(Y(body), 3);
    body.GetComponent<eng::Rigidbody>()->SetKinematic(false);
    Seconds(2);
    EXPECT_NEAR(Y(body), 0.5f, 1e-4);
}

TEST_F(BodyFixture, TriggerOnlyBodyRestsOnItsOwnTriggerNotOnChildVolumes) {
    auto& pivot = Body({0, 3, 0}, false, false);
    auto& magnet = world.CreateObject("magnet", &pivot.GetTransform());
    // The child volume reaches 4 below the pivot, so if it counted as support the pivot could not
    // come down to 0.5.
    magnet.AddComponent<eng::BoxCollider>(glm::vec3(8), glm::vec3(0), true);
    Seconds(2);
    EXPECT_NEAR(Y(pivot), 0.5f, 1e-4);
}

TEST_F(BodyFixture, FastFallDoesNotTunnelThroughAThinFloor) {
    // The slab is now 0.05 thick, and its centre at -0.025 keeps the top at y = 0.
    road.GetTransform().SetLocalScale({1, 0.05f, 1});
    road.GetTransform().SetPosition({0, -0.025f, 0});
    auto& body = Body({0, 2, 0}, false);
    // At 0.02 s a step this is 4 units per step, 80 times the thickness of the slab, so testing
    // for overlap only at the end of a step would miss it.
    body.GetComponent<eng::Rigidbody>()->SetVelocity({0, -200, 0});
    Seconds(0.5);
    EXPECT_NEAR(Y(body), 0.5f, 1e-4);
}

struct NoGroundCase {
    const char* name;
    // Runs after both objects exist and before the first step.
    void (*setUp)(eng::GameObject& road, eng::GameObject& body);
};
void PrintTo(const NoGroundCase& c, std::ostream* os) { *os << c.name; }

class NoGround : public BodyFixture, public ::testing::WithParamInterface<NoGroundCase> {};

TEST_P(NoGround, BodyKeepsFalling) {
    auto& body = Body({0, 2, 0}, false);
    GetParam().setUp(road, body);
    Seconds(1.5);
    // Free fall for 75 steps covers about 11 units, which ends near -9; a body that was caught
    // would be at 0.5.
    EXPECT_LT(Y(body), -5);
}

// Two cases rest on plain distances. At z = 5 the body's near side is at 4.5, past the road's edge
// at 3. With its centre at 0.2 the body's underside starts at -0.3, already below the top, and
// such a body is not lifted onto the road.
INSTANTIATE_TEST_SUITE_P(
    Physics, NoGround,
    ::testing::Values(
        NoGroundCase{"trigger_road",
                     [](eng::GameObject& r, eng::GameObject&) { r.GetComponent<eng::Collider>()->SetTrigger(true); }},
        NoGroundCase{"disabled_road",
                     [](eng::GameObject& r, eng::GameObject&) { r.GetComponent<eng::Collider>()->SetEnabled(false); }},
        NoGroundCase{"beside_the_road",
                     [](eng::GameObject&, eng::GameObject& b) { b.GetTransform().SetPosition({0, 2, 5}); }},
        NoGroundCase{"layers_apart",
                     [](eng::GameObject& r, eng::GameObject& b) {
                         // Both objects get layers of their own, so the pair switched off is
                         // exactly road and body.
                         r.SetLayer(2);
                         b.SetLayer(9);
                         eng::Physics::SetLayerCollision(2, 9, false);
                     }},
        NoGroundCase{"started_below_the_top",
                     [](eng::GameObject&, eng::GameObject& b) { b.GetTransform().SetPosition({0, 0.2f, 0}); }}),
    [](const auto& c) { return std::string(c.param.name); });

// A road that took no part for a while holds the body up again from the step after it comes
// back, however it was switched off; and a body's own collider that comes back is what it
// stands on.
struct ComesBackCase {
    const char* name;
    // Called with on false before the first step, and with on true a second later to undo it.
    void (*set)(eng::GameObject& road, eng::GameObject& holder, eng::GameObject& body, bool on);
};
void PrintTo(const ComesBackCase& c, std::ostream* os) { *os << c.name; }

class ComesBack : public BodyFixture, public ::testing::WithParamInterface<ComesBackCase> {};

TEST_P(ComesBack, BodyLandsAgain) {
    auto& holder = world.CreateObject("holder");
    road.GetTransform().SetParent(&holder.GetTransform());
    auto& body = Body({0, 40, 0}, false);
    GetParam().set(road, holder, body, false);
    Seconds(1);
    const float fallingAt = Y(body);
    // A body already past the road could not land on it again. From 40 it falls about 5 units in
    // the first second, which leaves it near 35 when the support returns.
    ASSERT_GT(fallingAt, 5);
    GetParam().set(road, holder, body, true);
    Seconds(3);
    EXPECT_NEAR(Y(body), 0.5f, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, ComesBack,
    ::testing::Values(
        ComesBackCase{"road_disabled",
                      [](eng::GameObject& r, eng::GameObject&, eng::GameObject&, bool on) {
                          r.GetComponent<eng::Collider>()->SetEnabled(on);
                      }},
        ComesBackCase{"road_inactive", [](eng::GameObject& r, eng::GameObject&, eng::GameObject&, bool on) { r.SetActive(on); }},
        ComesBackCase{"road_parent_inactive",
                      [](eng::GameObject&, eng::GameObject& h, eng::GameObject&, bool on) { h.SetActive(on); }},
        ComesBackCase{"own_collider_disabled",
                      [](eng::GameObject&, eng::GameObject&, eng::GameObject& b, bool on) {
                          // Without its solid box the body has nothing to stand on and falls through.
                          b.GetComponent<eng::Collider>()->SetEnabled(on);
                          // Only the call that switches off sets the height; the one that switches
                          // on must leave the fall as it is.
                          if (!on) b.GetTransform().SetPosition({0, 40, 0});
                      }}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(BodyFixture, BodyWithoutGravityKeepsItsVelocity) {
    auto& body = Body({0, 2, 0}, false);
    auto& rb = *body.GetComponent<eng::Rigidbody>();
    rb.SetUseGravity(false);
    rb.SetVelocity({1, 0, 0});
    Seconds(1);
    // The tolerance allows for one fixed step more or less, which is 0.02 units at this speed.
    EXPECT_NEAR(body.GetTransform().Position().x, 1.0f, 0.021f);
    EXPECT_FLOAT_EQ(Y(body), 2);
}

} // namespace
