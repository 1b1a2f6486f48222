#pragma once
#include <mutex>

#include "platform/services/Ads.h"

namespace eng {

// The listener of an SDK whose reports come from any thread. A report holds the slot while it
// runs, so Set waits for one in flight; the lock is recursive so a report may replace the listener.
class AdsListenerSlot {
public:
    void Set(AdsListener* listener) {
        std::lock_guard lock(_mutex);
        _listener = listener;
    }
    template <class F> void Report(F&& report) {
        std::lock_guard lock(_mutex);
        if (_listener) report(*_listener);
    }

private:
    std::recursive_mutex _mutex;
    AdsListener* _listener = nullptr;
};

} // namespace eng
