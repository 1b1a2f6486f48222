#pragma once
#include <atomic>
#include <mutex>
#include <string>

#include "platform/services/Ads.h"
#include "platform/services/AdsListenerSlot.h"

namespace eng {

// The tests' SDK: nothing happens by itself. The test sets whether a video is loaded and sends
// each report, from its own thread if it likes; Show only counts.
class ScriptedAdsSdk final : public RewardedAdsSdk {
public:
    void Initialize(std::string_view appKey, bool testMode) override;
    bool IsInitialized() const override { return _initialized; }
    bool IsLoaded() const override { return _loaded; }
    bool CanShow() const override { return _initialized && _loaded && _canShow; }
    void Show() override { ++_shows; }
    void SetListener(AdsListener* listener) override { _listener.Set(listener); }
    // A video plays from ReportShowStarted to ReportClosed or ReportShowFailed.
    VideoOnScreen OnScreen() const override { return {_playing, _secondsLeft, _length}; }
    // Only counts: the test decides what the SDK reports next.
    void Skip() override { ++_skips; }
    void Click() override { ++_clicks; }

    void SetLoaded(bool loaded) { _loaded = loaded; }
    // Lets a test refuse a show while a video is loaded (capping, placement off).
    void SetCanShow(bool canShow) { _canShow = canShow; }
    int ShowCount() const { return _shows; }
    int SkipCount() const { return _skips; }
    int ClickCount() const { return _clicks; }
    void SetVideoTime(float length, float secondsLeft) {
        _length = length;
        _secondsLeft = secondsLeft;
    }
    std::string AppKey() const;
    bool TestMode() const { return _testMode; }

    // ReportLoaded also marks a video loaded.
    void ReportLoaded();
    void ReportLoadFailed(std::string_view reason = "no fill");
    void ReportShowStarted();
    void ReportShowFailed(std::string_view reason = "show failed");
    void ReportRewarded();
    void ReportClosed();
    void ReportClicked();
    // ReportExpired also marks the video no longer loaded.
    void ReportExpired();

private:
    AdsListenerSlot _listener;
    mutable std::mutex _keyMutex;
    std::string _appKey;
    std::atomic<bool> _initialized{false};
    std::atomic<bool> _testMode{false};
    std::atomic<bool> _loaded{false};
    std::atomic<bool> _canShow{true};
    std::atomic<int> _shows{0};
    std::atomic<int> _skips{0};
    std::atomic<int> _clicks{0};
    std::atomic<bool> _playing{false};
    std::atomic<float> _length{30};
    std::atomic<float> _secondsLeft{30};
};

} // namespace eng
