#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Content.h"
#include "content/ui/Ui.h"
#include "content/game_scenes.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/services/ScriptedAdsSdk.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/Widgets.h"
#include "run/GameManager.h"
#include "run/Player.h"
#include "run/PoliceZubbo.h"

// The revive offer, the rewarded video, pause and focus in the real game scene, through the
// buttons a player presses.
namespace {

struct RevivePause : ::testing::Test {
    eng::TestWorld tw{gametest::GameScenes()};

    void SetUp() override {
        tw.LoadScene(content::GAME_SCENE);
        tw.Ads().SetLoaded(true);
        tw.Tap();
        tw.RunSeconds(0.5);
    }

    bool Shown(const char* name) {
        const eng::GameObject* o = tw.Find(name);
        return o && o->ActiveInHierarchy();
    }
    bool Paused() { return Shown("PauseWindow"); }
    GameManager& Manager() { return *GameManager::Instance; }
    PoliceZubbo& Pursuer() { return *PoliceZubbo::Instance; }

    // A tap where the object is drawn: whatever is on top there takes it, as a finger's would.
    void TapOn(const char* name) {
        const eng::GameObject* o = tw.Find(name);
        ASSERT_NE(o, nullptr) << name;
        const eng::UiRect* rect = o->GetComponent<eng::UiRect>();
        ASSERT_NE(rect, nullptr) << name;
        tw.Tap(tw.GetWorld().Ui().CanvasToScreen(rect->CanvasRect().Center()));
    }

