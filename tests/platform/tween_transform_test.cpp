/*
 * Checks tweens that move, scale, turn, punch and jump a transform, and what becomes of them when
 * their object goes away. Each test creates objects in the headless world, starts tweens on their
 * transforms and compares the transform partway and at the end. Endings are often compared
 * exactly, while points along the way get a tolerance. Tests that destroy objects run whole
 * frames, because the destruction takes effect at the end of a frame; the others step the engine
 * directly. Rotations are compared through ExpectSameRotation.
 */
#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "support/case_names.h"
#include "platform/core/GameObject.h"
#include "tween_test_world.h"

namespace {

using eng::Ease;
using eng::RotateMode;
using eng::Tween;
using eng::TweenUpdate;
namespace Tweens = eng::Tweens;

using TransformTweens = TweenWorld;

// Same rotation, whichever sign the quaternion carries.
void ExpectSameRotation(glm::quat actual, glm::quat expected) {
    // A quaternion and its negative turn alike, so the dot product may be 1 or -1. It equals the
    // cosine of half the angle between the two, so a tolerance of 1e-4 lets about 1.6 degrees
    // through.
    EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1, 1e-4f) << "yaw " << eng::EulerFromQuat(actual).y;
}

TEST_F(TransformTweens, AxisMoveChangesOnlyItsAxisOnPhysicsSteps) {
    eng::Transform& t = world.CreateObject("hero").GetTransform();
    t.SetLocalPosition({0, 1, 0});
    Tweens::LocalMoveX(t, 2, 0.3f).SetEase(Ease::Linear).SetUpdate(TweenUpdate::Fixed);
    Advance(0.1f, 1, TweenUpdate::Fixed);
    t.SetLocalPosition({t.LocalPosition().x, 3, 4}); // somebody else moves y and z meanwhile
    // At two thirds of the way x is 2 * 2 / 3 = 4 / 3. The y and z set from outside stay, because
    // the tween writes x alone.
    Advance(0.1f, 1, TweenUpdate::Fixed);
    EXPECT_NEAR(t.LocalPosition().x, 4.0f / 3, 1e-5f);
    EXPECT_EQ(t.LocalPosition().y, 3);
    EXPECT_EQ(t.LocalPosition().z, 4);
    // One step more than the 0.3 s needs, so the end does not hang on how the steps of 0.1 add up.
    Advance(0.1f, 2, TweenUpdate::Fixed);
    EXPECT_EQ(t.LocalPosition(), glm::vec3(2, 3, 4));
}

// The target is a world point: with the parent at x = 10, world 12 has to become local 2.
TEST_F(TransformTweens, WorldMoveAccountsForTheParent) {
    eng::GameObject& parent = world.CreateObject("parent");
    parent.GetTransform().SetPosition({10, 0, 0});
    eng::Transform& child = world.CreateObject("child", &parent.GetTransform()).GetTransform();
    Tweens::Move(child, {12, 1, 0}, 0.5f);
    Advance(0.25f, 2);
    EXPECT_NEAR(glm::distance(child.LocalPosition(), glm::vec3(2, 1, 0)), 0, 1e-5f);
}

TEST_F(TransformTweens, DestroyingTheTargetKillsItsTweensAndRunsOnKill) {
    eng::GameObject& obj = world.CreateObject("car");
    eng::GameObject& other = world.CreateObject("other");
    int kills = 0;
    float linked = 0;
    Tween move = Tweens::Move(obj.GetTransform(), {5, 0, 0}, 2).OnKill([&] { ++kills; });
    // This tween writes a plain float and has no transform of its own; SetLink is what ties its
    // life to the object.
    Tween value = Tweens::FloatRef(linked, 1, 2).SetLink(obj).OnKill([&] { ++kills; });
    Tween hop = Tweens::LocalJump(obj.GetTransform(), {2, 0, 0}, 1, 1, 2).OnKill([&] { ++kills; });
    Tween survivor = Tweens::Scale(other.GetTransform(), 2, 2);
    Frames(2);
    world.Destroy(obj);
    Frames(2); // gone at the end of the first frame, noticed on the next update
    EXPECT_EQ(kills, 3);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(value.IsActive());
    EXPECT_FALSE(hop.IsActive());
    EXPECT_TRUE(survivor.IsActive());
    // The kill must neither complete onto the destroyed transform nor run OnKill again, so the
    // count stays 3.
    move.Kill(true); // harmless on a dead target
    Frames(5);
    EXPECT_EQ(kills, 3);
}

