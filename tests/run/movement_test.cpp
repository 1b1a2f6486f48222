/*
 * Drives the hero's movement component in a loaded test scene and checks lane changes, jumps,
 * slides, boosters, blocking ramps, the rise of the road speed and the ability button. Each test
 * calls Load first, then sends pointer swipes or calls the mover directly, lets simulated time
 * pass in frames, fixed steps or seconds, and reads back both flags and the body's position. The
 * lane in posSide (-2, 0 or 2) changes at once while the body follows over time, so the time run
 * between an action and its check is part of what is tested.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/services/KeyValueStore.h"
#include "run_manager_fixture.h"

using runtest::RunFixture;
using runtest::Y_OFFSET;

namespace {

// One swipe in pixels and the state it must leave behind. Positive x is right and positive y is
// up; posSide is the target lane's offset, so one lane to the right is 2.
struct SwipeCase {
    const char* name;
    glm::vec2 delta;
    float posSide;
    bool jump;
    bool slide;
};
// GoogleTest finds this overload through the argument's namespace, so it has to stay beside the
// struct. It makes a failure show the case name instead of raw bytes.
void PrintTo(const SwipeCase& c, std::ostream* os) { *os << c.name; }

class SwipeRules : public RunFixture, public ::testing::WithParamInterface<SwipeCase> {};

// Height relative to the parent pivot, so lifting the pivot itself does not show up here.
float BodyY(RunFixture& f) { return f.Body().GetTransform().LocalPosition().y; }

} // namespace

// Past 20 px a swipe counts; the longer axis decides, and a tie goes to jump or slide.
TEST_P(SwipeRules, DistanceAndAxisDecideTheMove) {
    const SwipeCase& c = GetParam();
    Load();
    const glm::vec2 from = tw.ScreenCentre();
    tw.PointerDown(from);
    tw.RunFrames(1);
    // The drag arrives in quarters with a frame after each, as a real finger would move. For {21,
    // 0} the pointer is at 5.25, 10.5, 15.75 and then 21, so only the last step passes the 20 px
    // limit; for {20, 0} it ends exactly on the limit and nothing happens.
    for (int i = 1; i <= 4; ++i) {
        tw.PointerMove(from + c.delta * (static_cast<float>(i) / 4.0f));
        tw.RunFrames(1);
    }
    tw.PointerUp(from + c.delta);
    tw.RunFrames(1);
    EXPECT_FLOAT_EQ(Mover().posSide, c.posSide);
    EXPECT_EQ(Mover().jump, c.jump);
    EXPECT_EQ(Mover().isSliding, c.slide);
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores. MostlySideways has 40 px across against 39 down, so a single pixel
// decides for the lane change over the slide.
INSTANTIATE_TEST_SUITE_P(
    Swipes, SwipeRules,
    ::testing::Values(SwipeCase{"Right20Ignored", {20, 0}, 0, false, false}, SwipeCase{"Right21", {21, 0}, 2, false, false},
                      SwipeCase{"Left21", {-21, 0}, -2, false, false}, SwipeCase{"Up21Jumps", {0, 21}, 0, true, false},
                      SwipeCase{"Down21Slides", {0, -21}, 0, false, true},
                      SwipeCase{"DiagonalUpTieJumps", {30, 30}, 0, true, false},
                      SwipeCase{"DiagonalDownTieSlides", {-30, -30}, 0, false, true},
                      SwipeCase{"MostlySideways", {40, -39}, 2, false, false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(RunFixture, LaneChangeHopsTiltsAndMovesTheTrigger) {
    Load();
    Mover().MoveRight();
    EXPECT_TRUE(Mover().IsMoving());
    EXPECT_EQ(Played("PlayerMove"), 1);
    // Eight fixed steps stop the clock in the middle of the hop, the one time when the lift and
    // the tilt can be seen. The trigger's centre must already be at the new lane's offset by then.
    tw.RunFixedSteps(8);
    EXPECT_GT(BodyY(*this), Y_OFFSET + 0.2f);
    EXPECT_NE(tw.Find("PlayerRoot")->GetTransform().LocalEulerAngles().y, 0);
    EXPECT_FLOAT_EQ(tw.Find("PlayerPivot")->GetComponent<eng::BoxCollider>()->Center().x, 2);
    tw.RunSeconds(0.6);
    EXPECT_FALSE(Mover().IsMoving());
    EXPECT_NEAR(Body().GetTransform().LocalPosition().x, 2, 1e-4f);
    // Moving right adds 2 to the local x but takes 2 from the world z, because the lanes lie along
    // the world z axis. The ramp tests below place their boxes by the same rule.
    EXPECT_NEAR(Body().GetTransform().Position().z, LaneZ() - 2, 1e-4f);
    EXPECT_NEAR(BodyY(*this), Y_OFFSET, 1e-4f);
    EXPECT_NEAR(tw.Find("PlayerRoot")->GetTransform().LocalEulerAngles().y, 0, 0.01f);
}

// At the edge the lane stays put, but the hop, the tilt and the sound still happen.
TEST_F(RunFixture, SwipingPastTheEdgeLaneKeepsTheLaneButStillHops) {
    Load();
    // Writing the field puts the hero in the right lane without starting a lane change, whose
    // waiting time would otherwise hold back the MoveRight under test.
    Mover().posSide = 2;
    Mover().MoveRight();
    EXPECT_FLOAT_EQ(Mover().posSide, 2);
    EXPECT_EQ(Played("PlayerMove"), 1);
    tw.RunFixedSteps(8);
    EXPECT_GT(BodyY(*this), Y_OFFSET + 0.2f);
}

TEST_F(RunFixture, MovesWaitForTheLaneChangeWindow) {
    Load();
    Mover().MoveRight();
    // 60 px is well past the swipe limit, so only the lane change still under way can be the
    // reason this swipe is refused. The same swipe is accepted 0.25 s later.
    tw.Swipe(eng::SwipeDirection::Left, 60);
    EXPECT_FLOAT_EQ(Mover().posSide, 2);
    tw.RunSeconds(0.25);
    tw.Swipe(eng::SwipeDirection::Left, 60);
    EXPECT_FLOAT_EQ(Mover().posSide, 0);
}

TEST_F(RunFixture, OnlyOneLaneChangeInTheSlidesFirstMoments) {
    Load();
    Mover().Slide();
    Mover().MoveRight();
    EXPECT_FLOAT_EQ(Mover().posSide, 2);
    // After a plain lane change 0.25 s is enough for the next one, as the test above shows. Here
    // the move is still refused, so it is the slide that holds it back; by 0.45 s the slide flag
    // has dropped and the move goes through.
    tw.RunSeconds(0.25);
    Mover().MoveLeft();
    EXPECT_FLOAT_EQ(Mover().posSide, 2);
    tw.RunSeconds(0.2);
    EXPECT_FALSE(Mover().slide);
    Mover().MoveLeft();
    EXPECT_FLOAT_EQ(Mover().posSide, 0);
}

TEST_F(RunFixture, JumpRisesAndLandsAndTheAnimationClearsIt) {
    Load();
    Mover().Jump();
    EXPECT_TRUE(Mover().jump);
    EXPECT_EQ(Mover().LastState(), 2);
    // The body is sampled after each frame and the highest value kept, since a single reading
    // could miss the top of the arc. The second Jump comes while the hero is in the air and must
    // change neither the height nor the count of sounds.
    float peak = 0;
    for (int frame = 0; frame < 24; ++frame) {
        tw.RunFrames(1);
        peak = std::max(peak, BodyY(*this));
        if (frame == 10) Mover().Jump();
    }
    EXPECT_NEAR(peak, Y_OFFSET + 1.25f, 0.02f);
    EXPECT_EQ(Played("PlayerMove"), 1);
    tw.RunSeconds(0.4);
    EXPECT_NEAR(BodyY(*this), Y_OFFSET, 0.01f);
    EXPECT_FALSE(Mover().jump);
}

TEST_F(RunFixture, SlideCancelsAJumpInMidAirAndGoesDown) {
    Load();
    Mover().Jump();
    tw.RunSeconds(0.2);
    const float airborne = BodyY(*this);
    // An assertion that ends the test: if the hero were not clearly off the ground, the checks on
    // cancelling a jump in the air would prove nothing.
    ASSERT_GT(airborne, Y_OFFSET + 0.5f);
    Mover().Slide();
    EXPECT_FALSE(Mover().jump);
    EXPECT_TRUE(Mover().slide);
    EXPECT_EQ(Mover().LastState(), 3);
    tw.RunSeconds(0.5);
    // The slide lowers the body by 0.45 rather than only bringing it back to running height. It is
    // low 0.5 s after the slide began and up again by 1.1 s.
    EXPECT_NEAR(BodyY(*this), Y_OFFSET - 0.45f, 0.02f);
    tw.RunSeconds(0.6);
    EXPECT_NEAR(BodyY(*this), Y_OFFSET, 0.02f);
    EXPECT_FALSE(Mover().isSliding);
    EXPECT_EQ(Mover().LastState(), 4);
}

TEST_F(RunFixture, JumpEndsASlideAtOnceAndRisesFromWhereTheHeroIs) {
    Load();
    Mover().Slide();
    tw.RunSeconds(0.3);
    const float low = BodyY(*this);
    ASSERT_LT(low, Y_OFFSET - 0.2f);
    Mover().Jump();
    EXPECT_FALSE(Mover().slide);
    EXPECT_FALSE(Mover().isSliding);
    EXPECT_TRUE(Mover().jump);
    // Two steps are enough to show that the rise starts from the lowered height. 0.3 s later the
    // hero must be more than 1.0 up, close to the usual peak of 1.25.
    tw.RunFixedSteps(2);
    EXPECT_GT(BodyY(*this), low);
    tw.RunSeconds(0.3);
    EXPECT_GT(BodyY(*this), Y_OFFSET + 1.0f);
}

// The slide's timers count real time: a pause does not hold them.
TEST_F(RunFixture, SlideTimersRunThroughAPause) {
    Load();
    Mover().Slide();
    eng::Time::SetTimeScale(0);
    tw.RunSeconds(1);
    EXPECT_FALSE(Mover().slide);
    EXPECT_FALSE(Mover().isSliding);
}

TEST_F(RunFixture, BoostersChangeJumpsAndSlides) {
    Load();
    Boost::Instance->jetpack = true;
    // With the jetpack on, neither call may set its flag, and the lane change that follows must
    // run level, without the hop.
    Mover().Jump();
    Mover().Slide();
    EXPECT_FALSE(Mover().jump);
    EXPECT_FALSE(Mover().isSliding);
    Mover().MoveRight();
    tw.RunFixedSteps(8);
    EXPECT_NEAR(BodyY(*this), Y_OFFSET, 1e-4f);
    Boost::Instance->jetpack = false;
    // Lets the lane change finish, so that it cannot hold back the moves of the next part.
    tw.RunSeconds(0.5);

    Boost::Instance->toilet = true;
    Mover().Slide();
    EXPECT_FALSE(Mover().slide);
    // On the toilet a slide is only an animation: the sitting trigger is set while the slide flag
    // stays down.
    EXPECT_TRUE(BodyAnimator().GetBool("SittingSlide"));
    Mover().Jump();
    EXPECT_FALSE(BodyAnimator().GetBool("JumpUp"));
    // The jump flag is still up 0.6 s after the call and down at 0.7 s, so both waits are tight
    // and depend on the length of the toilet jump.
    tw.RunSeconds(0.6);
    EXPECT_TRUE(Mover().jump);
    tw.RunSeconds(0.1);
    EXPECT_FALSE(Mover().jump);

    Boost::Instance->toilet = false;
    Boost::Instance->laser = true;
    Mover().Slide();
    EXPECT_FALSE(Mover().isSliding);
    // The laser is switched off before the boss fight is switched on, so each one is shown to
    // block the slide by itself.
    Boost::Instance->laser = false;
    BossFightManager::Instance->Started = true;
    Mover().Slide();
    EXPECT_FALSE(Mover().isSliding);
}

// The jetpack lifts the pivot clear of the road, stops the spawner's own rise and triples the speed.
TEST_F(RunFixture, JetpackLiftsThePivotAndTriplesTheRoad) {
    Load();
    eng::GameObject& pivot = *tw.Find("PlayerPivot");
    auto* body = pivot.GetComponent<eng::Rigidbody>();
    // Starting from a body that is not kinematic, and below from a rising speed, makes the later
    // checks show that Jetpack changed both. The speed goes from 0.5 to 0.5 * 3 = 1.5.
    body->SetKinematic(false);
    Spawner().speedIncreasing = true;
    Spawner().movingSpeed = 0.5f;
    Mover().Jetpack();
    EXPECT_TRUE(body->IsKinematic());
    EXPECT_FALSE(Spawner().speedIncreasing);
    EXPECT_FLOAT_EQ(Spawner().movingSpeed, 1.5f);
    // The halfway reading between 1 and 3 shows a gradual climb; a pivot set to its final height
    // at once would fail it.
    ASSERT_TRUE(tw.RunFixedSteps(15));
    const float halfway = pivot.GetTransform().LocalPosition().y;
    EXPECT_GT(halfway, 1.0f);
    EXPECT_LT(halfway, 3.0f);
    ASSERT_TRUE(tw.RunFixedSteps(16));
    EXPECT_NEAR(pivot.GetTransform().LocalPosition().y, 3, 1e-4f);
}

// A hop asked for while one is already playing would replay it as soon as the first one ends.
TEST_F(RunFixture, LaneHopStartsOnlyFromTheRunStateAndAQueuedHopIsDropped) {
    Load();
    eng::Animator& animator = BodyAnimator();
    ASSERT_EQ(animator.GetCurrentStateShortNameHash(0), Movement::RUN_STATE_HASH);
    Mover().MoveRight();
    tw.RunFrames(1);
    ASSERT_EQ(animator.GetCurrentStateShortNameHash(0), Movement::LANE_HOP_STATE_HASH);
    // Setting the trigger directly goes round PlayAnimation, so the pending hop must be dropped by
    // the mover's own work during the next frame. The PlayAnimation call after it tests the other
    // way in, where the trigger must not be set at all.
    animator.SetTrigger("Jump");
    tw.RunFrames(1);
    EXPECT_FALSE(animator.GetBool("Jump"));
    Mover().PlayAnimation("Jump", true);
    EXPECT_FALSE(animator.GetBool("Jump"));
    tw.RunSeconds(0.4);
    EXPECT_EQ(animator.GetCurrentStateShortNameHash(0), Movement::RUN_STATE_HASH);
    // The first wait lets the hop end; the second would catch a leftover trigger, which would have
    // started another hop by now.
    tw.RunSeconds(0.4);
    EXPECT_EQ(animator.GetCurrentStateShortNameHash(0), Movement::RUN_STATE_HASH);
    Mover().PlayAnimation("Slide", false);
    EXPECT_TRUE(animator.GetBool("Slide"));
}

namespace {

struct RampCase {
    const char* name;
    float distance; // from the hero body to the ramp's near face, toward the right lane
    float top;      // height of the ramp's top relative to the hero body
    bool jumping;
    bool refused;
};
void PrintTo(const RampCase& c, std::ostream* os) { *os << c.name; }

class RampRefusal : public RunFixture, public ::testing::WithParamInterface<RampCase> {};

} // namespace

TEST_P(RampRefusal, ARampBesideTheHeroBlocksTheLaneChange) {
    const RampCase& c = GetParam();
    Load();
    const glm::vec3 body = Body().GetTransform().Position();
    eng::GameObject& ramp = tw.GetWorld().CreateObject("Ramp");
    ramp.SetTag("Ramp");
    // The box is 2 high and 1 deep about its centre, so the centre lies 1 below the top and 0.5
    // beyond the near face. For Beside, with distance 1 and top 1, that puts it level with the
    // body and 1.5 to its right.
    ramp.GetTransform().SetPosition({body.x, body.y + c.top - 1, body.z - c.distance - 0.5f});
    ramp.AddComponent<eng::BoxCollider>(glm::vec3(4, 2, 1));
    // Only the flag is set, so the body keeps its height and the low ramp stays 0.5 below it. That
    // leaves the flag as the sole difference between the two Low cases.
    Mover().jump = c.jumping;
    Mover().MoveRight();
    EXPECT_FLOAT_EQ(Mover().posSide, c.refused ? 0 : 2);
    // A refused move shakes the camera, seen as a noise gain of 1, and the shake has to be over
    // within 0.15 s. An accepted move leaves the gain at 0.
    EXPECT_EQ(tw.Find("MainCamera")->GetComponent<eng::VirtualCamera>()->noise.amplitudeGain, c.refused ? 1 : 0);
    tw.RunSeconds(0.15);
    EXPECT_EQ(tw.Find("MainCamera")->GetComponent<eng::VirtualCamera>()->noise.amplitudeGain, 0);
}

INSTANTIATE_TEST_SUITE_P(Ramps, RampRefusal,
                         ::testing::Values(RampCase{"Beside", 1.0f, 1.0f, false, true},
                                           RampCase{"FarAway", 4.0f, 1.0f, false, false},
                                           RampCase{"LowWhileRunning", 1.0f, -0.5f, false, false},
                                           RampCase{"LowWhileJumping", 1.0f, -0.5f, true, true}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(RunFixture, RampOnTheOtherSideDoesNotBlock) {
    Load();
    const glm::vec3 body = Body().GetTransform().Position();
    eng::GameObject& ramp = tw.GetWorld().CreateObject("Ramp");
    ramp.SetTag("Ramp");
    // The near face is 1 to the left of the centre lane and 3 from the right lane. The move back
    // from the right lane therefore passes, while the next one, from the centre toward the ramp,
    // is refused.
    ramp.GetTransform().SetPosition({body.x, body.y, body.z + 1.5f});
    ramp.AddComponent<eng::BoxCollider>(glm::vec3(4, 2, 1));
    Mover().MoveRight();
    EXPECT_FLOAT_EQ(Mover().posSide, 2);
    tw.RunSeconds(0.4);
    Mover().MoveLeft();
    EXPECT_FLOAT_EQ(Mover().posSide, 0);
    tw.RunSeconds(0.4);
    Mover().MoveLeft();
    EXPECT_FLOAT_EQ(Mover().posSide, 0);
}

namespace {

struct SpeedCase {
    const char* name;
    float speed;
    float expected;
};
void PrintTo(const SpeedCase& c, std::ostream* os) { *os << c.name; }

class RoadSpeedRise : public RunFixture, public ::testing::WithParamInterface<SpeedCase> {};

} // namespace

TEST_P(RoadSpeedRise, RisesBelowTheMaximumOnlyWhileTheRoadMoves) {
    const SpeedCase& c = GetParam();
    Load();
    // At 0.1 a second, 60 frames bring 0.5 to about 0.6. A road standing at 0 stays there, and a
    // speed of 2 is neither raised nor pulled down to 1.5.
    Mover().scaleSpeed = 0.1f;
    Spawner().movingSpeed = c.speed;
    tw.RunFrames(60);
    EXPECT_NEAR(Spawner().movingSpeed, c.expected, 0.003f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, RoadSpeedRise,
                         ::testing::Values(SpeedCase{"Stopped", 0, 0}, SpeedCase{"Moving", 0.5f, 0.6f},
                                           SpeedCase{"AtMaximum", 1.5f, 1.5f}, SpeedCase{"AboveMaximum", 2, 2}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(RunFixture, InputIsIgnoredWhileDeadOrStopped) {
    Load();
    // Each flag is set alone with the other one clear, and the same swipe is repeated at the end
    // with both clear to show that the swipe itself was good.
    ThePlayer()._death = true;
    tw.Swipe(eng::SwipeDirection::Right, 80);
    EXPECT_FLOAT_EQ(Mover().posSide, 0);
    ThePlayer()._death = false;
    Mover().stop = true;
    tw.Swipe(eng::SwipeDirection::Right, 80);
    EXPECT_FLOAT_EQ(Mover().posSide, 0);
    Mover().stop = false;
    tw.Swipe(eng::SwipeDirection::Right, 80);
    EXPECT_FLOAT_EQ(Mover().posSide, 2);
}

TEST_F(RunFixture, HeroBodyIsSpawnedRaisedAndFollowedByTheCameras) {
    Load();
    eng::GameObject& body = Body();
    // The body hangs under the pivot, so whatever lifts the pivot carries the body with it.
    EXPECT_EQ(body.GetTransform().Parent(), &tw.Find("PlayerPivot")->GetTransform());
    EXPECT_NEAR(body.GetTransform().Position().y, Y_OFFSET, 1e-5f);
    const auto* camera = tw.Find("MainCamera")->GetComponent<eng::VirtualCamera>();
    EXPECT_EQ(camera->follow.Get(), &body);
    EXPECT_EQ(camera->lookAt.Get(), &body);
    EXPECT_TRUE(BodyAnimator().GetBool("Run"));
    EXPECT_EQ(eng::Time::TargetFrameRate(), 60);
}

namespace {

// Turns the ability on before the base SetUp runs, and so before the scene is loaded.
struct AbilityFixture : RunFixture {
    void SetUp() override {
        heroHasAbility = true;
        RunFixture::SetUp();
    }
};

} // namespace

TEST_F(AbilityFixture, AbilityButtonsFollowTheRunAndTheSavedLevelGuard) {
    Load();
    ASSERT_NE(Mover()._ablity.Get(), nullptr);
    EXPECT_FALSE(Shown("AbilityButton"));
    eng::Image& icon = tw.GetWorld().CreateObject("AbilityIcon").AddComponent<eng::Image>();
    // The icon and the sprite names have to be in place before StartRun, since the sprite is
    // expected as soon as the run starts.
    Mover().abilityImage = &icon;
    Mover().abilityIcons = {"ability_runner", "ability_other"};
    StartRun();
    EXPECT_TRUE(Shown("AbilityButton"));
    EXPECT_FALSE(Shown("SuperAbilityButton"));
    EXPECT_EQ(icon.sprite, "ability_runner");
    Mover().SetActiveAbilityButton(false);
    EXPECT_FALSE(Shown("AbilityButton"));
    // A saved level of -1 for this hero must win over a direct request to show the button.
    eng::Prefs::SetInt(std::string("current_level") + runtest::HERO_NAME, -1);
    Mover().SetActiveAbilityButton(true);
    EXPECT_FALSE(Shown("AbilityButton"));
}
