/*
 * Plays the part of an ads SDK as a small state machine: loading, loaded, show requested, showing,
 * and back to loading. Public calls only change state under the mutex; ReportOne turns that state
 * into listener calls, one step at a time, run either by the worker or by the caller's own thread.
 * A single due time serves as load end, expiry or video end, depending on the phase. The mutex is
 * released around each listener call, so a listener may call back in.
 */
#include "platform/services/SimulatedAdsSdk.h"

#include <algorithm>
#include <utility>

#include "platform/services/Log.h"

namespace eng {

namespace {

double Seconds(std::chrono::milliseconds ms) { return std::chrono::duration<double>(ms).count(); }

// Multiplies the load delay: with the default 500 ms, a load without fill is tried again after 3
// seconds.
constexpr double NO_FILL_BACK_OFF = 6;

} // namespace

// Names match exactly, case included; `out` keeps its value when none does.
bool SimulatedAdsSdk::FillNamed(std::string_view name, Fill& out) {
    static constexpr std::pair<std::string_view, Fill> NAMES[] = {
        {"fill", Fill::Fill}, {"nofill", Fill::NoFill}, {"fail", Fill::Fail}, {"skip", Fill::Skip}};
    for (const auto& [n, fill] : NAMES)
        if (n == name) {
            out = fill;
            return true;
        }
    return false;
}

SimulatedAdsSdk::SimulatedAdsSdk(Timing timing) : _timing(timing), _fill(timing.fill) {
    // Started in the body, once every member the worker uses has been initialised.
    if (_timing.ownThread) _worker = std::thread([this] { Run(); });
}

SimulatedAdsSdk::~SimulatedAdsSdk() {
    {
        // Set under the lock so the worker cannot check the flag, miss the notify and then sleep
        // for good.
        std::lock_guard lock(_mutex);
        _stop = true;
    }
    _wake.notify_all();
    if (_worker.joinable()) _worker.join();
}

// The caller holds the mutex, since the stepped time is a plain double that Advance changes.
double SimulatedAdsSdk::Now() const {
    if (_timing.stepped) return _steppedNow;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - _epoch).count();
}

void SimulatedAdsSdk::WaitUntilIdle(std::unique_lock<std::mutex>& lock) {
    if (!_timing.ownThread) {
        // A listener that asks for a video from inside a report leaves the rest to the outer loop.
        if (_pumping) return;
        _pumping = true;
        // Repeats because one report can make another due, for example when the listener asks for
        // a show.
        while (ReportOne(lock)) {
        }
        _pumping = false;
        return;
    }
    // A listener that asks for a video from inside a report must not wait for its own thread.
    if (!_timing.stepped || std::this_thread::get_id() == _worker.get_id()) return;
    // Cleared before the wake, or an idle flag left from the last round would end the wait before
    // the worker had run.
    _idle = false;
    _wake.notify_all();
    _settled.wait(lock, [this] { return _idle || _stop; });
}

void SimulatedAdsSdk::Initialize(std::string_view appKey, bool testMode) {
    {
        std::unique_lock lock(_mutex);
        if (_initialized) return;
        _initialized = true;
        _phase = Phase::Loading;
        // The due time must be set before the wait: with a zero load delay, a stepped or
        // threadless SDK makes the load report before Initialize returns.
        _due = Now() + Seconds(_timing.loadDelay);
        WaitUntilIdle(lock);
    }
    _wake.notify_all();
    Debug::Log(std::string("Simulated ads initialised") + (testMode ? " in test mode" : ""));
}

bool SimulatedAdsSdk::IsInitialized() const {
    std::lock_guard lock(_mutex);
    return _initialized;
}

bool SimulatedAdsSdk::IsLoaded() const {
    std::lock_guard lock(_mutex);
    return _phase == Phase::Loaded;
}

// Stays true under Fill::Fail, so the game gets as far as Show and meets the failure there.
bool SimulatedAdsSdk::CanShow() const {
    return IsLoaded();
}

void SimulatedAdsSdk::Show() {
    std::unique_lock lock(_mutex);
    if (_phase == Phase::Loaded && _fill != Fill::Fail) {
        _phase = Phase::ShowRequested;
    } else {
        // A failed show uses the loaded video up; the next one loads as after a shown one.
        if (_phase == Phase::Loaded) {
            _phase = Phase::Loading;
            _due = Now() + Seconds(_timing.loadDelay);
        }
        // A count, not a flag, so two refused calls give two reports. A Show during a playing
        // video lands here too and leaves that video running.
        ++_failedShows;
    }
    _wake.notify_all();
    WaitUntilIdle(lock);
}

void SimulatedAdsSdk::SetFill(Fill fill) {
    std::lock_guard lock(_mutex);
    _fill = fill;
}

void SimulatedAdsSdk::Skip() {
    std::unique_lock lock(_mutex);
    // A skip may come before the video has started; ReportOne handles the requested show first, so
    // the listener hears started before closed.
    if (_phase != Phase::Showing && _phase != Phase::ShowRequested) return;
    _skipRequested = true;
    _wake.notify_all();
    WaitUntilIdle(lock);
}

void SimulatedAdsSdk::Click() {
    std::unique_lock lock(_mutex);
    if (_phase != Phase::Showing) return;
    ++_clicks;
    _wake.notify_all();
    WaitUntilIdle(lock);
}

VideoOnScreen SimulatedAdsSdk::OnScreen() const {
    std::lock_guard lock(_mutex);
    const float length = static_cast<float>(Seconds(_timing.videoLength));
    if (_phase == Phase::ShowRequested) return {true, length, length};
    if (_phase != Phase::Showing) return {};
    // The end can pass before its report is made, hence the floor at zero. A video that closes
    // halfway still counts down from its full length: a 5 second one closes with 2.5 left.
    return {true, static_cast<float>(std::max(0.0, _videoEnd - Now())), length};
}

