/*
 * Checks the camera maths and the rig that applies it. The free functions come first with plain
 * vectors: the view matrix, the easing step and the shake noise. The fixture then builds virtual
 * cameras in a test world and compares the rig's pose with DesiredPose, the pose without easing or
 * shake. Tests that drive a rig keep one across their Advance calls, because its pose depends on
 * the calls before.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "media/CameraRig.h"
#include "platform/core/World.h"
#include "platform/testing/TestWorld.h"

namespace {

using frontend::CameraRig;

// The w of 1 makes the matrix's translation count, so the result is a position relative to the
// eye.
glm::vec3 ToView(glm::vec3 eye, glm::vec3 target, glm::vec3 world) {
    return glm::vec3(frontend::MirroredLookAt(eye, target) * glm::vec4(world, 1));
}

TEST(MirroredLookAt, KeepsTheGamesLeftHandedSidesOnScreen) {
    // Looking along +x the game's right is world -z; looking along +z it is world +x.
    struct Case {
        glm::vec3 eye, target, right;
    };
    const Case cases[] = {
        {{-6, 4, 0}, {6, 0.5f, 0}, {0, 0, -1}},
        {{0, 2, -5}, {0, 2, 5}, {1, 0, 0}},
        {{5, 3, 0}, {-5, 3, 0}, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        const glm::vec3 ahead = c.eye + glm::normalize(c.target - c.eye) * 10.0f;
        const glm::vec3 centre = ToView(c.eye, c.target, ahead);
        EXPECT_LT(centre.z, 0) << "in front of the camera";
        EXPECT_NEAR(centre.x, 0, 1e-4f);
        EXPECT_GT(ToView(c.eye, c.target, ahead + c.right).x, centre.x + 0.5f) << "right stays right";
        // The first case looks down: its direction (12, -3.5, 0) is 12.5 long, so one unit up in
        // the world is only 12 / 12.5 = 0.96 up in the view. The margin of 0.5 leaves room for
        // that.
        EXPECT_GT(ToView(c.eye, c.target, ahead + glm::vec3(0, 1, 0)).y, centre.y + 0.5f) << "up stays up";
    }
}

TEST(MirroredLookAt, LookingStraightDownStaysFinite) {
    // Here the line of sight is parallel to world up, so their cross product is zero and
    // normalizing it would give NaN.
    const glm::mat4 v = frontend::MirroredLookAt({0, 10, 0}, {0, 0, 0});
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) EXPECT_TRUE(std::isfinite(v[c][r]));
}

TEST(SmoothToward, EasesByDampingAndSnapsWithoutIt) {
    const glm::vec3 from{0}, goal{10, 0, 0};
    // With damping 0 the goal comes back at once, so the comparison is exact.
    EXPECT_EQ(frontend::SmoothToward(from, goal, 0, 0.016f), goal);
    const glm::vec3 step = frontend::SmoothToward(from, goal, 8, 1.0f / 60);
    // The distance left shrinks by exp(-damping * dt): exp(-8 / 60) is about 0.875, so one frame
    // covers about 1.25 of the 10 units.
    EXPECT_NEAR(step.x, 10 * (1 - std::exp(-8.0f / 60)), 1e-4f);
    // Two half frames land where one whole frame does: smoothing does not depend on frame rate.
    const glm::vec3 halves = frontend::SmoothToward(frontend::SmoothToward(from, goal, 8, 0.5f / 60), goal, 8, 0.5f / 60);
    EXPECT_NEAR(halves.x, step.x, 1e-4f);
}

TEST(ShakeNoise, IsSmoothBoundedAndMoving) {
    float largestJump = 0, spread = 0;
    glm::vec3 previous = frontend::ShakeNoise(0);
    for (int i = 1; i <= 4000; ++i) {
        const glm::vec3 n = frontend::ShakeNoise(i * 0.001);
        for (int k = 0; k < 3; ++k) {
            EXPECT_LE(std::abs(n[k]), 1.0f);
            largestJump = std::max(largestJump, std::abs(n[k] - previous[k]));
        }
        // Measured from the sample at time 0: a constant noise would pass the bound and the jump
        // check, and this is what shows it moving.
        spread = std::max(spread, glm::length(n - frontend::ShakeNoise(0)));
        previous = n;
    }
    EXPECT_LT(largestJump, 0.02f) << "no jumps between close times";
    EXPECT_GT(spread, 0.3f) << "it does move";
    EXPECT_NE(frontend::ShakeNoise(2.5).x, frontend::ShakeNoise(2.5).y) << "axes differ";
}

class CameraRigTest : public testing::Test {
protected:
    eng::TestWorld _test;
    eng::World& World() { return _test.GetWorld(); }
    eng::GameObject& Hero() {
        eng::GameObject& hero = World().CreateObject("Hero");
        hero.GetTransform().SetPosition({0, 0.5f, 2});
        return hero;
    }
    // One object serves as both follow and look-at target; null leaves the camera with neither.
    eng::VirtualCamera& Camera(const char* name, int priority, eng::GameObject* target) {
        auto& cam = World().CreateObject(name).AddComponent<eng::VirtualCamera>();
        cam.priority = priority;
        cam.follow = target;
        cam.lookAt = target;
        return cam;
    }
};

TEST_F(CameraRigTest, FollowsAndLooksAtItsTargetWithOffsets) {
    eng::GameObject& hero = Hero();
    eng::VirtualCamera& cam = Camera("Cam", 10, &hero);
    const frontend::CameraPose pose = frontend::DesiredPose(cam);
    EXPECT_EQ(pose.eye, glm::vec3(0, 0.5f, 2) + cam.followOffset);
    EXPECT_EQ(pose.target, glm::vec3(0, 0.5f, 2) + cam.lookOffset);
}

TEST_F(CameraRigTest, WithoutTargetsUsesItsOwnPlaceAndHeading) {
    eng::VirtualCamera& cam = Camera("Cam", 10, nullptr);
    cam.GetTransform().SetPosition({1, 2, 3});
    cam.GetTransform().SetEulerAngles({0, 90, 0});
    const frontend::CameraPose pose = frontend::DesiredPose(cam);
    EXPECT_EQ(pose.eye, glm::vec3(1, 2, 3));
    // The target lies one forward vector ahead of the eye, so the difference must equal Forward()
    // in length as well as direction.
    const glm::vec3 heading = pose.target - pose.eye;
    EXPECT_NEAR(glm::length(heading - cam.GetTransform().Forward()), 0, 1e-5f);
}

TEST_F(CameraRigTest, DrawsWithTheLiveCameraOfHighestPriority) {
    eng::GameObject& hero = Hero();
    eng::VirtualCamera& low = Camera("Low", 5, &hero);
    eng::VirtualCamera& high = Camera("High", 20, &hero);
    EXPECT_EQ(CameraRig::ActiveCamera(World()), &high);
    // A camera drops out when its object is inactive or its component is disabled. With none left
    // the answer is null, not the last one used.
    high.GetGameObject().SetActive(false);
    EXPECT_EQ(CameraRig::ActiveCamera(World()), &low);
    low.SetEnabled(false);
    EXPECT_EQ(CameraRig::ActiveCamera(World()), nullptr);
}

TEST_F(CameraRigTest, SnapsFirstThenLagsBehindAMovingTarget) {
    eng::GameObject& hero = Hero();
    eng::VirtualCamera& cam = Camera("Cam", 10, &hero);
    CameraRig rig;
    // The first Advance has no earlier pose to ease from, so it must land exactly on the goal.
    rig.Advance(&cam, 1.0f / 60, 0);
    EXPECT_EQ(rig.Pose().eye, frontend::DesiredPose(cam).eye);
    hero.GetTransform().SetPosition({0, 0.5f, -2}); // a lane change
    rig.Advance(&cam, 1.0f / 60, 0);
    const float z = rig.Pose().eye.z;
    EXPECT_LT(z, 2);
    EXPECT_GT(z, -2) << "eases, does not jump";
    // 240 frames are 4 s, enough to close the gap of 4 units between the lanes to within 0.001.
    for (int i = 0; i < 240; ++i) rig.Advance(&cam, 1.0f / 60, 0);
    EXPECT_NEAR(rig.Pose().eye.z, -2, 1e-3f);
}

TEST_F(CameraRigTest, NoiseShakesOnlyWhileItsGainIsOn) {
    eng::GameObject& hero = Hero();
    eng::VirtualCamera& cam = Camera("Cam", 10, &hero);
    // Without easing the eye sits on its goal, so the whole distance from rest is shake.
    cam.damping = 0;
    CameraRig rig;
    const glm::vec3 rest = frontend::DesiredPose(cam).eye;
    float largest = 0;
    cam.noise = {1, 1};
    for (int i = 0; i < 120; ++i) {
        rig.Advance(&cam, 1.0f / 60, i / 60.0);
        const float offset = glm::length(rig.Pose().eye - rest);
        // Each axis is bounded by SHAKE_POSITION, so the farthest corner is sqrt(3), about 1.73,
        // times that away.
        EXPECT_LE(offset, CameraRig::SHAKE_POSITION * std::sqrt(3.0f) + 1e-5f);
        largest = std::max(largest, offset);
    }
    EXPECT_GT(largest, CameraRig::SHAKE_POSITION * 0.2f);
    cam.noise = {0, 0};
    rig.Advance(&cam, 1.0f / 60, 2.0);
    EXPECT_EQ(rig.Pose().eye, rest);
}

} // namespace
