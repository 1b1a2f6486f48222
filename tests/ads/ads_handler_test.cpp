#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <thread>

#include "ads/AdsHandler.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/services/Log.h"
#include "platform/services/ScriptedAdsSdk.h"
#include "platform/testing/TestWorld.h"

namespace {

struct AdsFixture : ::testing::Test {
    eng::TestWorld tw;
    AdsHandler* ads = nullptr;
    void SetUp() override {
        eng::Prefab managers{"Managers", [](eng::GameObject& root) {
                                 auto& handler = root.AddComponent<AdsHandler>();
                                 handler._adsAppKey = "test-key";
                                 handler._testMode = true;
                             }};
        // The pointer stays usable for the test because the world in tw owns the handler. One
        // frame runs before a video is marked as loaded.
        ads = tw.GetWorld().Instantiate(managers).GetComponent<AdsHandler>();
        tw.RunFrames(1);
        tw.Ads().SetLoaded(true);
    }
};

} // namespace

TEST_F(AdsFixture, StartsTheSdkWithItsKeyAndTestSwitch) {
    EXPECT_TRUE(tw.Ads().IsInitialized());
    EXPECT_EQ(tw.Ads().AppKey(), "test-key");
    EXPECT_TRUE(tw.Ads().TestMode());
}

TEST_F(AdsFixture, RewardRunsOnTheFrameAfterTheFinishedReport) {
    int rewards = 0;
    ads->ShowRewardedAd([&] { ++rewards; });
    EXPECT_EQ(tw.Ads().ShowCount(), 1);
    EXPECT_TRUE(tw.GetLog().Contains("Show REWARDED"));
    // Frames alone pay nothing while the video is still unreported.
    tw.RunFrames(3);
    EXPECT_EQ(rewards, 0);
    tw.Ads().ReportRewarded();
    // Still zero right after the report: the action must not run inside the SDK's call.
    EXPECT_EQ(rewards, 0);
    tw.RunFrames(1);
    EXPECT_EQ(rewards, 1);
    // Further frames show that the action was used up by its one run.
    tw.RunFrames(3);
    EXPECT_EQ(rewards, 1);
}

