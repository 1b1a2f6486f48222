#include <gtest/gtest.h>

#include <string>

#include "platform/services/ScriptedAdsSdk.h"
#include "run_manager_fixture.h"

using runtest::RunFixture;

namespace {

struct ReviveFixture : RunFixture {
    void Running(float speed = 0.8f) {
        Load();
        StartRun();
        Spawner().movingSpeed = speed;
        Spawner().speedIncreasing = false;
    }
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
    EXPECT_TRUE(Shown("RespWin"));
    EXPECT_FLOAT_EQ(Spawner().movingSpeed, 0);
    EXPECT_FLOAT_EQ(Pursuer().SavedSpeed(), 0.8f);
    tw.RunSeconds(0.65);
    EXPECT_EQ(eng::Time::TimeScale(), 1);
    tw.RunSeconds(0.1);
    EXPECT_EQ(eng::Time::TimeScale(), 0);
    EXPECT_EQ(tw.LabelText("RespTimer"), "3");
    const char* expected[] = {"2", "1", "0"};
    for (const char* digit : expected) {
        tw.RunSeconds(1);
        EXPECT_EQ(tw.LabelText("RespTimer"), digit);
    }
    EXPECT_FALSE(Pursuer()._Lost);
    tw.RunSeconds(1);
    EXPECT_TRUE(Pursuer()._Lost);
    EXPECT_EQ(eng::Time::TimeScale(), 1);
    EXPECT_FALSE(Shown("RespWin"));
    EXPECT_TRUE(Pursuer().IsCatching());
    tw.RunSeconds(0.25);
    EXPECT_TRUE(Shown("NewCam"));
    tw.RunSeconds(2.85);
    EXPECT_FALSE(Gm().GameEnd);
    tw.RunSeconds(0.15);
    EXPECT_TRUE(Gm().GameEnd);
    EXPECT_TRUE(Shown("EndWin"));
}

TEST_F(ReviveFixture, GivingUpAtTwoEndsTheRunThreePointTwoSecondsLater) {
    Running();
    Crash();
    tw.RunSeconds(1.75);
    ASSERT_EQ(tw.LabelText("RespTimer"), "2");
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
    EXPECT_FALSE(Shown("RespWin"));
    EXPECT_FALSE(Mover().jump);
    EXPECT_TRUE(Spawner().speedIncreasing);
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
    Crash();
    EXPECT_FALSE(Shown("RespWin"));
    EXPECT_TRUE(Pursuer()._Lost);
    tw.RunSeconds(3.25);
    EXPECT_TRUE(Gm().GameEnd);
}

// A reward that arrives once the catch has begun must not bring the hero back.
TEST_F(ReviveFixture, LateRewardAfterGivingUpIsIgnored) {
    Running();
    Crash();
    tw.Ads().SetLoaded(true);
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
    EXPECT_TRUE(Shown("RespWin"));
}

TEST_F(ReviveFixture, DeveloperWRevivesOnlyDuringTheOffer) {
    PoliceZubbo::DeveloperShortcuts = true;
    Running(0.8f);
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
    Pursuer().alive = true;
    Pursuer().PreLost();
    EXPECT_FALSE(Pursuer().alive);
    EXPECT_FALSE(Shown("RespWin"));
}

TEST_F(ReviveFixture, RunStartSurgesAndTheSurgeTimerStopsWhileFrozen) {
    Load();
    int starts = 0;
    Pursuer().Started.Add([&] { ++starts; });
    StartRun();
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(Pursuer().wasStart);
    tw.RunSeconds(4.2);
    const float timer = Pursuer().StartTime();
    EXPECT_GE(timer, 10 * 0.9f);
    EXPECT_LE(timer, 15.0f);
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
    EXPECT_NEAR(tw.Find("Pursuer")->GetTransform().Position().z, Body().GetTransform().Position().z, 0.05f);
}