void SimulatedAdsSdk::Advance(double seconds) {
    std::unique_lock lock(_mutex);
    // Time moves in one jump, and new due times count from its end. With NoFill and a load due at
    // 0.5, Advance(20) reports one failure and sets the next try for 23, not a series of them.
    _steppedNow += seconds;
    // Most frames nothing falls due, and the worker sleeps on: no hand-over, no wait.
    if (WorkDue()) WaitUntilIdle(lock);
}

void SimulatedAdsSdk::Pump() {
    std::unique_lock lock(_mutex);
    if (WorkDue()) WaitUntilIdle(lock);
}

// Must cover every case ReportOne handles, or Advance and Pump would return with a report still
// owed. Idle is left out of the timed phases because its due time of 0 would always have passed.
bool SimulatedAdsSdk::WorkDue() const {
    const bool timed = _phase == Phase::Loading || _phase == Phase::Showing || _phase == Phase::Loaded;
    return _failedShows > 0 || _skipRequested || _clicks > 0 || _phase == Phase::ShowRequested ||
           (timed && Now() >= _due);
}

void SimulatedAdsSdk::Run() {
    std::unique_lock lock(_mutex);
    while (!_stop) {
        if (ReportOne(lock)) continue;
        // Nothing is due: tell a stepping caller, then sleep until the next due time or a request.
        _idle = true;
        _settled.notify_all();
        const bool timed = _phase == Phase::Loading || _phase == Phase::Showing;
        // Stepped time never moves by itself, so there the worker waits for a notify alone. An
        // early or spurious wake does no harm, as the loop checks the state again.
        if ((timed || _phase == Phase::Loaded) && !_timing.stepped)
            _wake.wait_until(lock, _epoch + std::chrono::duration_cast<std::chrono::steady_clock::duration>(Duration(_due)));
        else
            _wake.wait(lock);
    }
    _idle = true;
    _settled.notify_all();
}

// Each branch updates the state before unlocking, so a listener calling back sees the new phase
// and the same report is not made twice. Values needed after the unlock are copied to locals
// first. The order of the branches decides which report goes first when several are due.
bool SimulatedAdsSdk::ReportOne(std::unique_lock<std::mutex>& lock) {
    if (_failedShows > 0) {
        --_failedShows;
        const bool loaded = _fill == Fill::Fail;
        lock.unlock();
        _listener.Report([loaded](AdsListener& l) { l.OnAdShowFailed(loaded ? "show failed" : "no video loaded"); });
        lock.lock();
        return true;
    }
    if (_phase == Phase::ShowRequested) {
        _phase = Phase::Showing;
        _videoEnd = Now() + Seconds(_timing.videoLength);
        // A viewer who skips closes the video halfway.
        _skipping = _fill == Fill::Skip;
        _due = _skipping ? Now() + Seconds(_timing.videoLength) / 2 : _videoEnd;
        lock.unlock();
        _listener.Report([](AdsListener& l) { l.OnAdShowStarted(); });
        lock.lock();
        return true;
    }
    if (_clicks > 0) {
        --_clicks;
        lock.unlock();
        _listener.Report([](AdsListener& l) { l.OnAdClicked(); });
        lock.lock();
        return true;
    }
    // Show moves the phase on from Loaded, so a video already requested can no longer expire.
    if (_phase == Phase::Loaded && Now() >= _due) {
        _phase = Phase::Loading;
        _due = Now() + Seconds(_timing.loadDelay);
        lock.unlock();
        _listener.Report([](AdsListener& l) { l.OnAdExpired(); });
        lock.lock();
        return true;
    }
    // Tested before the timed end, so a skip still pending when the video runs out closes it
    // without the reward.
    if (_skipRequested) {
        _skipRequested = false;
        if (_phase == Phase::Showing) {
            _phase = Phase::Loading;
            _due = Now() + Seconds(_timing.loadDelay);
            lock.unlock();
            _listener.Report([](AdsListener& l) { l.OnAdClosed(); });
            lock.lock();
        }
        return true;
    }
    const bool timed = _phase == Phase::Loading || _phase == Phase::Showing;
    if (timed && Now() >= _due) {
        // Kept because the phase is overwritten before the report is chosen.
        const Phase finished = _phase;
        const bool noFill = finished == Phase::Loading && _fill == Fill::NoFill;
        const bool skipped = finished == Phase::Showing && _skipping;
        if (finished == Phase::Loading && !noFill) {
            _phase = Phase::Loaded;
            // From here the due time means expiry, no longer the end of the load.
            _due = Now() + Seconds(_timing.expireAfter);
        } else {
            // After no fill the next try waits longer, as SDKs back off.
            _phase = Phase::Loading;
            _due = Now() + Seconds(_timing.loadDelay) * (noFill ? NO_FILL_BACK_OFF : 1);
        }
        lock.unlock();
        if (noFill) {
            _listener.Report([](AdsListener& l) { l.OnAdLoadFailed("no fill"); });
        } else if (finished == Phase::Loading) {
            _listener.Report([](AdsListener& l) { l.OnAdLoaded(); });
        } else if (skipped) {
            _listener.Report([](AdsListener& l) { l.OnAdClosed(); });
        } else {
            // The reward comes before the close, so a listener can settle it by the time the video
            // closes. The phase is already Loading, so a Show from inside either report counts as
            // failed.
            _listener.Report([](AdsListener& l) { l.OnAdRewarded(); });
            _listener.Report([](AdsListener& l) { l.OnAdClosed(); });
        }
        lock.lock();
        return true;
    }
    return false;
}

} // namespace eng
