#include "platform/services/SimulatedAdsSdk.h"

#include "platform/services/Log.h"

namespace eng {

SimulatedAdsSdk::SimulatedAdsSdk(Timing timing) : _timing(timing) {
    _worker = std::thread([this] { Run(); });
}

SimulatedAdsSdk::~SimulatedAdsSdk() {
    {
        std::lock_guard lock(_mutex);
        _stop = true;
    }
    _wake.notify_all();
    _worker.join();
}

void SimulatedAdsSdk::Initialize(std::string_view appKey, bool testMode) {
    {
        std::lock_guard lock(_mutex);
        if (_initialized) return;
        _initialized = true;
        _phase = Phase::Loading;
        _due = SteadyClock::now() + _timing.loadDelay;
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

bool SimulatedAdsSdk::CanShow() const {
    return IsLoaded();
}

void SimulatedAdsSdk::Show() {
    {
        std::lock_guard lock(_mutex);
        if (_phase == Phase::Loaded) {
            _phase = Phase::ShowRequested;
        } else {
            ++_failedShows;
        }
    }
    _wake.notify_all();
}

void SimulatedAdsSdk::Run() {
    std::unique_lock lock(_mutex);
    while (!_stop) {
        if (_failedShows > 0) {
            --_failedShows;
            lock.unlock();
            _listener.Report([](AdsListener& l) { l.OnAdShowFailed("no video loaded"); });
            lock.lock();
            continue;
        }
        if (_phase == Phase::ShowRequested) {
            _phase = Phase::Showing;
            _due = SteadyClock::now() + _timing.videoLength;
            lock.unlock();
            _listener.Report([](AdsListener& l) { l.OnAdShowStarted(); });
            lock.lock();
            continue;
        }
        const bool timed = _phase == Phase::Loading || _phase == Phase::Showing;
        if (timed && SteadyClock::now() >= _due) {
            const Phase finished = _phase;
            if (finished == Phase::Loading) {
                _phase = Phase::Loaded;
            } else {
                _phase = Phase::Loading;
                _due = SteadyClock::now() + _timing.loadDelay;
            }
            lock.unlock();
            if (finished == Phase::Loading) {
                _listener.Report([](AdsListener& l) { l.OnAdLoaded(); });
            } else {
                _listener.Report([](AdsListener& l) { l.OnAdRewarded(); });
                _listener.Report([](AdsListener& l) { l.OnAdClosed(); });
            }
            lock.lock();
            continue;
        }
        if (timed)
            _wake.wait_until(lock, _due);
        else
            _wake.wait(lock);
    }
}

} // namespace eng
