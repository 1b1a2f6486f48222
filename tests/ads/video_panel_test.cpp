#include <gtest/gtest.h>

#include "ads/AdsHandler.h"
#include "ads/SimulatedVideoPanel.h"
#include "content/Content.h"
#include "content/game_scenes.h"
#include "platform/core/World.h"
#include "platform/services/Log.h"
#include "platform/services/ScriptedAdsSdk.h"
#include "platform/services/Tally.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/Widgets.h"

// The development SDK's video on screen, in the real scenes.
namespace {

struct VideoPanel : ::testing::Test {
    eng::TestWorld tw{gametest::GameScenes()};
    void SetUp() override {
        tw.LoadScene(content::MENU_SCENE);
        tw.Ads().SetLoaded(true);
    }
    bool Shown() { return tw.Find("SimulatedVideo")->ActiveInHierarchy(); }
};

TEST_F(VideoPanel, ShowsWhileTheVideoPlaysWithItsCountdownAndProgress) {
    ASSERT_NE(tw.Find("SimulatedVideo"), nullptr);
    EXPECT_FALSE(Shown());
    AdsHandler::Instance->ShowRewardedAd([] {});
    tw.Ads().SetVideoTime(30, 29.2f);
    tw.Ads().ReportShowStarted();
    tw.RunFrames(1);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(tw.LabelText("VideoCountdown"), "30");
    EXPECT_NEAR(tw.Get<eng::Image>("VideoProgress")->fillAmount, 0.8f / 30, 1e-4f);
    tw.Ads().SetVideoTime(30, 0.4f);
    tw.RunFrames(1);
    EXPECT_EQ(tw.LabelText("VideoCountdown"), "1");
    EXPECT_EQ(tw.Counts().Get("ads.video.shown"), 1);
    tw.Ads().ReportRewarded();
    tw.Ads().ReportClosed();
    tw.RunFrames(1);
    EXPECT_FALSE(Shown());
}

// The panel covers the screen and takes every press; its skip button asks the SDK to close.
TEST_F(VideoPanel, TakesThePressesAndItsSkipButtonSkips) {
    AdsHandler::Instance->ShowRewardedAd([] {});
    tw.Ads().ReportShowStarted();
    tw.RunFrames(1);
    eng::UiSystem& ui = tw.GetWorld().Ui();
    // A spot of the menu's Play button that the video's own skip button does not cover.
    const eng::Rect play = tw.Find("PlayButton")->GetComponent<eng::UiRect>()->CanvasRect();
    const glm::vec2 under{play.min.x + 30, play.Center().y};
    ASSERT_FALSE(tw.Find("VideoSkipButton")->GetComponent<eng::UiRect>()->CanvasRect().Contains(under));
    EXPECT_TRUE(ui.PointerDown(ui.CanvasToScreen(under))) << "the game under the video hears nothing";
    EXPECT_EQ(ui.PressTarget(), tw.Get<eng::Button>("VideoBlocker")) << "the menu under the video takes no press";
    ui.PointerUp(ui.CanvasToScreen(under));
    ASSERT_TRUE(tw.PressButton("VideoSkipButton"));
    EXPECT_EQ(tw.Ads().SkipCount(), 1);
    EXPECT_EQ(tw.Counts().Get("ads.video.skipped"), 1);
    tw.Ads().ReportClosed();
    tw.RunFrames(1);
    EXPECT_FALSE(Shown());
}

// A tap on the video's picture is the advert's click: the SDK is told and the handler logs it;
// the video plays on. An expired video only leaves a log line.
TEST_F(VideoPanel, ATapOnThePictureClicksTheAdvert) {
    AdsHandler::Instance->ShowRewardedAd([] {});
    tw.Ads().ReportShowStarted();
    tw.RunFrames(1);
    ASSERT_TRUE(tw.PressButton("VideoPicture"));
    EXPECT_EQ(tw.Ads().ClickCount(), 1);
    EXPECT_EQ(tw.Ads().SkipCount(), 0);
    tw.Ads().ReportClicked();
    tw.Ads().ReportExpired();
    tw.RunFrames(1);
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(tw.GetLog().Contains("RewardedVideo clicked"));
    EXPECT_TRUE(tw.GetLog().Contains("RewardedVideo expired"));
    EXPECT_FALSE(tw.Ads().IsLoaded());
}

// One panel for the whole application: the next scene's copy removes itself.
TEST_F(VideoPanel, OnePanelAcrossScenes) {
    SimulatedVideoPanel* first = SimulatedVideoPanel::Instance;
    ASSERT_NE(first, nullptr);
    tw.LoadScene(content::GAME_SCENE);
    tw.RunFrames(1);
    EXPECT_EQ(SimulatedVideoPanel::Instance, first);
    std::vector<SimulatedVideoPanel*> panels;
    tw.GetWorld().FindObjectsOfType(panels, true);
    EXPECT_EQ(panels.size(), 1u);
}

} // namespace
