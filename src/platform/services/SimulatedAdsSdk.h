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
// Its fill says what every video does, so each path of the game can be seen: Fill plays them to
// the end; NoFill never has one (each load fails, "no fill", and is tried again); Fail loads them
// but every show fails; Skip plays each and has the viewer close it halfway, without the reward.
//
// Stepped, its time moves only by Advance, which returns once the worker has made every report
// due by then; Initialize, Show and Skip wait for theirs too. Headless runs step it with their
// frames, so the same seed plays the same videos.
//
// Where there are no threads (the browser), `ownThread` false makes the caller's thread do the
// worker's part: every call that would wait for the worker makes the due reports itself, and
// the frame loop calls Pump() once a frame for the ones that fall due with time.
class SimulatedAdsSdk final : public RewardedAdsSdk {
public:
    enum class Fill { Fill, NoFill, Fail, Skip };
    struct Timing {
        std::chrono::milliseconds loadDelay{500};
        std::chrono::milliseconds videoLength{5000};
        // A loaded video not shown within this long expires, and another loads.
        std::chrono::milliseconds expireAfter{std::chrono::minutes(30)};
        bool stepped = false;
        bool ownThread = true;
        Fill fill = Fill::Fill;
    };
    // "fill", "nofill", "fail" and "skip"; false for any other name.
    static bool FillNamed(std::string_view name, Fill& out);
    // What the videos from now on do (a video already loaded or playing goes on as it began).
    void SetFill(Fill fill);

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
    // A tap on the playing video: reported as clicked; the video plays on.
    void Click() override;

    // Stepped only: moves the SDK's time on and waits for the reports due by then.
    void Advance(double seconds);
    // Without a thread of its own: makes the reports due by now.
    void Pump();

private:
    enum class Phase { Idle, Loading, Loaded, ShowRequested, Showing };
    using Duration = std::chrono::duration<double>;

    void Run();
    // Makes one due report, the lock released around it; false when nothing is due.
    bool ReportOne(std::unique_lock<std::mutex>& lock);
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
    double _videoEnd = 0; // when the playing video would end, for its countdown
    Fill _fill;
    bool _skipping = false; // the playing video is one the viewer closes halfway
    int _clicks = 0;        // taps on the playing video not reported yet
    double _steppedNow = 0;
    bool _initialized = false;
    int _failedShows = 0;
    bool _skipRequested = false;
    bool _idle = false;
    bool _stop = false;
    bool _pumping = false; // threadless: the caller's thread is making reports
    std::thread _worker;
};

} // namespace eng