TEST_F(TransformTweens, ScaleToZeroThenDestroyFromOnComplete) {
    eng::GameObject& barrier = world.CreateObject("barrier");
    Tweens::Scale(barrier.GetTransform(), glm::vec3(0), 0.12f).OnComplete([&] { world.Destroy(barrier); });
    // Six frames are 0.1 s of the 0.12, where OutQuad leaves a scale of about 0.03. The object
    // still exists, so its transform may be read here; after the next three frames the reference
    // is dead.
    Frames(6);
    ASSERT_NE(world.Find("barrier"), nullptr);
    EXPECT_LT(barrier.GetTransform().LocalScale().x, 0.2f);
    Frames(3);
    EXPECT_EQ(world.Find("barrier"), nullptr);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TransformTweens, KillByObjectTakesEveryTweenOnItAndOptionallyCompletes) {
    eng::GameObject& obj = world.CreateObject("label");
    eng::GameObject& other = world.CreateObject("other");
    float linked = 0;
    Tweens::Scale(obj.GetTransform(), 3, 1);
    Tweens::LocalMove(obj.GetTransform(), {0, 4, 0}, 1);
    Tweens::FloatRef(linked, 1, 1).SetLink(obj);
    Tween elsewhere = Tweens::Scale(other.GetTransform(), 2, 1);
    Advance(0.25f);
    // Kill returns how many tweens it took: the two on the transform and the linked one.
    // Completing them puts all three values at their ends.
    EXPECT_EQ(Tweens::Kill(obj, true), 3);
    EXPECT_EQ(obj.GetTransform().LocalScale(), glm::vec3(3));
    EXPECT_EQ(obj.GetTransform().LocalPosition(), glm::vec3(0, 4, 0));
    EXPECT_EQ(linked, 1);
    EXPECT_TRUE(elsewhere.IsActive());
    // Nothing is left on the object, so a second call counts 0.
    EXPECT_EQ(Tweens::Kill(obj), 0);
}

// Elasticity decides whether the swing goes below the starting scale: at 1 it does, at 0 it stays
// on the side of the punch.
struct PunchCase {
    float elasticity;
    bool swingsBackPastTheStart;
};
void PrintTo(const PunchCase& c, std::ostream* os) { *os << "elasticity " << c.elasticity; }

class PunchScale : public TweenWorld, public ::testing::WithParamInterface<PunchCase> {};

TEST_P(PunchScale, OvershootsThenEndsExactlyAtTheStart) {
    eng::Transform& label = world.CreateObject("coins").GetTransform();
    label.SetLocalScale(glm::vec3(1.5f));
    Tweens::PunchScale(label, glm::vec3(0.4f), 0.1f, 10, GetParam().elasticity);
    // Both begin beyond what the scale is expected to reach, so the first sample replaces them.
    float highest = 0;
    float lowest = 10;
    // Steps of 2.5 ms are small enough to catch the peaks between the swings, and 44 of them make
    // 0.11 s, just past the end at 0.1.
    for (int i = 0; i < 44; ++i) {
        Advance(0.0025f);
        highest = std::max(highest, label.LocalScale().x);
        lowest = std::min(lowest, label.LocalScale().x);
    }
    // The peak has to lie between half and the full strength of 0.4 above the start.
    EXPECT_GT(highest, 1.5f + 0.2f);
    EXPECT_LE(highest, 1.5f + 0.4f);
    if (GetParam().swingsBackPastTheStart) EXPECT_LT(lowest, 1.5f - 0.02f);
    else EXPECT_GE(lowest, 1.5f);
    // The end is compared exactly: the least remainder would add up over repeated punches.
    EXPECT_EQ(label.LocalScale(), glm::vec3(1.5f));
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Tweens, PunchScale, ::testing::Values(PunchCase{1, true}, PunchCase{0, false}), casenames::ByPrint());

TEST_F(TransformTweens, RestartingARunningPunchDoesNotStackOnTheSwollenScale) {
    eng::Transform& label = world.CreateObject("coins").GetTransform();
    Tween punch = Tweens::PunchScale(label, glm::vec3(0.4f), 0.1f, 10, 1);
    Advance(0.02f);
    // Makes sure the scale really is swollen before the restart, or the test would prove nothing.
    ASSERT_GT(label.LocalScale().x, 1.1f);
    // Restart puts back the captured scale of 1. A start captured afresh would take more than 1.1
    // as the new base, and the label would stay too large.
    punch.Restart(); // a second coin 20 ms later
    EXPECT_EQ(label.LocalScale(), glm::vec3(1));
    Advance(0.02f, 10);
    EXPECT_EQ(label.LocalScale(), glm::vec3(1));
}

