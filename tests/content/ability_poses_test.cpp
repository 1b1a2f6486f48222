#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/looks/AbilityMoves.h"
#include "content/looks/HeroBody.h"
#include "common/PoseAnimator.h"
#include "common/PoseClip.h"
#include "content/Templates.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/testing/TestWorld.h"

namespace {


constexpr float SAME = 8; // degrees

float AngleDegrees(glm::quat a, glm::quat b) { return glm::degrees(2 * std::acos(std::min(1.0f, std::fabs(glm::dot(a, b))))); }

TEST(AbilityLayer, EveryMoveHasItsStateItsParameterAndAClipThatMovesTheArms) {
    const eng::AnimatorController& c = *content::Library::Get().HeroController();
    ASSERT_GT(c.LayerCount(), content::ABILITY_LAYER);
    const eng::AnimatorLayer& layer = c.Layer(content::ABILITY_LAYER);
    EXPECT_EQ(layer.State(layer.DefaultState()).name, content::ABILITY_IDLE_STATE);
    EXPECT_FLOAT_EQ(layer.DefaultWeight(), 0) << "heroes without an ability never show the layer";
    for (const content::AbilityMove& move : content::ABILITY_MOVES) {
        EXPECT_GE(layer.FindState(eng::Animator::StringToHash(move.state)), 0) << move.state;
        const int p = c.FindParameter(eng::Animator::StringToHash(move.parameter));
        ASSERT_GE(p, 0) << move.parameter;
        EXPECT_EQ(c.Parameter(p).type, move.flag ? eng::ParameterType::Bool : eng::ParameterType::Trigger) << move.parameter;
        const PoseClip* clip = content::Library::Get().HeroPoses()->Find(eng::Animator::StringToHash(move.state));
        ASSERT_NE(clip, nullptr) << move.state;
        EXPECT_TRUE(clip->Keyed(Limb::ArmR)) << move.state;
        EXPECT_FALSE(clip->Keyed(Limb::LegL)) << move.state << ": the legs keep running";
        EXPECT_EQ(clip->Loop(), move.flag) << move.state;
    }
}

// A run body whose animator plays the run and, on the ability layer, a plunger strike.
struct Overlay : ::testing::Test {
    eng::TestWorld tw;
    eng::GameObject* hero = nullptr;
    void SetUp() override {
        hero = &tw.GetWorld().Instantiate(content::Library::Get().Hero(0));
        Animator().SetBool("Idle", false);
        Animator().SetBool("Run", true);
        tw.RunSeconds(0.5);
    }
    eng::Animator& Animator() { return *hero->GetComponent<eng::Animator>(); }
    glm::quat Limb(const char* path) { return hero->GetTransform().Find(path)->LocalRotation(); }
    // The angle between the run's own pose of a limb and the one on show. The body shows the state
    // as of the animator's last evaluation, a frame behind: a frame of the run swings a limb a few
    // degrees at most, far less than a move turns it.
    float FromRun(const char* path, ::Limb limb) {
        Pose run;
        const eng::AnimatorStateInfo state = Animator().CurrentState(0);
        content::Library::Get().HeroPoses()->Find(state.shortNameHash)->Sample(state.normalizedTime, run);
        return AngleDegrees(Limb(path), run[limb]);
    }
};

TEST_F(Overlay, TheLayerTurnsTheArmsByItsWeightAndLeavesTheLegsToTheRun) {
    const char* arm = "Model/Torso/ArmR";
    const char* leg = "Model/Torso/LegL";
    Animator().SetLayerWeight(content::ABILITY_LAYER, 0.9f);
    Animator().SetTrigger("VantuzmanAttack");
    tw.RunSeconds(0.35); // the plunger high over the head
    EXPECT_GT(FromRun(arm, Limb::ArmR), 60) << "the arm strikes instead of swinging with the run";
    EXPECT_LT(FromRun(leg, Limb::LegL), SAME) << "the legs keep running";
    tw.RunSeconds(1.0); // the move is over and has eased out
    EXPECT_LT(FromRun(arm, Limb::ArmR), SAME);
}

TEST_F(Overlay, AtWeightZeroTheLayerShowsNothing) {
    Animator().SetLayerWeight(content::ABILITY_LAYER, 0);
    Animator().SetTrigger("VantuzmanAttack");
    tw.RunSeconds(0.35);
    EXPECT_LT(FromRun("Model/Torso/ArmR", Limb::ArmR), SAME);
}

TEST_F(Overlay, AFlagMoveHoldsForAsLongAsTheFlagIsUp) {
    Animator().SetLayerWeight(content::ABILITY_LAYER, 0.9f);
    Animator().SetBool("BlorqDance", true);
    tw.RunSeconds(3);
    EXPECT_GT(FromRun("Model/Torso/ArmL", Limb::ArmL), 60) << "still dancing";
    Animator().SetBool("BlorqDance", false);
    tw.RunSeconds(0.5);
    EXPECT_LT(FromRun("Model/Torso/ArmL", Limb::ArmL), SAME);
}

} // namespace
