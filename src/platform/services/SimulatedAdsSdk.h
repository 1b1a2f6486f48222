#pragma once
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/services/Ads.h"
#include "platform/services/AdsListenerSlot.h"

namespace eng {

// The development SDK: a worker thread "loads" a video a while after Initialize and after every
// shown video; Show plays one for the video length and reports show started, rewarded and closed.
// Every report comes from the worker thread, as a real SDK's may.
class SimulatedAdsSdk final : public RewardedAdsSdk {
public:
    struct Timing {
        std::chrono::milliseconds loadDelay{500};
        std::chrono::milliseconds videoLength{3000};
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

private:
    enum class Phase { Idle, Loading, Loaded, ShowRequested, Showing };
    using SteadyClock = std::chrono::steady_clock;

    void Run();

    const Timing _timing;
    AdsListenerSlot _listener;
    mutable std::mutex _mutex;
    std::condition_variable _wake;
    Phase _phase = Phase::Idle;
    SteadyClock::time_point _due{};
    bool _initialized = false;
    int _failedShows = 0;
    bool _stop = false;
    std::thread _worker;
};

} // namespace eng
