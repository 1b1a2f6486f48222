/*
 * Checks transforms and events on small hand-worked cases. The transform tests build a hierarchy
 * in a fresh headless world, change one node and compare positions, directions or child lookups
 * with expected values through Near. The Euler cases need no world and send angles through a
 * quaternion and back. The event test counts calls while handlers come and go between and during
 * raises.
 */
#include <gtest/gtest.h>

#include <vector>

#include <glm/gtc/epsilon.hpp>

#include "support/case_names.h"
#include "platform/core/Event.h"
#include "platform/core/World.h"
#include "platform/services/Services.h"

namespace {

// Compares axis by axis, not by distance. Angles get no wrap-around either: 359.99 is not near 0.
bool Near(glm::vec3 a, glm::vec3 b, float eps = 1e-4f) { return glm::all(glm::epsilonEqual(a, b, eps)); }

struct TransformFixture : ::testing::Test {
    eng::World world{eng::Services::MakeHeadless()};
};

TEST_F(TransformFixture, ParentingKeepsWorldPositionAndChildrenFollowTheParent) {
    auto& parent = world.CreateObject("parent");
    parent.GetTransform().SetPosition({10, 0, 0});
    parent.GetTransform().SetLocalEulerAngles({0, 90, 0});
    auto& child = world.CreateObject("child");
    child.GetTransform().SetPosition({10, 0, 1});
    // Without a second argument the world position is kept and the local one is worked out. The
    // offset is (0, 0, 1) in the world, and undoing the parent's yaw of 90 makes it (-1, 0, 0).
    child.GetTransform().SetParent(&parent.GetTransform());
    EXPECT_TRUE(Near(child.GetTransform().Position(), {10, 0, 1}));
    // Yaw 90 turns +z onto +x, so a point one unit ahead of the parent sits at local (0,0,1) -> world +x.
    EXPECT_TRUE(Near(child.GetTransform().LocalPosition(), {-1, 0, 0}));
    parent.GetTransform().SetPosition({0, 0, 0});
    EXPECT_TRUE(Near(child.GetTransform().Position(), {0, 0, 1}));
    // With false the local numbers are kept instead, so (-1, 0, 0) is now read as a world
    // position.
    child.GetTransform().SetParent(nullptr, false);
    EXPECT_TRUE(Near(child.GetTransform().Position(), {-1, 0, 0}));
}

struct EulerCase {
    glm::vec3 in;
    // Angles in degrees, brought into the range from 0 up to but not including 360.
    glm::vec3 out;
};
void PrintTo(const EulerCase& c, std::ostream* os) { *os << "x " << c.in.x << " y " << c.in.y << " z " << c.in.z; }

class EulerRoundTrip : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerRoundTrip, ComesBackNormalised) {
    const glm::vec3 back = eng::EulerFromQuat(eng::QuatFromEuler(GetParam().in));
    EXPECT_TRUE(Near(back, GetParam().out, 1e-3f)) << back.x << " " << back.y << " " << back.z;
}

INSTANTIATE_TEST_SUITE_P(Core, EulerRoundTrip,
                         ::testing::Values(EulerCase{{0, 30, 0}, {0, 30, 0}}, EulerCase{{0, -30, 0}, {0, 330, 0}},
                                           EulerCase{{10, 20, 30}, {10, 20, 30}}, EulerCase{{0, 0, 90}, {0, 0, 90}},
                                           EulerCase{{0, 360, 0}, {0, 0, 0}}, EulerCase{{-90, 0, 0}, {270, 0, 0}}), casenames::ByPrint());

TEST_F(TransformFixture, LookAtPointsForwardAtTheTarget) {
    auto& o = world.CreateObject("eye");
    o.GetTransform().SetPosition({0, 0, 0});
    o.GetTransform().LookAt({5, 0, 0});
    EXPECT_TRUE(Near(o.GetTransform().Forward(), {1, 0, 0}));
    EXPECT_TRUE(Near(o.GetTransform().Up(), {0, 1, 0}));
}

