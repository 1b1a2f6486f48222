#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/ScriptedAdsSdk.h"
#include "platform/services/SimulatedAdsSdk.h"
#include "services_temp_dir.h"

namespace eng {
namespace {

// Records each report with the thread it came on; tests wait for a report with a bounded wait.
class RecordingListener : public AdsListener {
public:
    void OnAdLoaded() override { Add("loaded"); }
    // The reason is copied into a string of its own, so the record doesn't depend on the view
    // after the call. Tests must match the whole text, prefix included.
    void OnAdLoadFailed(std::string_view reason) override { Add("load failed: " + std::string(reason)); }
    void OnAdShowStarted() override { Add("started"); }
    void OnAdShowFailed(std::string_view reason) override { Add("show failed: " + std::string(reason)); }
    void OnAdRewarded() override { Add("rewarded"); }
    void OnAdClosed() override { Add("closed"); }
    void OnAdClicked() override { Add("clicked"); }
    void OnAdExpired() override { Add("expired"); }

    // Counts all reports so far, so one that came before the call satisfies it at once. To wait
    // for a repeat, pass the total: 2 means the second "loaded" since the listener was made. False
    // means five seconds passed without it.
    bool WaitFor(const std::string& report, int times = 1) {
        std::unique_lock lock(_mutex);
        return _changed.wait_for(lock, std::chrono::seconds(5), [&] {
            return std::count(_reports.begin(), _reports.end(), report) >= times;
        });
    }
    std::vector<std::string> Reports() {
        std::lock_guard lock(_mutex);
        return _reports;
    }
    std::vector<std::thread::id> Threads() {
        std::lock_guard lock(_mutex);
        return _threads;
    }

private:
    void Add(std::string report) {
        {
            // Both lists grow under one lock, so the same index in each belongs to the same
            // report. The lock is released before the notify, so a woken waiter needn't block on
            // it.
            std::lock_guard lock(_mutex);
            _reports.push_back(std::move(report));
            _threads.push_back(std::this_thread::get_id());
        }
        _changed.notify_all();
    }
    std::mutex _mutex;
    std::condition_variable _changed;
    std::vector<std::string> _reports;
    std::vector<std::thread::id> _threads;
};

TEST(ScriptedAdsSdk, DoesNothingByItselfAndReportsWhatTheTestSends) {
    ScriptedAdsSdk sdk;
    RecordingListener listener;
    sdk.SetListener(&listener);
    EXPECT_FALSE(sdk.IsInitialized());
    EXPECT_FALSE(sdk.CanShow());
    sdk.Initialize("app-key", true);
    EXPECT_TRUE(sdk.IsInitialized());
    EXPECT_EQ(sdk.AppKey(), "app-key");
    EXPECT_TRUE(sdk.TestMode());
    EXPECT_FALSE(sdk.IsLoaded());
    EXPECT_TRUE(listener.Reports().empty());

    // The join guarantees that the report has been made before the checks below, so no timed wait
    // is needed.
    std::thread([&sdk] { sdk.ReportLoaded(); }).join();
    EXPECT_TRUE(sdk.IsLoaded());
    EXPECT_TRUE(sdk.CanShow());
    sdk.SetCanShow(false);
    EXPECT_FALSE(sdk.CanShow());

    sdk.Show();
    sdk.Show();
    EXPECT_EQ(sdk.ShowCount(), 2);
    std::thread([&sdk] {
        sdk.ReportShowStarted();
        sdk.ReportRewarded();
        sdk.ReportClosed();
        sdk.ReportShowFailed("capped");
        sdk.ReportLoadFailed("no fill");
    }).join();
    EXPECT_EQ(listener.Reports(), (std::vector<std::string>{"loaded", "started", "rewarded", "closed",
                                                             "show failed: capped", "load failed: no fill"}));
    // With the listener detached, the next report must not reach it: the count stays at the six
    // reports listed above.
    sdk.SetListener(nullptr);
    sdk.ReportRewarded();
    EXPECT_EQ(listener.Reports().size(), 6u);
}

SimulatedAdsSdk::Timing Quick() {
    SimulatedAdsSdk::Timing t;
    t.loadDelay = std::chrono::milliseconds(5);
    t.videoLength = std::chrono::milliseconds(10);
    return t;
}

TEST(SimulatedAdsSdk, LoadsShowsAndRewardsFromItsOwnThread) {
    testutil::CapturedLog captured;
    RecordingListener listener;
    SimulatedAdsSdk sdk(Quick());
    sdk.SetListener(&listener);
    EXPECT_FALSE(sdk.IsLoaded());
    sdk.Initialize("key", true);
    ASSERT_TRUE(listener.WaitFor("loaded"));
    EXPECT_TRUE(sdk.IsLoaded());
    EXPECT_TRUE(sdk.CanShow());

    sdk.Show();
    EXPECT_FALSE(sdk.IsLoaded());
    ASSERT_TRUE(listener.WaitFor("closed"));
    const auto reports = listener.Reports();
    // Compares just the first four reports, because the next video takes only 5 ms to load and its
    // "loaded" may already be in the copy. The size check keeps begin() + 4 within the list.
    ASSERT_GE(reports.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(reports.begin(), reports.begin() + 4),
              (std::vector<std::string>{"loaded", "started", "rewarded", "closed"}));
    for (std::thread::id id : listener.Threads()) EXPECT_NE(id, std::this_thread::get_id());

    ASSERT_TRUE(listener.WaitFor("loaded", 2)); // the next video comes in after the last one closed
    EXPECT_EQ(listener.Reports()[4], "loaded");
    EXPECT_TRUE(sdk.IsLoaded());
}

TEST(SimulatedAdsSdk, ShowWithoutAVideoReportsShowFailed) {
    RecordingListener listener;
    SimulatedAdsSdk::Timing slow;
    // A minute's load can't finish during the test, so even after Initialize there is no video and
    // CanShow stays false.
    slow.loadDelay = std::chrono::seconds(60);
    SimulatedAdsSdk sdk(slow);
    sdk.SetListener(&listener);
    sdk.Show(); // before Initialize
    ASSERT_TRUE(listener.WaitFor("show failed: no video loaded"));
    sdk.Initialize("key", false);
    EXPECT_FALSE(sdk.CanShow());
    sdk.Show();
    sdk.SetListener(nullptr);
}

TEST(SimulatedAdsSdk, ShutsDownCleanlyInTheMiddleOfAVideo) {
    RecordingListener listener;
    SimulatedAdsSdk::Timing t = Quick();
    // The video can't end by itself in the test's time, so "started" as the last report shows that
    // destroying the SDK in mid-video sent neither a reward nor a close.
    t.videoLength = std::chrono::seconds(60);
    {
        SimulatedAdsSdk sdk(t);
        sdk.SetListener(&listener);
        sdk.Initialize("key", true);
        ASSERT_TRUE(listener.WaitFor("loaded"));
        sdk.Show();
        ASSERT_TRUE(listener.WaitFor("started"));
    }
    const auto reports = listener.Reports();
    EXPECT_EQ(reports.back(), "started");
}

TEST(SimulatedAdsSdk, ReplacingTheListenerWaitsForAReportInFlight) {
    struct SlowListener : AdsListener {
        // Atomic because the SDK's thread sets these flags while the test's thread reads them.
        std::atomic<bool> inside{false};
        std::atomic<bool> done{false};
        void OnAdLoaded() override {
            inside = true;
            // Holds the report open long enough for the test to see inside and call SetListener in
            // the middle of it. If that call didn't wait, done would still be false when it
            // returned.
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            done = true;
        }
    };
    SlowListener slow;
    SimulatedAdsSdk sdk(Quick());
    sdk.SetListener(&slow);
    sdk.Initialize("key", true);
    for (int i = 0; i < 500 && !slow.inside; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(slow.inside);
    sdk.SetListener(nullptr);
    EXPECT_TRUE(slow.done); // the report had finished before SetListener returned
}

// Skipping closes the video with no reward; the next one loads as after a watched video.
TEST(SimulatedAdsSdk, SkipClosesTheVideoWithoutTheReward) {
    RecordingListener listener;
    SimulatedAdsSdk::Timing t = Quick();
    t.videoLength = std::chrono::seconds(60);
    SimulatedAdsSdk sdk(t);
    sdk.SetListener(&listener);
    sdk.Skip(); // nothing playing: nothing happens
    sdk.Initialize("key", true);
    ASSERT_TRUE(listener.WaitFor("loaded"));
    sdk.Show();
    ASSERT_TRUE(listener.WaitFor("started"));
    const VideoOnScreen playing = sdk.OnScreen();
    EXPECT_TRUE(playing.playing);
    EXPECT_FLOAT_EQ(playing.length, 60);
    // This SDK runs on real time, so the bound leaves ten seconds of slack for a slow machine.
    EXPECT_GT(playing.secondsLeft, 50);
    sdk.Skip();
    ASSERT_TRUE(listener.WaitFor("closed"));
    ASSERT_TRUE(listener.WaitFor("loaded", 2));
    EXPECT_FALSE(sdk.OnScreen().playing);
    EXPECT_EQ(listener.Reports(), (std::vector<std::string>{"loaded", "started", "closed", "loaded"}));
    sdk.SetListener(nullptr);
}

// Stepped, the SDK's time is the caller's: each report comes exactly when the time it is due
// has been handed over, still from the SDK's own thread.
TEST(SimulatedAdsSdk, SteppedTimeMakesEveryReportAtItsStep) {
    RecordingListener listener;
    SimulatedAdsSdk::Timing t;
    t.loadDelay = std::chrono::milliseconds(500);
    t.videoLength = std::chrono::milliseconds(3000);
    t.stepped = true;
    SimulatedAdsSdk sdk(t);
    sdk.SetListener(&listener);
    sdk.Initialize("key", true);
    // 0.49 s is just short of the 500 ms load and the next 0.01 s completes it. The list is read
    // with no wait, so Advance must return only after the due reports are made.
    sdk.Advance(0.49);
    EXPECT_TRUE(listener.Reports().empty());
    sdk.Advance(0.01);
    EXPECT_EQ(listener.Reports(), (std::vector<std::string>{"loaded"}));
    sdk.Show();
    EXPECT_EQ(listener.Reports().back(), "started") << "Show returns once its report is made";
    sdk.Advance(1);
    EXPECT_NEAR(sdk.OnScreen().secondsLeft, 2, 1e-4);
    // 1 + 1.99 s leaves 0.01 s of the three-second video, so still no reward; the following step
    // brings the reward and the close together.
    sdk.Advance(1.99);
    EXPECT_EQ(listener.Reports().size(), 2u);
    sdk.Advance(0.01);
    EXPECT_EQ(listener.Reports(), (std::vector<std::string>{"loaded", "started", "rewarded", "closed"}));
    for (std::thread::id id : listener.Threads()) EXPECT_NE(id, std::this_thread::get_id());
    sdk.Show();
    EXPECT_EQ(listener.Reports().back(), "show failed: no video loaded") << "the next one is still loading";
    sdk.SetListener(nullptr);
}

// Where there are no threads the caller's thread makes the reports: those due with time at
// Pump, a show's own at Show; a listener that shows again from inside a report gets its reports
// after the one it is in.
TEST(SimulatedAdsSdk, WithoutAThreadOfItsOwnTheCallerMakesEveryReport) {
    struct Reshow : RecordingListener {
        SimulatedAdsSdk* sdk = nullptr;
        void OnAdLoaded() override {
            // Records first, so "loaded" is in the list before anything that the Show below may
            // report.
            RecordingListener::OnAdLoaded();
            if (sdk) sdk->Show();
        }
    };
    Reshow listener;
    SimulatedAdsSdk::Timing t;
    t.loadDelay = std::chrono::milliseconds(500);
    t.videoLength = std::chrono::milliseconds(3000);
    t.stepped = true;
    t.ownThread = false;
    SimulatedAdsSdk sdk(t);
    sdk.SetListener(&listener);
    sdk.Initialize("key", true);
    sdk.Advance(0.49);
    sdk.Pump();
    EXPECT_TRUE(listener.Reports().empty());
    listener.sdk = &sdk;
    // The load falls due here and the listener calls Show from inside the report. Both "loaded"
    // and "started" are recorded by the time Advance returns, with no Pump after it.
    sdk.Advance(0.01);
    EXPECT_EQ(listener.Reports(), (std::vector<std::string>{"loaded", "started"}));
    listener.sdk = nullptr;
    sdk.Advance(3);
    EXPECT_EQ(listener.Reports(), (std::vector<std::string>{"loaded", "started", "rewarded", "closed"}));
    for (std::thread::id id : listener.Threads()) EXPECT_EQ(id, std::this_thread::get_id());
    sdk.SetListener(nullptr);
}

// A tap on the playing video is reported and the video plays on to its reward; a loaded video
// left unshown expires and another loads.
TEST(SimulatedAdsSdk, ClicksAreReportedAndOldVideosExpire) {
    RecordingListener listener;
    SimulatedAdsSdk::Timing t;
    t.loadDelay = std::chrono::milliseconds(500);
    t.videoLength = std::chrono::milliseconds(3000);
    t.expireAfter = std::chrono::seconds(60);
    t.stepped = true;
    SimulatedAdsSdk sdk(t);
    sdk.SetListener(&listener);
    sdk.Initialize("key", true);
    sdk.Click(); // nothing playing: nothing to click
    sdk.Advance(0.5);
    // Expiry counts from the load, not from Initialize: 60.49 s have passed in all, but the video
    // is 59.99 s old and still good. The next 0.01 s makes it 60 and it expires.
    sdk.Advance(59.99);
    EXPECT_EQ(listener.Reports(), (std::vector<std::string>{"loaded"}));
    sdk.Advance(0.01);
    EXPECT_EQ(listener.Reports(), (std::vector<std::string>{"loaded", "expired"}));
    EXPECT_FALSE(sdk.IsLoaded());
    sdk.Advance(0.5);
    ASSERT_TRUE(sdk.IsLoaded());
    sdk.Show();
    sdk.Click();
    EXPECT_EQ(listener.Reports().back(), "clicked");
    EXPECT_TRUE(sdk.OnScreen().playing);
    // The full three seconds since Show are still needed after the click, which neither ended the
    // video nor cost the reward.
    sdk.Advance(3);
    EXPECT_EQ(listener.Reports(), (std::vector<std::string>{"loaded", "expired", "loaded", "started", "clicked",
                                                             "rewarded", "closed"}));
    sdk.SetListener(nullptr);
}

} // namespace
} // namespace eng