TEST_F(TransformTweens, PunchPositionReturnsToItsStart) {
    eng::Transform& t = world.CreateObject("cam").GetTransform();
    t.SetLocalPosition({1, 2, 3});
    Tweens::PunchPosition(t, {0, 1, 0}, 0.5f, 10, 0.5f);
    // A fifth of the way in, the object must be off its place; the five further steps reach 0.6 s,
    // past the end.
    Advance(0.1f);
    EXPECT_NE(t.LocalPosition(), glm::vec3(1, 2, 3));
    Advance(0.1f, 5);
    EXPECT_EQ(t.LocalPosition(), glm::vec3(1, 2, 3));
}

TEST_F(TransformTweens, LocalJumpArcsToItsHeightAndLandsExactly) {
    eng::Transform& body = world.CreateObject("body").GetTransform();
    body.SetLocalPosition({0, 0.25f, 0});
    // With linear ease, time equals progress. A single hop spends half of it rising, so at 0.25 s
    // the rise is half done and OutQuad gives 0.75 of the height: 0.25 + 0.5 * 0.75 = 0.625.
    Tweens::LocalJump(body, {2, 0.25f, 0}, 0.5f, 1, 1).SetEase(Ease::Linear);
    Advance(0.25f);
    EXPECT_NEAR(body.LocalPosition().y, 0.25f + 0.5f * 0.75f, 1e-5f); // rising, OutQuad
    Advance(0.25f);
    EXPECT_NEAR(body.LocalPosition().x, 1, 1e-5f);
    EXPECT_NEAR(body.LocalPosition().y, 0.75f, 1e-5f); // the top of the hop
    Advance(0.25f);
    EXPECT_NEAR(body.LocalPosition().y, 0.25f + 0.5f * 0.75f, 1e-5f); // falling, InQuad
    Advance(0.25f);
    EXPECT_EQ(body.LocalPosition(), glm::vec3(2, 0.25f, 0));
}

TEST_F(TransformTweens, JumpMakesExactlyItsHopsAndEasesTheWholeJumpByDefault) {
    eng::Transform& body = world.CreateObject("body").GetTransform();
    // No ease is set, so OutQuad applies to the whole jump, not to each hop. The hops are added on
    // top of the straight line from (0, 0, 0) to (0, 1, 4).
    Tweens::LocalJump(body, {0, 1, 4}, 1, 2, 1);
    // OutQuad progress 0.25 (first hop's top) is reached at t = 1 - sqrt(0.75)
    const float firstTop = 1 - std::sqrt(0.75f);
    Advance(firstTop);
    // At a quarter of the progress z is 4 * 0.25 = 1, and y is 0.25 from the line plus the full
    // hop height of 1.
    EXPECT_NEAR(body.LocalPosition().z, 1, 1e-4f);
    EXPECT_NEAR(body.LocalPosition().y, 0.25f + 1, 1e-4f);
    Advance(1 - std::sqrt(0.5f) - firstTop); // progress 0.5: between the hops, on the line
    EXPECT_NEAR(body.LocalPosition().y, 0.5f, 1e-4f);
    Advance(1);
    EXPECT_EQ(body.LocalPosition(), glm::vec3(0, 1, 4));
}

