/*
 * Polls the SDK in Update and mirrors its playing state onto the panel, while presses travel the
 * other way through Skip and Click. Those two leave the panel alone: it hides when a later Update
 * finds the video no longer playing.
 */
#include "ads/SimulatedVideoPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/PersistentInstance.h"
#include "platform/core/GameObject.h"
#include "platform/services/Ads.h"
#include "platform/services/Log.h"
#include "platform/services/Tally.h"
#include "platform/ui/Widgets.h"

void SimulatedVideoPanel::Awake() { ClaimPersistentInstance(*this); }

void SimulatedVideoPanel::OnDestroy() {
    // Another instance being destroyed must not clear the pointer to the one in use.
    if (Instance == this) Instance = nullptr;
}

bool SimulatedVideoPanel::Showing() const {
    const eng::GameObject* panel = _panel.Get();
    return panel && panel->ActiveSelf();
}

void SimulatedVideoPanel::Skip() {
    eng::RewardedAdsSdk* sdk = eng::RewardedAdsSdk::Current();
    if (!sdk || !sdk->OnScreen().playing) return;
    eng::Debug::Log("Simulated video skipped");
    eng::Tally::Count("ads.video.skipped");
    sdk->Skip();
}

void SimulatedVideoPanel::Click() {
    eng::RewardedAdsSdk* sdk = eng::RewardedAdsSdk::Current();
    if (!sdk || !sdk->OnScreen().playing) return;
    eng::Tally::Count("ads.video.clicked");
    sdk->Click();
}

void SimulatedVideoPanel::Update() {
    const eng::RewardedAdsSdk* sdk = eng::RewardedAdsSdk::Current();
    const eng::VideoOnScreen video = sdk ? sdk->OnScreen() : eng::VideoOnScreen{};
    eng::GameObject* panel = _panel.Get();
    if (!panel) return;
    if (panel->ActiveSelf() != video.playing) {
        panel->SetActive(video.playing);
        if (video.playing) eng::Tally::Count("ads.video.shown");
        // No real count is -1, so the next video writes its label even if it starts on the number
        // last shown.
        _shownSeconds = -1;
    }
    if (!video.playing) return;
    // Rounded up: 4.2 seconds left reads 5, and 0 appears only when no time remains.
    const int seconds = static_cast<int>(std::ceil(video.secondsLeft));
    if (eng::Label* label = _countdown.Get(); label && seconds != _shownSeconds) label->text = std::to_string(seconds);
    _shownSeconds = seconds;
    // With 7.5 of 30 seconds left the fill is 0.75; a zero length gives a full bar instead of a
    // division by zero.
    if (eng::Image* bar = _progress.Get())
        bar->fillAmount = video.length > 0 ? 1 - std::clamp(video.secondsLeft / video.length, 0.0f, 1.0f) : 1;
}