    void Crash() {
        eng::GameObject& barrier = tw.GetWorld().CreateObject("CrashBarrier");
        barrier.SetTag("Obstacles");
        Player::Instance->OnTriggerEnter(barrier.AddComponent<eng::BoxCollider>());
        tw.GetWorld().Destroy(barrier);
    }
};

// The video outlasts the 3-2-1-0 countdown: the countdown holds, and the reward revives.
TEST_F(RevivePause, VideoWatchedToTheEndRevivesEvenWhenItOutlastsTheCountdown) {
    Crash();
    tw.RunSeconds(1);
    ASSERT_EQ(tw.LabelText("ReviveTimer"), "3");
    TapOn("VideoButton");
    ASSERT_EQ(tw.Ads().ShowCount(), 1);
    tw.Ads().ReportShowStarted();
    tw.RunSeconds(6);
    EXPECT_EQ(tw.LabelText("ReviveTimer"), "3") << "the countdown holds while the video plays";
    EXPECT_FALSE(Pursuer()._Lost);
    tw.Ads().ReportRewarded();
    tw.Ads().ReportClosed();
    tw.RunFrames(2);
    EXPECT_FALSE(Player::Instance->_death);
    EXPECT_TRUE(Pursuer().Respawned);
    EXPECT_FALSE(Shown("ReviveWindow"));
    tw.RunSeconds(6);
    EXPECT_FALSE(Pursuer()._Lost);
    EXPECT_FALSE(Manager().GameEnd);
}

// A skipped video or one that fails to show pays nothing and leaves the offer as it was: the
// countdown goes on from the digit it held and ends the run when it runs out.
struct VideoThatPaysNothing {
    const char* name;
    void (*end)(eng::ScriptedAdsSdk&);
};
void PrintTo(const VideoThatPaysNothing& c, std::ostream* os) { *os << c.name; }

class ReviveVideoNotWatched : public RevivePause, public ::testing::WithParamInterface<VideoThatPaysNothing> {};

TEST_P(ReviveVideoNotWatched, LeavesTheOfferAsItWas) {
    Crash();
    tw.RunSeconds(1.75);
    ASSERT_EQ(tw.LabelText("ReviveTimer"), "2");
    TapOn("VideoButton");
    tw.RunSeconds(2);
    GetParam().end(tw.Ads());
    tw.RunFrames(1);
    EXPECT_TRUE(Shown("ReviveWindow"));
    EXPECT_TRUE(Player::Instance->_death);
    EXPECT_EQ(tw.LabelText("ReviveTimer"), "2") << "held while the video was up";
    tw.RunSeconds(1);
    EXPECT_EQ(tw.LabelText("ReviveTimer"), "1");
    EXPECT_FALSE(Pursuer()._Lost);
    // The offer is still open: a second video can be asked for.
    TapOn("VideoButton");
    EXPECT_EQ(tw.Ads().ShowCount(), 2);
    tw.Ads().ReportShowFailed();
    tw.RunSeconds(2.1);
    EXPECT_TRUE(Pursuer()._Lost);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReviveVideoNotWatched,
                         ::testing::Values(VideoThatPaysNothing{"Skipped",
                                                                [](eng::ScriptedAdsSdk& ads) {
                                                                    ads.ReportShowStarted();
                                                                    ads.ReportClosed();
                                                                }},
                                           VideoThatPaysNothing{"FailedToShow",
                                                                [](eng::ScriptedAdsSdk& ads) { ads.ReportShowFailed(); }}),
                         [](const auto& param) { return std::string(param.param.name); });

// While the offer is up there is no pause: the button is gone and a pause call does nothing, so
// the end window never opens over a forgotten Paused panel.
TEST_F(RevivePause, NoPauseDuringTheReviveOfferAndNoGhostPanelOnTheEndWindow) {
    Crash();
    tw.RunSeconds(1);
    TapOn("PauseButton");
    EXPECT_FALSE(Paused());
    Manager().Pause();
    EXPECT_FALSE(Paused());
    tw.PressKey(eng::Key::Escape);
    EXPECT_FALSE(Paused());
    EXPECT_EQ(tw.LabelText("ReviveTimer"), "3");
    tw.RunSeconds(1);
    EXPECT_EQ(tw.LabelText("ReviveTimer"), "2") << "the countdown runs on";
    ASSERT_TRUE(tw.RunUntil([&] { return Manager().GameEnd; }, 10));
    EXPECT_TRUE(Shown("EndWindow"));
    EXPECT_FALSE(Paused());
    Manager().Pause();
    EXPECT_FALSE(Paused()) << "nor after the end";
}

// Whatever any subsystem adds to the run's canvas, the Paused panel draws over it.
TEST_F(RevivePause, PausedPanelDrawsAboveEverythingOfTheRun) {
    eng::GameObject* canvas = tw.Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    content::Panel(*canvas, "LaterHudPiece", {0, 0}, {1080, 400}, {1, 0, 0, 1});
    TapOn("PauseButton");
    ASSERT_TRUE(Paused());
    std::vector<eng::UiDrawItem> items;
    tw.GetWorld().Ui().CollectDrawList(items);
    const eng::GameObject& pause = *tw.Find("PauseWindow");
    auto inPause = [&](const eng::GameObject* o) {
        for (const eng::Transform* t = &o->GetTransform(); t; t = t->Parent())
            if (&t->GetGameObject() == &pause) return true;
        return false;
    };
    std::size_t first = items.size();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (inPause(items[i].object)) {
            first = i;
            break;
        }
    ASSERT_LT(first, items.size());
    bool hudBelow = false;
    for (std::size_t i = 0; i < first; ++i) hudBelow |= items[i].object->Name() == "LaterHudPiece";
    EXPECT_TRUE(hudBelow);
    for (std::size_t i = first; i < items.size(); ++i)
        EXPECT_TRUE(inPause(items[i].object)) << items[i].object->Name() << " draws over the Paused panel";
}

// Losing focus freezes the run; it comes back paused, with the panel, for the player to resume.
TEST_F(RevivePause, FocusLostComesBackPaused) {
    const float score = Manager()._score;
    tw.GetWorld().SetApplicationFocus(false);
    EXPECT_TRUE(Paused());
    EXPECT_FLOAT_EQ(tw.GetWorld().TimeScale(), 0);
    tw.GetWorld().SetApplicationFocus(true);
    tw.RunSeconds(1);
    EXPECT_TRUE(Paused());
    EXPECT_FLOAT_EQ(Manager()._score, score);
    ASSERT_TRUE(tw.PressButton("ContinueButton"));
    tw.RunSeconds(3.1);
    EXPECT_GT(Manager()._score, score);
}

// Continue counts 3, 2, 1 over the frozen run before it resumes, so a thumb is back in time.
TEST_F(RevivePause, ContinueCountsDownOverTheFrozenRunThenResumes) {
    Manager().Pause();
    const float score = Manager()._score;
    ASSERT_TRUE(tw.PressButton("ContinueButton"));
    EXPECT_FALSE(Paused()) << "the pause window gives the screen to the count";
    std::vector<std::string> numbers;
    for (int frame = 0; frame < 3 * 60 - 2; ++frame) {
        ASSERT_TRUE(Shown("ResumeCountdown")) << "frame " << frame;
        ASSERT_FLOAT_EQ(tw.GetWorld().TimeScale(), 0) << "frame " << frame;
        const std::string now = tw.LabelText("ResumeCountdownText");
        if (numbers.empty() || numbers.back() != now) numbers.push_back(now);
        tw.RunFrames(1);
    }
    EXPECT_EQ(numbers, (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_FLOAT_EQ(Manager()._score, score);
    tw.RunFrames(4);
    EXPECT_FALSE(Shown("ResumeCountdown"));
    EXPECT_FALSE(Paused());
    EXPECT_FLOAT_EQ(tw.GetWorld().TimeScale(), 1);
    tw.RunSeconds(0.5);
    EXPECT_GT(Manager()._score, score);
}

// Back, the pause button or a lost focus during the count: the pause window again, still frozen.
struct InterruptCase {
    const char* name;
    void (*interrupt)(eng::TestWorld&);
};
void PrintTo(const InterruptCase& c, std::ostream* os) { *os << c.name; }

class ResumeInterrupted : public RevivePause, public ::testing::WithParamInterface<InterruptCase> {};

TEST_P(ResumeInterrupted, BringsThePauseWindowBack) {
    Manager().Pause();
    ASSERT_TRUE(tw.PressButton("ContinueButton"));
    tw.RunSeconds(1.5);
    GetParam().interrupt(tw);
    tw.RunFrames(1);
    EXPECT_TRUE(Paused());
    EXPECT_FALSE(Shown("ResumeCountdown"));
    tw.RunSeconds(3);
    EXPECT_TRUE(Paused()) << "the count does not go on behind the window";
    EXPECT_FLOAT_EQ(tw.GetWorld().TimeScale(), 0);
    ASSERT_TRUE(tw.PressButton("ContinueButton"));
    EXPECT_EQ(tw.LabelText("ResumeCountdownText"), "3") << "a fresh count";
}

INSTANTIATE_TEST_SUITE_P(Cases, ResumeInterrupted,
                         ::testing::Values(InterruptCase{"Back", [](eng::TestWorld& tw) { tw.PressKey(eng::Key::Escape); }},
                                           InterruptCase{"FocusLost",
                                                         [](eng::TestWorld& tw) {
                                                             tw.GetWorld().SetApplicationFocus(false);
                                                             tw.GetWorld().SetApplicationFocus(true);
                                                         }}),
                         [](const auto& c) { return std::string(c.param.name); });

// The pause window's Menu asks first: a run left this way pays none of its coins.
struct LeaveAnswer {
    const char* name;
    void (*answer)(eng::TestWorld&);
    bool leaves;
};
void PrintTo(const LeaveAnswer& c, std::ostream* os) { *os << c.name; }

class LeaveQuestion : public RevivePause, public ::testing::WithParamInterface<LeaveAnswer> {};

TEST_P(LeaveQuestion, IsAskedBeforeTheRunIsLeft) {
    Manager().Pause();
    ASSERT_TRUE(tw.PressButton("PauseMenuButton"));
    tw.RunFrames(1);
    ASSERT_TRUE(Shown("LeaveQuestion"));
    EXPECT_EQ(tw.LabelText("LeaveText"), "Leave the run? Its coins are lost.");
    EXPECT_EQ(tw.GetWorld().ActiveScene().Name(), content::GAME_SCENE) << "nothing left yet";
    GetParam().answer(tw);
    tw.RunSeconds(2);
    EXPECT_FALSE(Shown("LeaveQuestion"));
    if (GetParam().leaves) {
        EXPECT_EQ(tw.GetWorld().ActiveScene().Name(), content::MENU_SCENE);
    } else {
        EXPECT_EQ(tw.GetWorld().ActiveScene().Name(), content::GAME_SCENE);
        EXPECT_TRUE(Paused()) << "back on the pause window";
        EXPECT_FLOAT_EQ(tw.GetWorld().TimeScale(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LeaveQuestion,
    ::testing::Values(LeaveAnswer{"Leave", [](eng::TestWorld& tw) { ASSERT_TRUE(tw.PressButton("LeaveButton")); }, true},
                      LeaveAnswer{"Stay", [](eng::TestWorld& tw) { ASSERT_TRUE(tw.PressButton("StayButton")); }, false},
                      LeaveAnswer{"Back", [](eng::TestWorld& tw) { tw.PressKey(eng::Key::Escape); }, false}),
    [](const auto& c) { return std::string(c.param.name); });

// "Watch video" with nothing to watch says so: dimmed while no video is loaded, and "No video
// right now" then, or once a video asked for failed to show.
TEST_F(RevivePause, WatchVideoSaysWhenThereIsNoVideo) {
    tw.Ads().SetLoaded(false);
    Crash();
    tw.RunSeconds(0.5);
    const eng::Button* video = tw.Get<eng::Button>("VideoButton");
    ASSERT_NE(video, nullptr);
    EXPECT_FALSE(video->interactable) << "drawn dimmed";
    EXPECT_EQ(tw.LabelText("VideoButton"), "No video right now");
    tw.Ads().SetLoaded(true);
    tw.RunFrames(1);
    EXPECT_TRUE(video->interactable);
    EXPECT_EQ(tw.LabelText("VideoButton"), "Watch video");
    TapOn("VideoButton");
    ASSERT_EQ(tw.Ads().ShowCount(), 1);
    tw.Ads().ReportShowFailed();
    tw.RunFrames(2);
    EXPECT_EQ(tw.LabelText("VideoButton"), "No video right now") << "the video asked for failed to show";
    EXPECT_FALSE(video->interactable) << "dimmed for a moment";
    EXPECT_TRUE(Shown("ReviveWindow"));
    tw.RunSeconds(0.9);
    EXPECT_TRUE(video->interactable) << "then it may be tried again";
    EXPECT_EQ(tw.LabelText("VideoButton"), "No video right now") << "still said until the next press";
    TapOn("VideoButton");
    tw.RunFrames(1);
    EXPECT_EQ(tw.Ads().ShowCount(), 2);
    EXPECT_EQ(tw.LabelText("VideoButton"), "Watch video");
}

// During the revive offer the offer keeps the screen: focus loss does not stack a Paused panel.
TEST_F(RevivePause, FocusLostDuringTheOfferLeavesTheOffer) {
    Crash();
    tw.RunSeconds(1);
    tw.GetWorld().SetApplicationFocus(false);
    tw.GetWorld().SetApplicationFocus(true);
    EXPECT_FALSE(Paused());
    EXPECT_TRUE(Shown("ReviveWindow"));
}

} // namespace
