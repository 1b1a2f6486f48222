#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/case_names.h"
#include "common/PoseAnimator.h"
#include "common/PoseClip.h"
#include "content/Templates.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/Crc32.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/testing/TestWorld.h"

namespace {


const glm::vec3 FORWARD{0, 0, 1};
const glm::vec3 BACK{0, 0, -1};
const glm::vec3 UP{0, 1, 0};
const glm::vec3 DOWN{0, -1, 0};

const PoseClipSet& HeroPoses() { return *content::Library::Get().HeroPoses(); }

const PoseClip& HeroClip(std::string_view state) {
    const PoseClip* clip = HeroPoses().Find(eng::Animator::StringToHash(state));
    if (!clip) throw std::runtime_error("no clip for " + std::string(state));
    return *clip;
}

Pose Sampled(std::string_view state, float normalizedTime) {
    Pose p;
    HeroClip(state).Sample(normalizedTime, p);
    return p;
}

// Where a limb points in the figure's space: the torso and head upwards from their joint, arms and
// legs down to the hand or foot. Everything but the torso hangs from it.
glm::vec3 Direction(const Pose& p, Limb limb) {
    if (limb == Limb::Torso) return p[Limb::Torso] * UP;
    const glm::vec3 along = limb == Limb::Head ? UP : DOWN;
    return p[Limb::Torso] * (p[limb] * along);
}

float AngleDegrees(glm::quat a, glm::quat b) { return glm::degrees(2 * std::acos(std::min(1.0f, std::fabs(glm::dot(a, b))))); }

TEST(HeroPoses, EveryStateOfTheControllerHasAClipThatLoopsAsTheStateDoes) {
    const eng::AnimatorLayer& layer = content::Library::Get().HeroController()->Layer(0);
    ASSERT_GE(layer.StateCount(), 7);
    for (int i = 0; i < layer.StateCount(); ++i) {
        const eng::AnimatorState& state = layer.State(i);
        const PoseClip* clip = HeroPoses().Find(state.hash);
        ASSERT_NE(clip, nullptr) << state.name;
        EXPECT_EQ(clip->Loop(), state.loop) << state.name;
    }
}

struct LimbCase {
    const char* state;
    float time;
    Limb limb;
    glm::vec3 towards;
    float minDot; // cosine of the widest angle the limb may be off its expected direction
};

void PrintTo(const LimbCase& c, std::ostream* os) {
    *os << c.state << " limb " << static_cast<int>(c.limb) << " at " << c.time;
}

class HeroPoseAt : public ::testing::TestWithParam<LimbCase> {};

TEST_P(HeroPoseAt, PointsTheLimbWhereTheMoveNeedsIt) {
    const LimbCase& c = GetParam();
    const glm::vec3 d = Direction(Sampled(c.state, c.time), c.limb);
    EXPECT_GE(glm::dot(d, c.towards), c.minDot) << c.state << " at " << c.time << ": (" << d.x << ", " << d.y << ", " << d.z << ")";
}

const std::string HOP(eng::LANE_HOP_STATE_NAME);

INSTANTIATE_TEST_SUITE_P(
    States, HeroPoseAt,
    ::testing::Values(
        // A stride: the left foot ahead with the right hand, then the other way round.
        LimbCase{"Run", 0, Limb::LegL, FORWARD, 0.4f}, LimbCase{"Run", 0, Limb::LegR, BACK, 0.35f},
        LimbCase{"Run", 0, Limb::ArmL, BACK, 0.4f}, LimbCase{"Run", 0, Limb::ArmR, FORWARD, 0.55f},
        LimbCase{"Run", 0.5f, Limb::LegL, BACK, 0.35f}, LimbCase{"Run", 0.5f, Limb::ArmL, FORWARD, 0.55f},
        LimbCase{"Run", 2.5f, Limb::LegR, FORWARD, 0.4f}, // the cycle goes on past its first loop
        LimbCase{"Run", 0.3f, Limb::Torso, UP, 0.97f},
        LimbCase{HOP.c_str(), 0.45f, Limb::LegL, FORWARD, 0.45f},
        // Knees up and hands overhead at the top of a jump.
        LimbCase{"JumpUp", 0.35f, Limb::LegL, FORWARD, 0.85f}, LimbCase{"JumpUp", 0.35f, Limb::LegR, FORWARD, 0.7f},
        LimbCase{"JumpUp", 0.35f, Limb::ArmL, UP, 0.7f}, LimbCase{"JumpUp", 0.35f, Limb::ArmR, UP, 0.7f},
        LimbCase{"Slide", 0.5f, Limb::Torso, BACK, 0.8f}, LimbCase{"Slide", 0.5f, Limb::LegL, FORWARD, 0.95f},
        LimbCase{"Slide", 0.5f, Limb::Head, UP, 0.6f}, // the head stays up to watch the road
        LimbCase{"SittingSlide", 0.5f, Limb::Torso, UP, 0.95f}, LimbCase{"SittingSlide", 0.5f, Limb::LegR, FORWARD, 0.95f},
        // Flat on the back, and still so long after the clip is over.
        LimbCase{"Death", 1, Limb::Torso, BACK, 0.98f}, LimbCase{"Death", 4, Limb::Torso, BACK, 0.98f},
        LimbCase{"Death", 4, Limb::LegL, FORWARD, 0.95f},
        LimbCase{"Idle", 0, Limb::ArmL, DOWN, 0.98f}, LimbCase{"Idle", 0.5f, Limb::ArmR, DOWN, 0.98f},
        LimbCase{"Idle", 0.5f, Limb::LegL, DOWN, 0.999f}), casenames::ByPrint());

TEST(HeroPoses, RunArmsSwingAgainstEachOtherAndAgainstTheLegOnTheirSide) {
    int leaning = 0;
    for (float t = 0; t < 1; t += 0.05f) {
        const Pose p = Sampled("Run", t);
        const float armL = Direction(p, Limb::ArmL).z, armR = Direction(p, Limb::ArmR).z;
        const float legL = Direction(p, Limb::LegL).z;
        // Near the middle of a swing both limbs pass under the shoulder; the sign test needs a lean.
        if (std::fabs(armL - armR) < 0.2f) continue;
        ++leaning;
        EXPECT_LT((armL - Direction(p, Limb::Torso).z) * (armR - Direction(p, Limb::Torso).z), 0) << t;
        EXPECT_LT((armL - armR) * (legL - Direction(p, Limb::LegR).z), 0) << t;
    }
    // Most of the cycle has the arms apart; a clip that never swings them must not pass unchecked.
    EXPECT_GE(leaning, 10);
}

TEST(HeroPoses, LoopsWrapWithoutASeamAndTheRunBobsTwicePerCycle) {
    for (const char* state : {"Run", "Idle"})
        for (int limb = 0; limb < LIMB_COUNT; ++limb) {
            const Limb l = static_cast<Limb>(limb);
            EXPECT_LT(AngleDegrees(Sampled(state, 0.995f)[l], Sampled(state, 1.0f)[l]), 2.0f) << state << " limb " << limb;
        }
    const Pose stride = Sampled("Run", 0), passing = Sampled("Run", 0.25f), secondPassing = Sampled("Run", 0.75f);
    EXPECT_GT(passing.torsoHeight, stride.torsoHeight + 0.05f);
    EXPECT_GT(secondPassing.torsoHeight, stride.torsoHeight + 0.05f);
    EXPECT_LT(Sampled("Death", 3).torsoHeight, -0.4f);
    EXPECT_LT(Sampled("SittingSlide", 0.5f).torsoHeight, -0.2f);
}

TEST(PoseClip, EasesBetweenKeysHoldsOrWrapsAtTheEndsAndLeavesUnkeyedLimbsAtRest) {
    for (bool loop : {false, true}) {
        PoseClip clip("Test", loop);
        clip.Key(Limb::ArmL, 0.2f, {-40, 0, 0}).Key(Limb::ArmL, 0.6f, {40, 0, 0});
        clip.Key(Limb::Torso, 0, {0, 0, 0}, 0).Key(Limb::Torso, 1, {0, 0, 0}, 1);
        auto pitch = [&](float t) {
            Pose p;
            clip.Sample(t, p);
            return eng::EulerFromQuat(p[Limb::ArmL]).x;
        };
        auto normalizedPitch = [](float deg) { return deg > 180 ? deg - 360 : deg; };
        EXPECT_NEAR(normalizedPitch(pitch(0.4f)), 0, 0.01f) << loop;
        // Eased: a quarter of the way in covers less than a quarter of the swing.
        EXPECT_LT(normalizedPitch(pitch(0.3f)) + 40, 20) << loop;
        EXPECT_GT(normalizedPitch(pitch(0.3f)) + 40, 5) << loop;
        if (loop) {
            // From the last key the loop heads back for the first, through the clip's end.
            EXPECT_NEAR(normalizedPitch(pitch(0.9f)), 0, 0.01f);
            EXPECT_NEAR(normalizedPitch(pitch(1.4f)), normalizedPitch(pitch(0.4f)), 0.01f);
        } else {
            EXPECT_NEAR(normalizedPitch(pitch(0.9f)), 40, 0.01f);
            EXPECT_NEAR(normalizedPitch(pitch(5)), 40, 0.01f);
            EXPECT_NEAR(normalizedPitch(pitch(0.1f)), -40, 0.01f);
        }
        Pose p;
        clip.Sample(0.5f, p);
        EXPECT_NEAR(p.torsoHeight, 0.5f, 1e-4f);
        EXPECT_FLOAT_EQ(std::fabs(glm::dot(p[Limb::LegR], glm::quat(1, 0, 0, 0))), 1);
    }
    PoseClip bad("Bad", false);
    bad.Key(Limb::Head, 0.5f, glm::vec3(0));
    EXPECT_THROW(bad.Key(Limb::Head, 0.5f, glm::vec3(0)), std::logic_error);
}

// The first hero's body on its own, its animator driven directly.
struct HeroBody : ::testing::Test {
    eng::TestWorld tw;
    eng::GameObject* hero = nullptr;

