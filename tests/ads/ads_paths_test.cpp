/*
 * Runs rewarded-video requests through AdsHandler and counts how often the reward callback fires.
 * The parameterised test puts a timed SDK behind a bare handler and advances both by hand. The
 * fixtures use the menu scene and a scripted SDK, where the test itself makes the reports,
 * sometimes from another thread. Reports are handled as frames run, so a test reports first, then
 * steps frames, then checks the count. AdWindowFixture builds on ReportsFixture, sharing its
 * counter, and starts requests from the window's buttons.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "ads/AdsHandler.h"
#include "ads/ShowAdWindow.h"
#include "content/Content.h"
#include "content/ShellTemplates.h"
#include "content/Templates.h"
#include "content/game_scenes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/services/Log.h"
#include "platform/services/ScriptedAdsSdk.h"
#include "platform/services/Services.h"
#include "platform/services/SimulatedAdsSdk.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Widgets.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;
using Fill = eng::SimulatedAdsSdk::Fill;

// The handler alone is enough here: the test reaches it through AdsHandler::Instance, with no
// scene or window.
eng::Prefab HandlerTemplate() {
    return {"Managers", [](eng::GameObject& root) { root.AddComponent<AdsHandler>()._adsAppKey = "key"; }};
}

// The development SDK in each of its fills, stepped with the frames, behind the real ads front: a
// request's reward is paid once for a video watched to the end, and never otherwise.
struct SimulatedPath {
    const char* name;
    Fill fill;
    int rewards;
    // Text the log must hold by the end; it tells apart the three endings that all pay 0.
    const char* logged;
    bool played; // a video was on screen
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the struct's namespace.
void PrintTo(const SimulatedPath& c, std::ostream* os) { *os << c.name; }

class SimulatedPaths : public ::testing::TestWithParam<SimulatedPath> {};

TEST_P(SimulatedPaths, PayOnlyForAVideoWatchedToTheEnd) {
    const SimulatedPath& p = GetParam();
    auto services = eng::Services::MakeHeadless(1);
    services->log = std::make_unique<eng::Log>(eng::LogLevel::Error, true);
    eng::SimulatedAdsSdk::Timing timing;
    timing.stepped = true;
    timing.fill = p.fill;
    auto sdkOwned = std::make_unique<eng::SimulatedAdsSdk>(timing);
    // Taken before ownership moves into the services and then the world. Moving a unique_ptr
    // leaves the object where it is, so the reference holds for as long as the world keeps the
    // SDK.
    eng::SimulatedAdsSdk& sdk = *sdkOwned;
    services->ads = std::move(sdkOwned);
    eng::Log& log = *services->log;
    eng::World world(std::move(services));
    const eng::Prefab managers = HandlerTemplate();
    world.Instantiate(managers);
    // The SDK steps before the world, so what it reports in a step is already there for the
    // world's step of the same frame. Part frames are dropped by the cast.
    auto frames = [&](double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / FRAME); ++i) {
            sdk.Advance(FRAME);
            world.Step(FRAME);
        }
    };
    frames(1);
    int rewards = 0;
    AdsHandler::Instance->ShowRewardedAd([&] { ++rewards; });
    // Half a second is about 30 frames: a skipped video is still on screen then, which is why its
    // case expects `played` too.
    frames(0.5);
    EXPECT_EQ(sdk.OnScreen().playing, p.played);
    frames(6);
    EXPECT_EQ(rewards, p.rewards);
    EXPECT_TRUE(log.Contains(p.logged)) << p.logged;
    EXPECT_FALSE(AdsHandler::Instance->VideoShowing()) << "the request is over, whichever way it ended";
    EXPECT_FALSE(sdk.OnScreen().playing);
    frames(10);
    EXPECT_EQ(rewards, p.rewards) << "and it pays no more later";
}

INSTANTIATE_TEST_SUITE_P(Ads, SimulatedPaths,
                         ::testing::Values(SimulatedPath{"fill", Fill::Fill, 1, "RewardedVideo finished", true},
                                           SimulatedPath{"nofill", Fill::NoFill, 0, "RewardedVideo failed to load", false},
                                           SimulatedPath{"fail", Fill::Fail, 0, "RewardedVideo show failed", false},
                                           SimulatedPath{"skip", Fill::Skip, 0, "RewardedVideo closed", true}),
                         [](const auto& path) { return std::string(path.param.name); });

// A plain TEST may reuse the name because the parameterised suite is registered with its prefix,
// as Ads/SimulatedPaths.
TEST(SimulatedPaths, FillsAreNamedAsOnTheCommandLine) {
    Fill fill = Fill::Fill;
    for (const auto& [name, expected] : std::vector<std::pair<const char*, Fill>>{
             {"fill", Fill::Fill}, {"nofill", Fill::NoFill}, {"fail", Fill::Fail}, {"skip", Fill::Skip}}) {
        // Fatal on failure, since `fill` would otherwise still hold the previous round's value
        // when compared.
        ASSERT_TRUE(eng::SimulatedAdsSdk::FillNamed(name, fill)) << name;
        EXPECT_EQ(fill, expected) << name;
    }
    EXPECT_FALSE(eng::SimulatedAdsSdk::FillNamed("sometimes", fill));
}

struct ReportsFixture : ::testing::Test {
    eng::TestWorld tw{gametest::GameScenes()};
    // A plain int is enough even with reporting threads, because the callback runs on the frame
    // loop and not on the reporting thread.
    int rewards = 0;
    void SetUp() override {
        tw.LoadScene(content::MENU_SCENE);
        tw.RunFrames(1);
        tw.Ads().SetLoaded(true);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use
        // Instance unchecked.
        ASSERT_NE(AdsHandler::Instance, nullptr);
    }
    void Request() { AdsHandler::Instance->ShowRewardedAd([this] { ++rewards; }); }
};

// Two reports of one video, a frame apart or racing on two threads: one reward.
TEST_F(ReportsFixture, TwoReportsOfOneVideoPayOnce) {
    Request();
    tw.Ads().ReportRewarded();
    tw.RunFrames(1);
    tw.Ads().ReportRewarded();
    tw.RunFrames(2);
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(tw.GetLog().Contains(eng::LogLevel::Warning, "nothing paid"));

    Request();
    std::atomic<bool> go{false};
    std::vector<std::thread> sdkThreads;
    // Both threads spin on `go`, so their reports start as close together as possible.
    for (int i = 0; i < 2; ++i)
        sdkThreads.emplace_back([&] {
            while (!go) std::this_thread::yield();
            tw.Ads().ReportRewarded();
        });
    go = true;
    // Both reports are in before the next frame runs. The expected total is 2: one from the first
    // request, one from this pair.
    for (auto& t : sdkThreads) t.join();
    tw.RunFrames(2);
    EXPECT_EQ(rewards, 2);
}

TEST_F(ReportsFixture, AVideoThatFailedToShowOrWasSkippedPaysNothingEvenIfAReportFollows) {
    Request();
    tw.Ads().ReportShowFailed();
    // The failure already ended the request, so this report finds nothing to pay, although no
    // frame ran between the two.
    tw.Ads().ReportRewarded();
    tw.RunFrames(2);
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(AdsHandler::Instance->VideoShowing());
    Request();
    tw.Ads().ReportShowStarted();
    tw.Ads().ReportClosed();
    tw.RunFrames(2);
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(AdsHandler::Instance->VideoShowing());
}

// The SDK's thread reports while the run loads: the reward still runs once, on the frame loop,
// the frame after, into the scene that is there by then.
TEST_F(ReportsFixture, AReportDuringASceneLoadIsPaidOnceOnTheFrameLoop) {
    // A default id matches no running thread, so the last check also fails if the reward never
    // ran.
    std::thread::id paidOn;
    AdsHandler::Instance->ShowRewardedAd([&] {
        ++rewards;
        paidOn = std::this_thread::get_id();
    });
    std::atomic<bool> loading{false};
    std::thread sdk([&] {
        while (!loading) std::this_thread::yield();
        tw.Ads().ReportRewarded();
        tw.Ads().ReportClosed();
    });
    loading = true;
    tw.LoadScene(content::GAME_SCENE);
    // The reports may land before, during or after the load; joining first guarantees that both
    // are in before the frames that pay.
    sdk.join();
    tw.RunFrames(2);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(paidOn, std::this_thread::get_id());
}

// Once its handler is gone the SDK's reports reach nobody: no crash, no reward later.
TEST_F(ReportsFixture, ReportsAfterTheHandlerWasDestroyedReachNobody) {
    Request();
    eng::Destroy(AdsHandler::Instance->GetGameObject());
    // The destruction has taken effect after this frame, with the request still unanswered.
    tw.RunFrames(1);
    ASSERT_EQ(AdsHandler::Instance, nullptr);
    std::thread sdk([&] {
        tw.Ads().ReportRewarded();
        tw.Ads().ReportClosed();
    });
    sdk.join();
    tw.RunFrames(3);
    EXPECT_EQ(rewards, 0);
}

struct AdWindowFixture : ReportsFixture {
    // Needs the menu scene's Canvas, which SetUp loaded. The returned pointer dies with the
    // window, so tests that outlast it hold a Ref to the object, which turns false once that is
    // destroyed.
    ShowAdWindow* Spawn() {
        eng::GameObject& canvas = *tw.Find("Canvas");
        eng::GameObject& copy = tw.GetWorld().Instantiate(content::Library::Get().Shell().AdWindow(), &canvas.GetTransform());
        auto* window = copy.GetComponent<ShowAdWindow>();
        window->Init([this] { ++rewards; });
        return window;
    }
};

TEST_F(AdWindowFixture, WatchingAsksForTheVideoAndTheWindowGoes) {
    ShowAdWindow* window = Spawn();
    const eng::Ref<eng::GameObject> copy(&window->GetGameObject());
    EXPECT_FLOAT_EQ(window->_window->GetTransform().LocalScale().x, 0);
    tw.RunSeconds(0.25);
    EXPECT_FLOAT_EQ(window->_window->GetTransform().LocalScale().x, 1);
    ASSERT_TRUE(tw.PressButton("AdWindowWatch"));
    EXPECT_EQ(tw.Ads().ShowCount(), 1);
    // The closing takes between 0.1 and 0.25 s: the copy is still there at the first check and
    // gone at the second.
    tw.RunSeconds(0.1);
    EXPECT_TRUE(copy) << "it shrinks first";
    tw.RunSeconds(0.15);
    EXPECT_FALSE(copy);
    // The reward comes after the window is destroyed; its action captures the fixture, not the
    // window.
    tw.Ads().ReportRewarded();
    tw.RunFrames(1);
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdWindowFixture, WithNoVideoTheWindowClosesAndGrantsNothing) {
    // Undoes the loaded state from SetUp, so pressing Watch finds no video to show.
    tw.Ads().SetLoaded(false);
    const eng::Ref<eng::GameObject> copy(&Spawn()->GetGameObject());
    tw.RunSeconds(0.25);
    ASSERT_TRUE(tw.PressButton("AdWindowWatch"));
    tw.RunSeconds(0.25);
    EXPECT_FALSE(copy);
    EXPECT_EQ(tw.Ads().ShowCount(), 0);
    tw.RunFrames(2);
    EXPECT_EQ(rewards, 0);
    // The window's action stays the stored one: it is what the next finished report pays.
    tw.Ads().ReportRewarded();
    tw.RunFrames(1);
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdWindowFixture, NoThanksClosesWithoutAVideo) {
    const eng::Ref<eng::GameObject> copy(&Spawn()->GetGameObject());
    tw.RunSeconds(0.25);
    ASSERT_TRUE(tw.PressButton("AdWindowClose"));
    tw.RunSeconds(0.25);
    EXPECT_FALSE(copy);
    EXPECT_EQ(tw.Ads().ShowCount(), 0);
}

} // namespace