// There is one slot for the action, so the second request replaces the first, and a single report
// pays only the second.
TEST_F(AdsFixture, OnlyTheLatestRequestIsRewarded) {
    int first = 0;
    int second = 0;
    ads->ShowRewardedAd([&] { ++first; });
    ads->ShowRewardedAd([&] { ++second; });
    tw.Ads().ReportRewarded();
    tw.RunFrames(1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(AdsFixture, RewardRunsWhileTheGameIsFrozen) {
    int rewards = 0;
    ads->ShowRewardedAd([&] { ++rewards; });
    // Time scale 0 stops scaled game time, yet the payment must not depend on it.
    eng::Time::SetTimeScale(0);
    tw.Ads().ReportRewarded();
    tw.RunFrames(1);
    EXPECT_EQ(rewards, 1);
}

// A request with no video loaded stores its action and shows nothing; nothing runs until a later
// finished report, which pays it once; a later video shown without a request pays it again.
TEST_F(AdsFixture, WithoutAVideoNothingShowsAndTheActionWaits) {
    tw.Ads().SetLoaded(false);
    int rewards = 0;
    ads->ShowRewardedAd([&] { ++rewards; });
    EXPECT_EQ(tw.Ads().ShowCount(), 0);
    EXPECT_TRUE(tw.GetLog().Contains("Try To Show REWARDED"));
    tw.RunFrames(2);
    EXPECT_EQ(rewards, 0);
    tw.Ads().ReportRewarded();
    EXPECT_EQ(rewards, 0) << "never inside the report";
    tw.RunFrames(1);
    EXPECT_EQ(rewards, 1);
    tw.Ads().ReportRewarded();
    tw.RunFrames(1);
    EXPECT_EQ(rewards, 1) << "a second report of the same request";
    EXPECT_TRUE(tw.GetLog().Contains(eng::LogLevel::Warning, "nothing paid"));
    tw.Ads().SetLoaded(true);
    ads->ShowRewarded();
    tw.Ads().ReportRewarded();
    tw.RunFrames(1);
    EXPECT_EQ(rewards, 2);
}

// The test switch is off unless the build's settings turn it on.
TEST(AdsSettings, AHandlerWithoutSettingsStartsTheSdkOutOfTestMode) {
    eng::TestWorld tw;
    eng::Prefab bare{"Managers", [](eng::GameObject& root) { root.AddComponent<AdsHandler>(); }};
    tw.GetWorld().Instantiate(bare);
    tw.RunFrames(1);
    EXPECT_TRUE(tw.Ads().IsInitialized());
    EXPECT_FALSE(tw.Ads().TestMode());
}

// From the request until the SDK says the video ended, whichever way, the frame loop knows a video
// is up; the end is seen no earlier than the reward.
TEST_F(AdsFixture, KnowsWhileAVideoIsUp) {
    EXPECT_FALSE(ads->VideoShowing());
    int rewards = 0;
    // The amount encodes the state at payment: 1 if the video still counts as up, 100 if it has
    // already ended.
    ads->ShowRewardedAd([&] { rewards += ads->VideoShowing() ? 1 : 100; });
    EXPECT_TRUE(ads->VideoShowing());
    tw.Ads().ReportShowStarted();
    tw.RunFrames(2);
    EXPECT_TRUE(ads->VideoShowing());
    // Both reports arrive before the frame step, so that one step has to pay first and then end
    // the video.
    tw.Ads().ReportRewarded();
    tw.Ads().ReportClosed();
    tw.RunFrames(1);
    EXPECT_EQ(rewards, 1) << "the reward runs while the video still counts as up";
    EXPECT_FALSE(ads->VideoShowing());

    // Both endings without a reward, closed and failed, must clear the state within one frame and
    // leave rewards at 1.
    for (bool skipped : {true, false}) {
        ads->ShowRewardedAd([&] { ++rewards; });
        EXPECT_TRUE(ads->VideoShowing());
        if (skipped) tw.Ads().ReportClosed();
        else tw.Ads().ReportShowFailed();
        tw.RunFrames(1);
        EXPECT_FALSE(ads->VideoShowing());
    }
    EXPECT_EQ(rewards, 1);
    tw.Ads().SetLoaded(false);
    ads->ShowRewardedAd([&] { ++rewards; });
    EXPECT_FALSE(ads->VideoShowing()) << "nothing to show, nothing up";
}

TEST_F(AdsFixture, ClosedEarlyGrantsNothing) {
    int rewards = 0;
    ads->ShowRewardedAd([&] { ++rewards; });
    tw.Ads().ReportShowStarted();
    // Closing without a rewarded report before it is what marks the video as skipped.
    tw.Ads().ReportClosed();
    tw.RunFrames(2);
    EXPECT_EQ(rewards, 0);
    EXPECT_TRUE(tw.GetLog().Contains("RewardedVideo closed"));
}

// The SDK reports from its own thread; the reward still runs on the frame loop.
TEST_F(AdsFixture, RewardFromTheSdkThreadRunsOnTheMainThread) {
    std::thread::id ranOn;
    ads->ShowRewardedAd([&] { ranOn = std::this_thread::get_id(); });
    std::thread sdk([this] { tw.Ads().ReportRewarded(); });
    // Joining first guarantees that the report has been made before the frame runs, so the test
    // does not depend on thread timing.
    sdk.join();
    tw.RunFrames(1);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

// The end report of an earlier video (closed, or failed to show) that reaches the handler after
// the next video was asked for, from the SDK's thread, belongs to the earlier one: the new video
// still counts as up, the revive countdown still holds, and its reward still pays.
struct LateEnd {
    const char* name;
    void (*report)(eng::ScriptedAdsSdk&);
};
void PrintTo(const LateEnd& c, std::ostream* os) { *os << c.name; }

class AnEarlierVideosEnd : public AdsFixture, public ::testing::WithParamInterface<LateEnd> {};

TEST_P(AnEarlierVideosEnd, DoesNotEndTheNextOne) {
    int rewards = 0;
    ads->ShowRewardedAd([&] { ++rewards; });
    std::thread sdk([this] { GetParam().report(tw.Ads()); });
    sdk.join();
    // Asked again before the frame loop has seen the first one end.
    ads->ShowRewardedAd([&] { rewards += 10; });
    tw.RunFrames(2);
    EXPECT_TRUE(ads->VideoShowing()) << "the second video is up";
    EXPECT_FALSE(ads->LastRequestFailed());
    std::thread later([this] {
        tw.Ads().ReportRewarded();
        tw.Ads().ReportClosed();
    });
    later.join();
    tw.RunFrames(1);
    EXPECT_FALSE(ads->VideoShowing());
    EXPECT_EQ(rewards, 10) << "the second video's reward, once";
}

INSTANTIATE_TEST_SUITE_P(Ads, AnEarlierVideosEnd,
                         ::testing::Values(LateEnd{"Closed", [](eng::ScriptedAdsSdk& a) { a.ReportClosed(); }},
                                           LateEnd{"FailedToShow", [](eng::ScriptedAdsSdk& a) { a.ReportShowFailed(); }}),
                         [](const auto& c) { return std::string(c.param.name); });

// "Watch video" is told when there is nothing to watch: no video loaded, or the one asked for
// failed to show; the next video shown clears it.
TEST_F(AdsFixture, KnowsWhenARequestShowedNothing) {
    EXPECT_TRUE(ads->VideoReady());
    tw.Ads().SetLoaded(false);
    EXPECT_FALSE(ads->VideoReady());
    ads->ShowRewardedAd([] {});
    EXPECT_TRUE(ads->LastRequestFailed()) << "none loaded";
    tw.Ads().SetLoaded(true);
    ads->ShowRewardedAd([] {});
    EXPECT_FALSE(ads->LastRequestFailed()) << "a video shown";
    tw.Ads().ReportShowFailed();
    tw.RunFrames(1);
    EXPECT_TRUE(ads->LastRequestFailed()) << "it failed to show";
    ads->ShowRewardedAd([] {});
    tw.Ads().ReportClosed();
    tw.RunFrames(1);
    EXPECT_FALSE(ads->LastRequestFailed()) << "closed is not a failure";
}

// A reward that asks for the next video replaces the stored action while it runs.
TEST_F(AdsFixture, RewardThatRequestsAnotherVideoIsSafe) {
    int chained = 0;
    // The outer action is running when it stores the inner one. The inner action must survive the
    // end of that run and wait for its own report.
    ads->ShowRewardedAd([this, &chained] { ads->ShowRewardedAd([&chained] { ++chained; }); });
    tw.Ads().ReportRewarded();
    tw.RunFrames(1);
    EXPECT_EQ(tw.Ads().ShowCount(), 2);
    tw.Ads().ReportRewarded();
    tw.RunFrames(1);
    EXPECT_EQ(chained, 1);
}

TEST_F(AdsFixture, ASecondHandlerDestroysItselfAndTheFirstKeepsItsAction) {
    int rewards = 0;
    ads->ShowRewardedAd([&] { ++rewards; });
    eng::Prefab again{"Managers", [](eng::GameObject& root) { root.AddComponent<AdsHandler>(); }};
    // The Ref turns empty once the object is destroyed, which a raw pointer could not show.
    const eng::Ref<eng::GameObject> second(&tw.GetWorld().Instantiate(again));
    tw.RunFrames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(AdsHandler::Instance, ads);
    // The request made before the duplicate appeared is still pending in the first handler and is
    // paid once.
    tw.Ads().ReportRewarded();
    tw.RunFrames(1);
    EXPECT_EQ(rewards, 1);
}