    void SetUp() override {
        hero = &tw.GetWorld().Instantiate(content::Library::Get().Hero(0));
        tw.RunFrames(2);
    }
    eng::Animator& Animator() { return *hero->GetComponent<eng::Animator>(); }
    const PoseAnimator& Poser() { return *hero->GetComponent<PoseAnimator>(); }
    eng::Transform& Pivot(const char* path) { return *hero->GetTransform().Find(path); }
};

TEST_F(HeroBody, TheLimbObjectsTakeTheClipsPose) {
    Animator().SetBool("Idle", false); // else the body stands up again once the fall is over
    Animator().Play("Death");
    tw.RunSeconds(2);
    const Pose end = Sampled("Death", 5);
    EXPECT_LT(AngleDegrees(Pivot("Model/Torso").LocalRotation(), end[Limb::Torso]), 0.01f);
    EXPECT_LT(AngleDegrees(Pivot("Model/Torso/ArmL").LocalRotation(), end[Limb::ArmL]), 0.01f);
    EXPECT_LT(AngleDegrees(Pivot("Model/Torso/LegR").LocalRotation(), end[Limb::LegR]), 0.01f);
    EXPECT_LT(AngleDegrees(Pivot("Model/Torso/Head").LocalRotation(), end[Limb::Head]), 0.01f);
    EXPECT_LT(Pivot("Model/Torso").LocalPosition().y, 0.72f - 0.4f);
    // The hand lies near the road beside the body rather than up in the air.
    const glm::vec3 hand = Pivot("Model/Torso/ArmL").TransformPoint({0, -0.52f, 0}) - hero->GetTransform().Position();
    EXPECT_LT(hand.y, 0.3f);
}

struct Switch {
    const char* name;
    const char* from;
    const char* to;
    float toTime;
};

void PrintTo(const Switch& s, std::ostream* os) { *os << s.name; }

class HeroBodySwitch : public HeroBody, public ::testing::WithParamInterface<Switch> {};

TEST_P(HeroBodySwitch, EasesOverFromTheShownPoseInsteadOfPopping) {
    const Switch& s = GetParam();
    // The flags that keep the body in the states played here instead of moving on to Idle or Run.
    const bool idle = std::string_view(s.from) == "Idle";
    Animator().SetBool("Idle", idle);
    Animator().SetBool("Run", !idle);
    Animator().Play(s.from);
    tw.RunSeconds(0.3);
    const Pose before = Poser().Shown();
    Animator().Play(s.to, 0, s.toTime);
    tw.RunFrames(1);
    const Pose first = Poser().Shown();
    Pose target;
    HeroClip(s.to).Sample(s.toTime, target);

    float widest = 0;
    for (int i = 0; i < LIMB_COUNT; ++i) {
        const Limb l = static_cast<Limb>(i);
        const float full = AngleDegrees(before[l], target[l]);
        widest = std::max(widest, full);
        EXPECT_LE(AngleDegrees(before[l], first[l]), 0.25f * full + 1.0f) << "limb " << i;
    }
    ASSERT_GT(widest, 30) << "the switch must move some limb a long way for the ease to show";

    // A tenth of a second later the pose is the new clip's own.
    tw.RunSeconds(0.12);
    Pose now;
    HeroClip(s.to).Sample(Animator().CurrentState(0).normalizedTime, now);
    const float frame = static_cast<float>(eng::TestWorld::FRAME) / Animator().CurrentState(0).length;
    Pose lastEvaluated;
    HeroClip(s.to).Sample(Animator().CurrentState(0).normalizedTime - frame, lastEvaluated);
    for (int i = 0; i < LIMB_COUNT; ++i) {
        const Limb l = static_cast<Limb>(i);
        EXPECT_LT(std::min(AngleDegrees(Poser().Shown()[l], now[l]), AngleDegrees(Poser().Shown()[l], lastEvaluated[l])), 0.5f)
            << "limb " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Changes, HeroBodySwitch,
                         ::testing::Values(Switch{"IdleToJump", "Idle", "JumpUp", 0.3f}, Switch{"RunToDeath", "Run", "Death", 0.7f},
                                           Switch{"RunEnteredAgain", "Run", "Run", 0},
                                           Switch{"SlideToSittingSlide", "Slide", "SittingSlide", 0.4f}),
                         [](const auto& param) { return std::string(param.param.name); });

} // namespace
