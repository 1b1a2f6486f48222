/*
 * Drives the ability buttons through whole runs of the game and checks their countdowns, their
 * effects on camera and animator, and the states in which they must do nothing. A test starts a
 * run with a chosen hero, presses a button or calls Movement directly, then advances game time and
 * reads the widgets, the hero's Skill() and the usage counts. Times add up from one step to the
 * next within a test, so changing one RunSeconds moves every later check.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/CameraShake.h"
#include "hero_run_fixture.h"
#include "heroes/SpeakerManAbility.h"
#include "platform/animation/Animator.h"
#include "platform/render/Renderers.h"
#include "platform/services/Device.h"
#include "platform/services/Localization.h"
#include "platform/services/Tally.h"
#include "platform/ui/Widgets.h"
#include "run/GameManager.h"
#include "run/Player.h"

namespace {

using herotest::HeroRun;

constexpr int TV_MAN = 5;          // the base cooldown of 15 s
constexpr int SPEAKER_MAN = 4;     // the super ability
constexpr int ROYAL_CAMERA = 3;    // its own button rule

// Both helpers dereference the widget they look up, so the name must exist in the loaded scene.
struct AbilityFrame : HeroRun {
    eng::Button& Button(const char* name) { return *tw.Get<eng::Button>(name); }
    float Fill(const char* name) { return tw.Get<eng::Image>(name)->fillAmount; }
};

TEST_F(AbilityFrame, AfterTheFirstTapTheButtonIsUpAndReadyWithNoCountdown) {
    Start(TV_MAN);
    EXPECT_TRUE(Shown("AbilityButton"));
    EXPECT_TRUE(Button("AbilityButton").interactable);
    EXPECT_FALSE(Shown("AbilityCooldown"));
    EXPECT_FALSE(Shown("AbilityTimer"));
    EXPECT_FALSE(Shown("SuperAbilityButton")) << "only Speaker Man shows a super ability button";
    EXPECT_EQ(tw.Get<eng::Image>("AbilityIcon")->sprite, "ability_5");
}

// The checks fall at 0.1, 7.5, 14.9 and 15.1 s after the press, so the last two close in on the
// end of the 15 s from both sides.
TEST_F(AbilityFrame, TheCooldownCountsDownFromFifteenThenTheButtonIsReadyAgain) {
    Start(TV_MAN);
    ASSERT_TRUE(tw.PressButton("AbilityButton"));
    tw.RunFrames(1);
    EXPECT_TRUE(Skill()->isCooldown);
    EXPECT_FALSE(Button("AbilityButton").interactable);
    EXPECT_TRUE(Shown("AbilityCooldown"));
    EXPECT_EQ(tw.LabelText("AbilityTimer"), "15.0s.");
    tw.RunSeconds(0.1);
    EXPECT_EQ(tw.LabelText("AbilityTimer"), "14.9s.");
    tw.RunSeconds(7.4);
    // The first check ties the fill to the timer, the second ties it to the clock: 7.5 s left of
    // 15 is half.
    EXPECT_NEAR(Fill("AbilityCooldown"), Skill()->coldownTimer / 15, 1e-5);
    EXPECT_NEAR(Fill("AbilityCooldown"), 0.5f, 0.01f);
    tw.RunSeconds(7.4);
    EXPECT_TRUE(Shown("AbilityCooldown"));
    tw.RunSeconds(0.2);
    EXPECT_FALSE(Shown("AbilityCooldown"));
    EXPECT_FALSE(Shown("AbilityTimer"));
    EXPECT_TRUE(Button("AbilityButton").interactable);
    EXPECT_FALSE(Skill()->isCooldown);
    EXPECT_EQ(tw.Counts().Get("heroes.ability.tvman"), 1);
}

// A Russian player's countdown uses the Russian decimal separator.
TEST_F(AbilityFrame, TheCountdownWritesTheLanguagesDecimalSeparator) {
    // The language is set before Start, so that the run comes up with the Russian locale already
    // selected.
    tw.GetDevice().SetSystemLanguage("Russian");
    Start(TV_MAN);
    ASSERT_EQ(tw.GetLocalization().SelectedLocale(), "ru");
    ASSERT_TRUE(tw.PressButton("AbilityButton"));
    tw.RunFrames(1);
    tw.RunSeconds(0.1);
    EXPECT_EQ(tw.LabelText("AbilityTimer"), "14,9s.");
}

// The super ability's display divides a 70-s countdown by 10: full for 60 s, then down to empty.
TEST_F(AbilityFrame, TheSuperCountdownStaysFullForSixtySecondsAndEmptiesOverTheLastTen) {
    Start(SPEAKER_MAN);
    ASSERT_TRUE(Shown("SuperAbilityButton"));
    ASSERT_TRUE(tw.PressButton("AbilityButton"));
    tw.RunSeconds(1);
    ASSERT_TRUE(Skill()->isCooldown);
    ASSERT_TRUE(tw.PressButton("SuperAbilityButton"));
    // The press itself succeeds, since the button is up, but the ability refuses it: neither the
    // flag nor the count changes.
    EXPECT_FALSE(Skill()->isCooldownSupedAbitlity) << "the normal ability's flag blocks the super one";
    EXPECT_EQ(tw.Counts().Get("heroes.super.speakerman"), 0);
    // The wave has shrunk away 2.3 s after the press: the flag is down, the normal button still cools.
    tw.RunSeconds(2.5);
    ASSERT_FALSE(Skill()->isCooldown);
    EXPECT_FALSE(Button("AbilityButton").interactable);
    ASSERT_TRUE(tw.PressButton("SuperAbilityButton"));
    tw.RunFrames(1);
    EXPECT_TRUE(Skill()->isCooldownSupedAbitlity);
    EXPECT_EQ(tw.Counts().Get("heroes.super.speakerman"), 1);
    // The flight's landing starts the road's ramp again; stopped, the road stays away meanwhile.
    tw.RunSeconds(7.1);
    Halt();
    tw.RunSeconds(52.4);
    // About 59.5 s have passed since the press, so 10.5 s are left. That is 1.05 when divided by
    // 10, which shows as a full 1.
    EXPECT_FLOAT_EQ(Fill("SuperAbilityCooldown"), 1);
    tw.RunSeconds(5);
    // At 64.5 s, 5.5 s are left, and 5.5 / 10 = 0.55.
    EXPECT_NEAR(Fill("SuperAbilityCooldown"), 0.55f, 0.02f);
    tw.RunSeconds(5.6);
    // The total is now 70.1 s, just past the end of the countdown.
    EXPECT_FALSE(Shown("SuperAbilityCooldown"));
    EXPECT_TRUE(Button("SuperAbilityButton").interactable);
}

TEST_F(AbilityFrame, TheHerosAnimatorPlaysAbilitiesOverTheRunAtTheClassesWeight) {
    struct Case {
        int hero;
        float weight;
    };
    for (const Case c : {Case{ROYAL_CAMERA, 0.9f}, Case{TV_MAN, 0.9f}, Case{9, 0.9f}, Case{10, 0.6f}, Case{11, 0.6f},
                         Case{13, 0.6f}, Case{14, 0.9f}}) {
        Start(c.hero);
        // Fetched anew after each Start, because Skill() belongs to the hero of the current run.
        eng::Animator* animator = Skill()->animator.Get();
        ASSERT_NE(animator, nullptr);
        EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), c.weight) << c.hero;
    }
}

TEST_F(AbilityFrame, EveryActivationShakesTheCamera) {
    Start(TV_MAN);
    const CameraShake& shake = *CameraShake::Instance;
    const eng::VirtualCamera& camera = *shake._camera.Get();
    // The gain must start at zero, or the later return to zero would prove nothing about the
    // shake.
    ASSERT_EQ(camera.noise.amplitudeGain, 0);
    ASSERT_TRUE(tw.PressButton("AbilityButton"));
    tw.RunFrames(1);
    EXPECT_EQ(camera.noise.amplitudeGain, shake._amplitude);
    EXPECT_EQ(camera.noise.frequencyGain, shake._frequency);
    EXPECT_EQ(Skill()->cameraShake.Get(), &shake);
    // The extra 0.05 s carries the run past the shake's end, whatever length _timeShake holds.
    tw.RunSeconds(shake._timeShake + 0.05);
    EXPECT_EQ(camera.noise.amplitudeGain, 0);
}

TEST_F(AbilityFrame, OnceTheRunHasEndedTheButtonsStayDownExceptRoyalCamerasOwnRule) {
    for (const int hero : {TV_MAN, ROYAL_CAMERA}) {
        Start(hero);
        GameManager::Instance->GameEnd = true;
        // Hiding the button first means that, if it is up afterwards, the second call showed it
        // and it was not simply left over from the start.
        Movement::Instance->SetActiveAbilityButton(false);
        Movement::Instance->SetActiveAbilityButton(true);
        EXPECT_EQ(Shown("AbilityButton"), hero == ROYAL_CAMERA) << hero;
    }
}

// A booster's end shows the buttons again even while the hero lies dead; pressing then must not
// start anything behind the revive offer.
TEST_F(AbilityFrame, NoAbilityStartsWhileTheHeroIsDeadOrTheGameIsFrozen) {
    Start(9);
    Player::Instance->_death = true;
    // The click handler is called directly, so the refusal has to come from the handler and not
    // from a hidden or disabled button.
    Movement::Instance->ClickAbility();
    EXPECT_FALSE(Skill()->isCooldown);
    Player::Instance->_death = false;
    eng::Time::SetTimeScale(0);
    Movement::Instance->ClickAbility();
    EXPECT_FALSE(Skill()->isCooldown);
    EXPECT_EQ(eng::Time::TimeScale(), 0) << "the shield's 1.5 would set the frozen game running";
    // Only the time scale changes before the last click, so its success shows that the frozen game
    // was what blocked the one before.
    eng::Time::SetTimeScale(1);
    Movement::Instance->ClickAbility();
    EXPECT_TRUE(Skill()->isCooldown);
    // A count of one shows that the two refused clicks were not tallied.
    EXPECT_EQ(tw.Counts().Get("heroes.ability.tvwoman"), 1);
}

TEST_F(AbilityFrame, HeroesWithoutAnAbilityHaveNoButtons) {
    for (const int hero : {0, 1, 2, 8}) {
        Start(hero);
        // Skill() is null for these heroes, so code that reads through it must first know that the
        // hero has an ability.
        EXPECT_EQ(Skill(), nullptr) << hero;
        EXPECT_FALSE(Shown("AbilityButton")) << hero;
        EXPECT_FALSE(Shown("SuperAbilityButton")) << hero;
    }
}

} // namespace
