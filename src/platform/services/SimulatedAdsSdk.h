#pragma once
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/services/Ads.h"
#include "platform/services/AdsListenerSlot.h"

namespace eng {

// The development SDK: a worker thread "loads" a video a while after Initialize and after every
// shown video; Show plays one for the video length and reports show started, rewarded and closed;
// Skip closes it early without the reward. Every report comes from the worker thread, as a real
// SDK's may. It has no screen: the game draws the playing video from OnScreen().
//
// Stepped, its time moves only by Advance, which returns once the worker has made every report
// due by then; Initialize, Show and Skip wait for theirs too. Headless runs step it with their
// frames, so the same seed plays the same videos.
class SimulatedAdsSdk final : public RewardedAdsSdk {
public:
    struct Timing {
        std::chrono::milliseconds loadDelay{500};
        std::chrono::milliseconds videoLength{5000};
        bool stepped = false;
    };

    SimulatedAdsSdk() : SimulatedAdsSdk(Timing{}) {}
    explicit SimulatedAdsSdk(Timing timing);
    ~SimulatedAdsSdk() override;
    SimulatedAdsSdk(const SimulatedAdsSdk&) = delete;
    SimulatedAdsSdk& operator=(const SimulatedAdsSdk&) = delete;

    void Initialize(std::string_view appKey, bool testMode) override;
    bool IsInitialized() const override;
    bool IsLoaded() const override;
    bool CanShow() const override;
    // Without a loaded video the worker reports show failed.
    void Show() override;
    void SetListener(AdsListener* listener) override { _listener.Set(listener); }
    VideoOnScreen OnScreen() const override;
    void Skip() override;

    // Stepped only: moves the SDK's time on and waits for the reports due by then.
    void Advance(double seconds);

private:
    enum class Phase { Idle, Loading, Loaded, ShowRequested, Showing };
    using Duration = std::chrono::duration<double>;

    void Run();
    // Seconds on the SDK's own clock: the steady clock, or the stepped time.
    double Now() const;
    void WaitUntilIdle(std::unique_lock<std::mutex>& lock);
    // Something for the worker to report by now; the caller holds the lock.
    bool WorkDue() const;

    const Timing _timing;
    const std::chrono::steady_clock::time_point _epoch = std::chrono::steady_clock::now();
    AdsListenerSlot _listener;
    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _settled;
    Phase _phase = Phase::Idle;
    double _due = 0;
    double _steppedNow = 0;
    bool _initialized = false;
    int _failedShows = 0;
    bool _skipRequested = false;
    bool _idle = false;
    bool _stop = false;
    std::thread _worker;
};

} // namespace eng
