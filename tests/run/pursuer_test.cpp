/*
 * Follows the pursuer from the start of a run to its end: surges, lane following, the revive offer
 * after a crash, the catch and the final window. A crash stops the road, saves its speed and opens
 * the offer; a revive restores that speed, while a refusal or a spent countdown leads through
 * FinalLost-style defeat to the catch and the end. The countdown runs in real time although the
 * game is frozen, so the tests place their checks just before and just after each expected moment.
 * The last test covers the timer label in a world of its own.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/Countdown.h"
#include "common/CountdownTimer.h"
#include "platform/render/RenderSettings.h"
#include "platform/services/ScriptedAdsSdk.h"
#include "run/TimerZubbo.h"
#include "run_manager_fixture.h"

using runtest::RunFixture;

namespace {

struct ReviveFixture : RunFixture {
    // Sets the speed after StartRun and stops its rise, so the speed saved at a crash is exactly
    // the one given here.
    void Running(float speed = 0.8f) {
        Load();
        StartRun();
        Spawner().movingSpeed = speed;
        Spawner().speedIncreasing = false;
    }
    // The video has to be loaded before it is asked for, and the reward is reported only after the
    // request. The extra frame lets the revive take effect.
    void WatchVideo() {
        tw.Ads().SetLoaded(true);
        Pursuer().RespawnAd();
        tw.Ads().ReportRewarded();
        tw.RunFrames(1);
    }
};

} // namespace

// Crash: window at once, the freeze after 0.7 s, then 3-2-1-0 in real time, then the catch
// and the end 3.2 s after the countdown ran out.
TEST_F(ReviveFixture, UnansweredReviveRunsTheWholeTimeline) {
    Running();
    Crash();
    EXPECT_TRUE(Shown("ReviveWindow"));
    EXPECT_FLOAT_EQ(Spawner().movingSpeed, 0);
    EXPECT_FLOAT_EQ(Pursuer().SavedSpeed(), 0.8f);
    // The checks sit on both sides of the freeze at 0.7 s, at 0.65 and 0.75 s. From there each
    // full second lands 0.05 s after a change of digit: 2 at 1.75 s, 1 at 2.75 s and 0 at 3.75 s.
    tw.RunSeconds(0.65);
    EXPECT_EQ(eng::Time::TimeScale(), 1);
    tw.RunSeconds(0.1);
    EXPECT_EQ(eng::Time::TimeScale(), 0);
    EXPECT_EQ(tw.LabelText("ReviveTimer"), "3");
    const char* expected[] = {"2", "1", "0"};
    for (const char* digit : expected) {
        tw.RunSeconds(1);
        EXPECT_EQ(tw.LabelText("ReviveTimer"), digit);
    }
    // The 0 stays up for a whole second before the run is lost, so the countdown runs out 4.7 s
    // after the crash.
    EXPECT_FALSE(Pursuer()._Lost);
    tw.RunSeconds(1);
    EXPECT_TRUE(Pursuer()._Lost);
    EXPECT_EQ(eng::Time::TimeScale(), 1);
    EXPECT_FALSE(Shown("ReviveWindow"));
    EXPECT_TRUE(Pursuer().IsCatching());
    tw.RunSeconds(0.25);
    EXPECT_TRUE(Shown("CatchCamera"));
    // Counted from the crash, the end is due at 4.7 + 3.2 = 7.9 s. This check falls at 7.85 s and
    // the next one at 8.0 s.
    tw.RunSeconds(2.85);
    EXPECT_FALSE(Gm().GameEnd);
    tw.RunSeconds(0.15);
    EXPECT_TRUE(Gm().GameEnd);
    EXPECT_TRUE(Shown("EndWindow"));
}

TEST_F(ReviveFixture, GivingUpAtTwoEndsTheRunThreePointTwoSecondsLater) {
    Running();
    Crash();
    tw.RunSeconds(1.75);
    ASSERT_EQ(tw.LabelText("ReviveTimer"), "2");
    // Giving up skips the rest of the countdown, so the 3.2 s are counted from this call: no end
    // at 3.15 s, the end at 3.25 s.
    Pursuer().FinalLost();
    tw.RunSeconds(3.15);
    EXPECT_FALSE(Gm().GameEnd);
    tw.RunSeconds(0.1);
    EXPECT_TRUE(Gm().GameEnd);
}

TEST_F(ReviveFixture, VideoRevivesAtTheCrashSpeedAndTheCountdownThenDoesNothing) {
    Running(0.8f);
    Crash();
    tw.RunSeconds(1.5);
    Pursuer().RespawnAction();
    EXPECT_FLOAT_EQ(Spawner().movingSpeed, 0.8f);
    EXPECT_TRUE(Pursuer().alive);
    EXPECT_TRUE(Pursuer().Respawned);
    EXPECT_FALSE(ThePlayer()._death);
    EXPECT_EQ(eng::Time::TimeScale(), 1);
    EXPECT_FALSE(Shown("ReviveWindow"));
    EXPECT_FALSE(Mover().jump);
    // Running switched the rise off, so finding it on shows that the revive itself starts it
    // again.
    EXPECT_TRUE(Spawner().speedIncreasing);
    // The old countdown would have run out 3.2 s after this revive, so 5 s is long enough to show
    // that it no longer leads to a loss.
    tw.RunSeconds(5);
    EXPECT_FALSE(Pursuer()._Lost);
    EXPECT_FALSE(Gm().GameEnd);
}

TEST_F(ReviveFixture, OnlyOneRevivePerRun) {
    Running();
    Crash();
    tw.RunSeconds(1);
    WatchVideo();
    tw.RunSeconds(0.5);
    // The second crash must skip the offer and count as lost at once, with the usual 3.2 s to the
    // end.
    Crash();
    EXPECT_FALSE(Shown("ReviveWindow"));
    EXPECT_TRUE(Pursuer()._Lost);
    tw.RunSeconds(3.25);
    EXPECT_TRUE(Gm().GameEnd);
}

// A reward that arrives once the catch has begun must not bring the hero back.
TEST_F(ReviveFixture, LateRewardAfterGivingUpIsIgnored) {
    Running();
    Crash();
    tw.Ads().SetLoaded(true);
    // The video is requested while the offer is open and rewarded only after FinalLost. The reward
    // must neither revive the hero nor delay the end.
    Pursuer().RespawnAd();
    tw.RunSeconds(1);
    Pursuer().FinalLost();
    tw.Ads().ReportRewarded();
    tw.RunFrames(2);
    EXPECT_TRUE(ThePlayer()._death);
    EXPECT_FALSE(Pursuer().Respawned);
    tw.RunSeconds(3.3);
    EXPECT_TRUE(Gm().GameEnd);
}

TEST_F(ReviveFixture, WKeyDoesNothingForPlayers) {
    Running(0.8f);
    tw.PressKey(eng::Key::W);
    EXPECT_FLOAT_EQ(Spawner().movingSpeed, 0.8f);
    Crash();
    tw.RunSeconds(1);
    tw.PressKey(eng::Key::W);
    EXPECT_TRUE(ThePlayer()._death);
    EXPECT_FALSE(Pursuer().alive);
    EXPECT_TRUE(Shown("ReviveWindow"));
}

TEST_F(ReviveFixture, DeveloperWRevivesOnlyDuringTheOffer) {
    PoliceZubbo::DeveloperShortcuts = true;
    Running(0.8f);
    // Even with the shortcut on, the key does nothing before a crash: the speed stays the same and
    // the one revive is not used up.
    tw.PressKey(eng::Key::W);
    EXPECT_FLOAT_EQ(Spawner().movingSpeed, 0.8f);
    EXPECT_FALSE(Pursuer().Respawned);
    Crash();
    tw.RunSeconds(1);
    tw.PressKey(eng::Key::W);
    EXPECT_FALSE(ThePlayer()._death);
    EXPECT_TRUE(Pursuer().Respawned);
}

TEST_F(ReviveFixture, CrashDuringTheCatchOnlyClearsAlive) {
    Running();
    Crash();
    Pursuer().FinalLost();
    // Set back to true by hand, because the first crash already cleared it and PreLost would
    // otherwise show no effect.
    Pursuer().alive = true;
    Pursuer().PreLost();
    EXPECT_FALSE(Pursuer().alive);
    EXPECT_FALSE(Shown("ReviveWindow"));
}

TEST_F(ReviveFixture, RunStartSurgesAndTheSurgeTimerStopsWhileFrozen) {
    Load();
    int starts = 0;
    // The listener is attached before StartRun, or the single Started event would be missed.
    Pursuer().Started.Add([&] { ++starts; });
    StartRun();
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(Pursuer().wasStart);
    tw.RunSeconds(4.2);
    const float timer = Pursuer().StartTime();
    EXPECT_GE(timer, Pursuer().scaleTime * 0.9f);
    EXPECT_LE(timer, Pursuer().scaleTime * 1.5f);
    // Unlike the revive countdown, this timer follows game time and must stand still while the
    // time scale is 0.
    eng::Time::SetTimeScale(0);
    tw.RunSeconds(2);
    EXPECT_FLOAT_EQ(Pursuer().StartTime(), timer);
}

TEST_F(ReviveFixture, PursuerFollowsTheHerosLane) {
    Running();
    tw.RunSeconds(0.2);
    ASSERT_TRUE(Pursuer().IsFollowingLane());
    Mover().MoveRight();
    tw.RunSeconds(3);
    // Lanes differ in world z, so matching the body's z means that the pursuer has changed lane
    // too.
    EXPECT_NEAR(tw.Find("PoliceZubbo")->GetTransform().Position().z, Body().GetTransform().Position().z, 0.05f);
}

// After the start, each surge runs up to the surge post in a second, stays four seconds and
// falls back, and the next wait is scaleTime again.
TEST_F(ReviveFixture, SurgeRunsUpToThePostAndFallsBack) {
    Load();
    // Shortens the wait between surges and must be set before StartRun, which begins the timing.
    Pursuer().scaleTime = 2;
    StartRun();
    const float rest = Tuned().pursuer.startX;
    const float post = Tuned().pursuer.posTraX;
    eng::Transform& pursuer = tw.Find("PoliceZubbo")->GetTransform();
    // The start's own surge first: up at once, back to rest after four seconds.
    ASSERT_TRUE(tw.RunUntil([&] { return pursuer.Position().x <= rest + 1e-3f; }, 8));
    // The limit here is wider than the one that counted as rest, so a tiny remainder of the first
    // surge is not taken for the start of the next. Lane following is off during the run up and
    // returns at the post.
    ASSERT_TRUE(tw.RunUntil([&] { return pursuer.Position().x > rest + 0.01f; }, 8));
    EXPECT_FALSE(Pursuer().IsFollowingLane());
    tw.RunSeconds(1.05);
    EXPECT_NEAR(pursuer.Position().x, post, 1e-3f);
    EXPECT_TRUE(Pursuer().IsFollowingLane());
    tw.RunSeconds(2.5);
    EXPECT_NEAR(pursuer.Position().x, post, 1e-3f);
    // While the pursuer stays at the post the timer is above scaleTime. At 1.05 + 2.5 + 1.6 = 5.15
    // s it is back at rest and the timer lies between 0 and 2, so the next wait is under way.
    EXPECT_GT(Pursuer().StartTime(), 2);
    tw.RunSeconds(1.6);
    EXPECT_NEAR(pursuer.Position().x, rest, 1e-3f);
    EXPECT_TRUE(Pursuer().IsFollowingLane());
    EXPECT_LE(Pursuer().StartTime(), 2);
    EXPECT_GT(Pursuer().StartTime(), 0);
}

// The catch: the hero sinks, the close-up comes after 0.2 s and the shot after 0.7 s; a boss on
// the road and its fight countdown go at once.
TEST_F(ReviveFixture, CatchSinksTheHeroShootsAndClearsTheBoss) {
    Running();
    // This controller has the trigger but no transition that would use it up, so Shoot stays
    // readable once it has been set.
    auto controller = std::make_shared<eng::AnimatorController>("Pursuer");
    controller->AddTrigger("Shoot");
    controller->AddState("Chase", 1.0f, true);
    auto& shooter = tw.Find("PoliceZubbo")->AddComponent<eng::Animator>(controller);
    // The name is all that marks this object as the boss, so changing it here would leave the
    // catch nothing to remove.
    const eng::Ref<eng::GameObject> boss(&tw.GetWorld().CreateObject("Boss(Clone)"));
    eng::GameObject& fightTimer = tw.GetWorld().CreateObject("FightTimer");
    auto& countdown = fightTimer.AddComponent<Countdown>();
    // Watches the component apart from its object: the catch must destroy the countdown but leave
    // the object that holds it active.
    const eng::Ref<eng::Component> countdownRef(&countdown);
    BossFightManager::Instance->timer = &countdown;
    Crash();
    Pursuer().FinalLost();
    EXPECT_FALSE(tw.Find("RevivePanel")->ActiveSelf());
    tw.RunFrames(1);
    EXPECT_FALSE(boss);
    EXPECT_FALSE(countdownRef);
    EXPECT_TRUE(fightTimer.ActiveSelf());
    // With the single frame before it, this check falls just past 0.6 s and the next just past
    // 0.75 s, on either side of the shot at 0.7 s.
    tw.RunSeconds(0.6);
    EXPECT_FALSE(shooter.GetBool("Shoot"));
    tw.RunSeconds(0.15);
    EXPECT_TRUE(shooter.GetBool("Shoot"));
    tw.RunSeconds(0.4);
    EXPECT_NEAR(tw.Find("PlayerRoot")->GetTransform().LocalPosition().y, runtest::DEATH_Y_OFFSET, 1e-3f);
    EXPECT_NEAR(tw.Find("PoliceZubbo")->GetTransform().Position().x, Tuned().pursuer.endPosTraX, 1e-3f);
    EXPECT_FLOAT_EQ(Spawner().movingSpeed, 0);
}

// Index 0..3 drive the analog glitch's parameters in order, 4 the digital one, by 0.001 a frame.
TEST_F(ReviveFixture, GlitchRaisesOneParameterPerIndex) {
    eng::RenderSettings* render = nullptr;
    // Captures the pointer by reference, so after each Load it reads the settings fetched for that
    // pass.
    auto parameters = [&] {
        return std::vector<float>{render->analogScanLineJitter, render->analogVerticalJump, render->analogHorizontalShake,
                                  render->analogColorDrift, render->digitalIntensity};
    };
    // Index 5 goes one past the last parameter and must leave all five unchanged. For the others,
    // ten frames of 0.001 make 0.01, measured after one frame so that the start is left out.
    for (int index = 0; index <= 5; ++index) {
        Load();
        render = &tw.GetWorld().Render();
        Pursuer().GlostchAnimation(index);
        tw.RunFrames(1);
        const std::vector<float> before = parameters();
        tw.RunFrames(10);
        const std::vector<float> after = parameters();
        for (int p = 0; p < 5; ++p)
            EXPECT_NEAR(after[p] - before[p], p == index ? 0.01f : 0.0f, 1e-5f) << "index " << index << ", parameter " << p;
    }
}

// Uses a bare world instead of the run fixture, so the slider, countdown and label are built and
// linked by hand.
TEST(TimerZubboLabel, ShowsWholeSecondsAndStopsTheCountdownWithoutHp) {
    eng::TestWorld tw;
    eng::GameObject& o = tw.GetWorld().CreateObject("PursuerTimer");
    auto& slider = o.AddComponent<eng::Slider>();
    auto& countdown = o.AddComponent<CountdownTimer>();
    countdown.startValue = 5; // the label's own start value wins, even over a countdown that started first
    countdown.slider = &slider;
    auto& label = tw.GetWorld().CreateObject("PursuerTimerText").AddComponent<eng::Label>();
    auto& zubbo = o.AddComponent<TimerZubbo>();
    zubbo.timer = &countdown;
    zubbo.slider = &slider;
    zubbo._text = &label;
    tw.RunFrames(1);
    EXPECT_EQ(zubbo.HP, 4);
    EXPECT_FLOAT_EQ(countdown.startValue, 20);
    tw.RunSeconds(2.5);
    // About 17.5 s remain of the 20, and the label drops the fraction.
    EXPECT_EQ(label.text, "17s");
    zubbo.HP = 0;
    tw.RunFrames(1);
    // Read one frame after HP reaches 0, so the stop has taken effect and the next two seconds
    // must not change the value.
    const float stopped = countdown.Remaining();
    tw.RunSeconds(2);
    EXPECT_FLOAT_EQ(countdown.Remaining(), stopped);
    EXPECT_EQ(label.text, "17s");
}
