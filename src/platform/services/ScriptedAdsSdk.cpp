/*
 * Turns a test's calls into listener reports, with atomic flags that the test and the game can
 * read from different threads. Each report that changes a flag does so before calling the
 * listener, so a listener asking back sees the new state.
 */
#include "platform/services/ScriptedAdsSdk.h"

namespace eng {

void ScriptedAdsSdk::Initialize(std::string_view appKey, bool testMode) {
    {
        std::lock_guard lock(_keyMutex);
        _appKey = appKey;
    }
    _testMode = testMode;
    // Set last, so a thread that sees true also sees the key and the mode.
    _initialized = true;
}

std::string ScriptedAdsSdk::AppKey() const {
    std::lock_guard lock(_keyMutex);
    return _appKey;
}

void ScriptedAdsSdk::ReportLoaded() {
    _loaded = true;
    _listener.Report([](AdsListener& l) { l.OnAdLoaded(); });
}

void ScriptedAdsSdk::ReportLoadFailed(std::string_view reason) {
    _listener.Report([&](AdsListener& l) { l.OnAdLoadFailed(reason); });
}

// Leaves the loaded flag alone; a test that wants the video used up calls SetLoaded(false).
void ScriptedAdsSdk::ReportShowStarted() {
    _playing = true;
    _listener.Report([](AdsListener& l) { l.OnAdShowStarted(); });
}

void ScriptedAdsSdk::ReportShowFailed(std::string_view reason) {
    _playing = false;
    _listener.Report([&](AdsListener& l) { l.OnAdShowFailed(reason); });
}

void ScriptedAdsSdk::ReportRewarded() {
    _listener.Report([](AdsListener& l) { l.OnAdRewarded(); });
}

void ScriptedAdsSdk::ReportClosed() {
    _playing = false;
    _listener.Report([](AdsListener& l) { l.OnAdClosed(); });
}

void ScriptedAdsSdk::ReportClicked() {
    _listener.Report([](AdsListener& l) { l.OnAdClicked(); });
}

void ScriptedAdsSdk::ReportExpired() {
    _loaded = false;
    _listener.Report([](AdsListener& l) { l.OnAdExpired(); });
}

} // namespace eng