TEST_F(TransformTweens, WorldJumpLandsOnTheWorldPoint) {
    eng::GameObject& parent = world.CreateObject("pivot");
    parent.GetTransform().SetPosition({0, 1, 0});
    eng::Transform& body = world.CreateObject("body", &parent.GetTransform()).GetTransform();
    Tweens::Jump(body, {3, 1, 0}, 2, 3, 0.3f).SetUpdate(TweenUpdate::Fixed);
    // Sixteen steps of 0.02 s make 0.32, just beyond the 0.3 s of the jump.
    Advance(0.02f, 16, TweenUpdate::Fixed);
    // Compared in world space, so the parent's offset of 1 in y must not be added to the landing
    // point.
    EXPECT_NEAR(glm::distance(body.Position(), glm::vec3(3, 1, 0)), 0, 1e-5f);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// The halfway yaw is what tells the modes apart, since both end on the same rotation.
struct RotateCase {
    RotateMode mode;
    float toYaw;
    float expectedYawAtHalf;
};
void PrintTo(const RotateCase& c, std::ostream* os) {
    *os << (c.mode == RotateMode::Fast ? "fast" : "beyond 360") << " to " << c.toYaw;
}

class RotateModes : public TweenWorld, public ::testing::WithParamInterface<RotateCase> {};

TEST_P(RotateModes, TakeTheirPath) {
    eng::Transform& t = world.CreateObject("pickup").GetTransform();
    Tweens::LocalRotate(t, {0, GetParam().toYaw, 0}, 1, GetParam().mode).SetEase(Ease::Linear);
    Advance(0.5f);
    ExpectSameRotation(t.LocalRotation(), eng::QuatFromEuler({0, GetParam().expectedYawAtHalf, 0}));
    Advance(0.5f);
    ExpectSameRotation(t.LocalRotation(), eng::QuatFromEuler({0, GetParam().toYaw, 0}));
}

// Fast takes the shorter way: 270 is the same as -90, so halfway is -45. FastBeyond360 turns
// through the angle as given: 135 on the way to 270, 180 on the way to 360, and for 720 a full
// turn at half time, which looks like 0.
INSTANTIATE_TEST_SUITE_P(Tweens, RotateModes,
                         ::testing::Values(RotateCase{RotateMode::Fast, 270, -45}, RotateCase{RotateMode::Fast, 90, 45},
                                           RotateCase{RotateMode::FastBeyond360, 270, 135},
                                           RotateCase{RotateMode::FastBeyond360, 360, 180},
                                           RotateCase{RotateMode::FastBeyond360, 720, 0}), casenames::ByPrint());

// Start and end are the same rotation, so blending between the two would not move at all. Each
// eighth of a second must add 45 degrees, and ten steps reach 450, going across the seam into the
// second loop.
TEST_F(TransformTweens, BeyondThreeSixtyLoopsAFullTurnThroughEveryAngle) {
    eng::Transform& t = world.CreateObject("background").GetTransform();
    Tweens::LocalRotate(t, {0, 0, 360}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear).SetLoops(-1);
    for (int i = 1; i <= 10; ++i) {
        Advance(0.125f);
        ExpectSameRotation(t.LocalRotation(), eng::QuatFromEuler({0, 0, 45.0f * static_cast<float>(i)}));
    }
}

TEST_F(TransformTweens, ATiltAndItsDelayedReturnCaptureTheirStartsInTurn) {
    eng::Transform& pivot = world.CreateObject("pivot").GetTransform();
    Tweens::LocalRotate(pivot, {0, 30, 0}, 0.2f);
    // Its start has to be taken after the delay, when the tilt has arrived at 30 degrees. Taken at
    // creation it would be 0, and the return would have nothing to turn back from.
    Tween back = Tweens::LocalRotate(pivot, {0, 0, 0}, 0.2f).SetDelay(0.2f);
    Advance(0.1f, 2);
    ExpectSameRotation(pivot.LocalRotation(), eng::QuatFromEuler({0, 30, 0}));
    Advance(0.1f, 2);
    ExpectSameRotation(pivot.LocalRotation(), eng::QuatFromEuler({0, 0, 0}));
    EXPECT_FALSE(back.IsActive());
}

TEST_F(TransformTweens, AHalfTurnEasesOutQuadAndEndsOnTheTarget) {
    eng::Transform& car = world.CreateObject("car").GetTransform();
    car.SetLocalEulerAngles({0, 20, 0});
    // Kept to measure the turn by the dot product with it. That product is capped at 1 below, as
    // rounding could lift it slightly above and acos would then return NaN.
    const glm::quat start = car.LocalRotation();
    Tweens::LocalRotate(car, {0, 200, 0}, 0.5f).SetEase(Ease::OutQuad);
    Advance(0.25f);
    // 180 degrees either way round; OutQuad at half time has covered three quarters of it
    const float turned = glm::degrees(2 * std::acos(std::min(1.0f, std::abs(glm::dot(start, car.LocalRotation())))));
    // Three quarters of the 180 degrees between yaw 20 and yaw 200.
    EXPECT_NEAR(turned, 135, 0.05f);
    Advance(0.25f);
    ExpectSameRotation(car.LocalRotation(), eng::QuatFromEuler({0, 200, 0}));
}

TEST_F(TransformTweens, LookAtTurnsTheForwardAxisToTheTarget) {
    eng::Transform& gun = world.CreateObject("gun").GetTransform();
    gun.SetPosition({1, 0, 0});
    // The point lies straight behind the gun, at the same x and on the negative z side, so this is
    // a half turn from forward +z to -z.
    Tweens::LookAt(gun, {1, 0, -5}, 0.5f);
    Advance(0.25f);
    // Partway through, the gun must already have left its first direction; which side it turns to
    // is left open.
    EXPECT_GT(glm::length(gun.Forward() - glm::vec3(0, 0, 1)), 0.1f);
    Advance(0.25f);
    EXPECT_NEAR(glm::distance(gun.Forward(), glm::vec3(0, 0, -1)), 0, 1e-4f);
}

} // namespace