TEST_F(TransformFixture, SiblingOrderAndFindByPath) {
    auto& root = world.CreateObject("root");
    auto& a = world.CreateObject("a", &root.GetTransform());
    auto& b = world.CreateObject("b", &root.GetTransform());
    world.CreateObject("leaf", &b.GetTransform());
    EXPECT_EQ(a.GetTransform().SiblingIndex(), 0);
    EXPECT_EQ(b.GetTransform().SiblingIndex(), 1);
    ASSERT_NE(root.GetTransform().Find("b/leaf"), nullptr);
    // The path must match at each level: "leaf" exists, but under b.
    EXPECT_EQ(root.GetTransform().Find("a/leaf"), nullptr);
}

struct Listener {
    // A sum of the values received; it equals the number of calls because each raise passes 1.
    int calls = 0;
    void OnEvent(int v) { calls += v; }
};

TEST(CoreEvent, HandlersAreRemovedByTheSamePairAndChangesDuringRaiseWaitForTheNextRaise) {
    eng::Event<int> ev;
    Listener a, b;
    ev.Add(&a, &Listener::OnEvent);
    ev.Add(&b, &Listener::OnEvent);
    ev.Invoke(1);
    ev.Remove(&a, &Listener::OnEvent);
    ev.Invoke(1);
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(b.calls, 2);
    int late = 0;
    // Each raise of this handler adds one more inner handler. The first raise adds one that does
    // not run yet, so late stays 0. The second runs that one and adds another that has to wait, so
    // late is 1 and not 2.
    ev.Add([&](int) {
        ev.Add([&](int) { ++late; });
    });
    ev.Invoke(1);
    EXPECT_EQ(late, 0);
    ev.Invoke(1);
    EXPECT_EQ(late, 1);
    ev.Remove(&b, &Listener::OnEvent);
    // The lambdas are still registered; only the two Listener pairs were removed.
    EXPECT_TRUE(ev.HasHandlers());
}

// Points move up and down a hierarchy level by level instead of through built matrices; on deep
// chains of turned, unevenly scaled parents the answers must be the matrices' own.
TEST(TransformChain, PointsAgreeWithTheHierarchysMatrices) {
    eng::World world(eng::Services::MakeHeadless());
    eng::Transform* parent = nullptr;
    std::vector<eng::Transform*> chain;
    for (int depth = 0; depth < 6; ++depth) {
        eng::Transform& t = world.CreateObject("level", parent).GetTransform();
        const float f = static_cast<float>(depth + 1);
        t.SetLocalPosition({1.5f * f, -0.7f * f, 0.3f});
        t.SetLocalEulerAngles({10 * f, 35 * f, -20 * f});
        // The z scale turns negative on every second level, so the chain also covers mirrored
        // parents.
        t.SetLocalScale({1 + 0.2f * f, 0.8f, depth % 2 ? -1.3f : 1.1f});
        chain.push_back(&t);
        parent = &t;
    }
    const glm::vec3 local{0.4f, -2, 3};
    // Runs from the root down. Each SetPosition also carries the levels below along, so later
    // rounds work under ancestors that have already been moved.
    for (eng::Transform* t : chain) {
        const glm::mat4 m = t->LocalToWorld();
        const glm::vec3 viaMatrix = glm::vec3(m * glm::vec4(local, 1));
        EXPECT_TRUE(Near(t->TransformPoint(local), viaMatrix, 1e-3f));
        EXPECT_TRUE(Near(t->InverseTransformPoint(viaMatrix), local, 1e-3f));
        EXPECT_TRUE(Near(t->Position(), glm::vec3(m[3]), 1e-3f));
        const glm::vec3 target = t->Position() + glm::vec3(2, 1, -1);
        t->SetPosition(target);
        // The matrix is asked for again because m was copied before the move.
        EXPECT_TRUE(Near(glm::vec3(t->LocalToWorld()[3]), target, 1e-3f));
    }
}

} // namespace
