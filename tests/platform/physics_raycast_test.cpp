/*
 * Checks which collider a ray query returns, at what point and distance, and what world-space
 * bounds boxes and spheres report. The ray tests share a fixture that gives each of them a fresh
 * headless world with three boxes; they move, mask or switch off objects and compare the first
 * hit. The bounds tests build worlds of their own and compare WorldBounds with half sizes worked
 * out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/services/Services.h"

namespace {

// A ramp check's view of the road: three boxes in a row along -z, a trigger among them.
struct RaycastFixture : ::testing::Test {
    eng::World world{eng::Services::MakeHeadless()};
    eng::GameObject* nearBox = nullptr;
    eng::GameObject* midTrigger = nullptr;
    eng::GameObject* farBox = nullptr;

    void SetUp() override {
        // Size 1 reaches 0.5 either side of the position, so along z the near box spans -2.5 to
        // -3.5, the trigger -5.5 to -6.5 and the far box -8.5 to -9.5. The distances expected
        // below are measured to these faces.
        nearBox = &Make("near", {0, 0, -3}, false);
        midTrigger = &Make("mid", {0, 0, -6}, true);
        farBox = &Make("far", {0, 0, -9}, false);
    }
    eng::GameObject& Make(const char* name, glm::vec3 at, bool trigger) {
        eng::GameObject& o = world.CreateObject(name);
        o.GetTransform().SetPosition(at);
        o.AddComponent<eng::BoxCollider>(glm::vec3(1), glm::vec3(0), trigger);
        return o;
    }
    // A miss becomes the text "none", so hits and misses go through the same string comparison,
    // and the collider is read only after a successful query.
    const char* FirstHit(glm::vec3 origin, glm::vec3 direction, float maxDistance = 1e30f,
                         std::uint32_t mask = eng::ALL_LAYERS) {
        eng::RaycastHit hit;
        if (!eng::Physics::Raycast(origin, direction, hit, maxDistance, mask)) return "none";
        return hit.collider->GetGameObject().Name().c_str();
    }
};

TEST_F(RaycastFixture, NearestColliderWithPointAndDistance) {
    eng::RaycastHit hit;
    // The direction has length 5, yet the distance must come out as 2.5 world units, from z 0 to
    // the face at -2.5.
    ASSERT_TRUE(eng::Physics::Raycast({0, 0.2f, 0}, {0, 0, -5}, hit));
    EXPECT_EQ(hit.collider, nearBox->GetComponent<eng::Collider>());
    EXPECT_FLOAT_EQ(hit.distance, 2.5f);
    EXPECT_NEAR(hit.point.x, 0, 1e-6);
    EXPECT_NEAR(hit.point.y, 0.2f, 1e-6);
    EXPECT_NEAR(hit.point.z, -2.5f, 1e-6);
}

TEST_F(RaycastFixture, SkipsWhatTheQueryExcludes) {
    EXPECT_STREQ(FirstHit({0, 0, 0}, {0, 0, 1}), "none");
    // The near face is 2.5 away: a limit of 2.4 stops short of it and 2.5 just reaches it, so the
    // limit is inclusive.
    EXPECT_STREQ(FirstHit({0, 0, 0}, {0, 0, -1}, 2.4f), "none");
    EXPECT_STREQ(FirstHit({0, 0, 0}, {0, 0, -1}, 2.5f), "near");

    nearBox->SetLayer(4);
    EXPECT_STREQ(FirstHit({0, 0, 0}, {0, 0, -1}, 1e30f, ~(1u << 4)), "mid");
    EXPECT_STREQ(FirstHit({0, 0, 0}, {0, 0, -1}, 1e30f, 1u << 4), "near");

    // These steps build on each other: the near box stays inactive while the trigger's collider is
    // disabled, which leaves the far box.
    nearBox->SetActive(false);
    EXPECT_STREQ(FirstHit({0, 0, 0}, {0, 0, -1}), "mid");
    midTrigger->GetComponent<eng::Collider>()->SetEnabled(false);
    EXPECT_STREQ(FirstHit({0, 0, 0}, {0, 0, -1}), "far");
}

TEST_F(RaycastFixture, IgnoresWhatItStartsInsideButHitsAFaceItStartsOn) {
    // From inside the trigger, heading back to the near box: the trigger is not seen.
    eng::RaycastHit hit;
    // Going towards +z, the ray meets the near box at its back face: from -6.2 to -3.5 is 2.7.
    ASSERT_TRUE(eng::Physics::Raycast({0.1f, 0.1f, -6.2f}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, nearBox->GetComponent<eng::Collider>());
    EXPECT_NEAR(hit.distance, 2.7f, 1e-5);
    // Heading on through the trigger's far side: the far box is next.
    EXPECT_STREQ(FirstHit({0.1f, 0.1f, -6.2f}, {0, 0, -1}), "far");
    // Inside a sphere, too.
    auto& ball = world.CreateObject("ball");
    ball.GetTransform().SetPosition({0, 0, 1});
    ball.AddComponent<eng::SphereCollider>(0.5f, glm::vec3(0), true);
    EXPECT_STREQ(FirstHit({0, 0, 1.2f}, {0, 0, -1}), "near");
    // An origin on a face, heading in, enters there at distance 0; heading out it misses.
    ASSERT_TRUE(eng::Physics::Raycast({0, 0, -2.5f}, {0, 0, -1}, hit));
    EXPECT_EQ(hit.collider, nearBox->GetComponent<eng::Collider>());
    EXPECT_EQ(hit.distance, 0.0f);
    EXPECT_STREQ(FirstHit({0, 0, -2.5f}, {0, 0, 1}), "ball");
}

TEST_F(RaycastFixture, SeesAColliderMadeSinceTheLastStepWhereItStands) {
    // No physics step has run yet in this test, so the query has to take the box at its new
    // height, out of the ray's way.
    nearBox->GetTransform().SetPosition({0, 5, -3});
    EXPECT_STREQ(FirstHit({0, 0, 0}, {0, 0, -1}), "mid");
}

// Like contacts, rays see the volumes where the last physics step found them; what was switched
// off since is gone at once, and SyncTransforms brings the rest up to date.
TEST_F(RaycastFixture, SeesVolumesWhereTheLastStepFoundThem) {
    world.Physics().Step(0.02f);
    nearBox->GetTransform().SetPosition({0, 5, -3});
    EXPECT_STREQ(FirstHit({0, 0, 0}, {0, 0, -1}), "near");
    eng::Physics::SyncTransforms();
    EXPECT_STREQ(FirstHit({0, 0, 0}, {0, 0, -1}), "mid");
    midTrigger->SetActive(false);
    EXPECT_STREQ(FirstHit({0, 0, 0}, {0, 0, -1}), "far");
}

TEST_F(RaycastFixture, DiagonalRayAndDegenerateDirection) {
    eng::RaycastHit hit;
    // The ray reaches the box's side at x -0.5 after 2.5 units, having drifted just 0.0025 in z,
    // well inside the box's half size of 0.5.
    ASSERT_TRUE(eng::Physics::Raycast({-3, 0, -3}, {1, 0, 0.001f}, hit));
    EXPECT_EQ(hit.collider, nearBox->GetComponent<eng::Collider>());
    EXPECT_NEAR(hit.distance, 2.5f, 1e-4);
    EXPECT_FALSE(eng::Physics::Raycast({0, 0, 0}, {0, 0, 0}, hit));
}

TEST_F(RaycastFixture, SphereIsHitOnItsSurface) {
    auto& ball = world.CreateObject("ball");
    ball.GetTransform().SetPosition({0, 0, -1.5f});
    // The largest scale by magnitude, 2, turns radius 0.5 into 1. With the centre at z -1.5 the
    // surface is met at -0.5, half a unit from the origin.
    ball.GetTransform().SetLocalScale({0.5f, -2, 1});
    ball.AddComponent<eng::SphereCollider>(0.5f, glm::vec3(0), true);
    eng::RaycastHit hit;
    ASSERT_TRUE(eng::Physics::Raycast({0, 0, 0}, {0, 0, -1}, hit));
    EXPECT_EQ(hit.collider, ball.GetComponent<eng::Collider>());
    EXPECT_NEAR(hit.distance, 0.5f, 1e-5);
    // Grazing past the sphere's box corner misses the sphere itself.
    EXPECT_STREQ(FirstHit({0.9f, 0.9f, 0}, {0, 0, -1}), "none");
}

struct BoundsCase {
    const char* name;
    glm::vec3 eulerDegrees;
    glm::vec3 scale;
    glm::vec3 expectedHalf;
};
// gtest finds this overload by argument type and prints the case name in its messages instead of
// raw bytes.
void PrintTo(const BoundsCase& c, std::ostream* os) { *os << c.name; }

class BoxBounds : public ::testing::TestWithParam<BoundsCase> {};

TEST_P(BoxBounds, AreTheBoxAroundTheTurnedCorners) {
    eng::World world(eng::Services::MakeHeadless());
    auto& root = world.CreateObject("root");
    root.GetTransform().SetPosition({1, 2, 3});
    root.GetTransform().SetLocalEulerAngles(GetParam().eulerDegrees);
    root.GetTransform().SetLocalScale(GetParam().scale);
    auto& box = root.AddComponent<eng::BoxCollider>(glm::vec3(2, 1, 1), glm::vec3(0.5f, 0, 0));
    const eng::Aabb b = box.WorldBounds();
    const glm::vec3 centre = root.GetTransform().TransformPoint({0.5f, 0, 0});
    // Half the box's size is (1, 0.5, 0.5). Turned 45 degrees about y, x and z each reach (1 +
    // 0.5) * cos 45 = 0.75 * sqrt(2), about 1.06, while y keeps 0.5.
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(b.min[axis], centre[axis] - GetParam().expectedHalf[axis], 1e-5) << axis;
        EXPECT_NEAR(b.max[axis], centre[axis] + GetParam().expectedHalf[axis], 1e-5) << axis;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Physics, BoxBounds,
    ::testing::Values(BoundsCase{"plain", {0, 0, 0}, {1, 1, 1}, {1, 0.5f, 0.5f}},
                      BoundsCase{"scaled", {0, 0, 0}, {2, 3, -1}, {2, 1.5f, 0.5f}},
                      BoundsCase{"quarter_turn", {0, 90, 0}, {1, 1, 1}, {0.5f, 0.5f, 1}},
                      BoundsCase{"eighth_turn", {0, 45, 0}, {1, 1, 1},
                                 {0.75f * std::sqrt(2.0f), 0.5f, 0.75f * std::sqrt(2.0f)}}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(SphereBounds, RadiusFollowsTheLargestScaleAxis) {
    eng::World world(eng::Services::MakeHeadless());
    auto& parent = world.CreateObject("parent");
    parent.GetTransform().SetLocalScale({1, -3, 1});
    auto& child = world.CreateObject("child", &parent.GetTransform());
    child.GetTransform().SetLocalPosition({0, 1, 0});
    // The parent's scale applies to the child's offset and the sphere's centre alike: (1 + 1) * -3
    // = -6. The radius takes the magnitude, 0.5 * 3 = 1.5, on x as well as y.
    auto& sphere = child.AddComponent<eng::SphereCollider>(0.5f, glm::vec3(0, 1, 0));
    const eng::Aabb b = sphere.WorldBounds();
    EXPECT_NEAR(b.min.y, -6 - 1.5f, 1e-5);
    EXPECT_NEAR(b.max.y, -6 + 1.5f, 1e-5);
    EXPECT_NEAR(b.max.x, 1.5f, 1e-5);
}

} // namespace
