#include "ads/AdsHandler.h"

#include "common/PersistentInstance.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/services/Log.h"
#include "platform/services/Tally.h"

void AdsHandler::Awake() { ClaimPersistentInstance(*this); }

void AdsHandler::Start() {
    if (Instance != this) return;
    if (eng::RewardedAdsSdk* sdk = Sdk()) {
        sdk->Initialize(_adsAppKey, _testMode);
        sdk->SetListener(this);
    }
}

void AdsHandler::OnDestroy() {
    if (Instance != this) return;
    // Once the listener is replaced no report is still running into this object.
    if (eng::RewardedAdsSdk* sdk = Sdk()) sdk->SetListener(nullptr);
    Instance = nullptr;
}

eng::RewardedAdsSdk* AdsHandler::Sdk() const { return eng::RewardedAdsSdk::Current(); }

eng::RewardedAdsSdk* AdsHandler::ReadySdk() const {
    eng::RewardedAdsSdk* sdk = Sdk();
    return sdk && sdk->IsInitialized() && sdk->IsLoaded() && sdk->CanShow() ? sdk : nullptr;
}

void AdsHandler::ShowRewardedAd(eng::Action action) {
    _action = std::move(action);
    // The request's action waits for the next finished report even when no video shows now (one
    // shown later, by ShowRewarded or by the SDK itself, pays it).
    _rewardPending.store(true, std::memory_order_release);
    eng::Debug::Log("Try To Show REWARDED");
    eng::Tally::Count("ads.request");
    if (eng::RewardedAdsSdk* sdk = ReadySdk()) {
        eng::Debug::Log("Show REWARDED");
        ShowVideo(*sdk);
    } else {
        _lastRequestFailed = true;
        eng::Tally::Count("ads.none");
    }
}

void AdsHandler::ShowRewarded() {
    if (eng::RewardedAdsSdk* sdk = ReadySdk()) ShowVideo(*sdk);
}

void AdsHandler::ShowVideo(eng::RewardedAdsSdk& sdk) {
    // An end report not yet consumed belongs to an earlier video.
    _videoEndedTrigger.store(false, std::memory_order_release);
    _showFailedTrigger.store(false, std::memory_order_release);
    _rewardPending.store(true, std::memory_order_release);
    _lastRequestFailed = false;
    _videoShowing = true;
    eng::Tally::Count("ads.show");
    sdk.Show();
}

// The reward is handed over from the SDK's thread through the flag and runs here, on the frame loop.
void AdsHandler::Update() {
    // The end is read first: the SDK reports the reward before the close, so a video seen ended
    // here has its reward seen too, and nothing waiting on VideoShowing() resumes before it.
    const bool ended = _videoEndedTrigger.exchange(false, std::memory_order_acq_rel);
    if (ended && _showFailedTrigger.exchange(false, std::memory_order_acq_rel)) _lastRequestFailed = true;
    if (_finishedTrigger.exchange(false, std::memory_order_acq_rel)) {
        // A copy, so an action that asks for another video cannot replace itself while running.
        const eng::Action action = _action;
        eng::Tally::Count("ads.reward");
        if (action) action();
    }
    if (ended) _videoShowing = false;
}

void AdsHandler::OnAdLoaded() { eng::Debug::Log("RewardedVideo loaded"); }

void AdsHandler::OnAdLoadFailed(std::string_view) { eng::Debug::Log("RewardedVideo failed to load"); }

void AdsHandler::OnAdShowStarted() { eng::Debug::Log("RewardedVideo shown"); }

void AdsHandler::OnAdShowFailed(std::string_view) {
    _rewardPending.store(false, std::memory_order_release);
    _showFailedTrigger.store(true, std::memory_order_release);
    _videoEndedTrigger.store(true, std::memory_order_release);
    eng::Debug::Log("RewardedVideo show failed");
}

void AdsHandler::OnAdRewarded() {
    if (!_rewardPending.exchange(false, std::memory_order_acq_rel)) {
        eng::Debug::LogWarning("RewardedVideo finished, but the request or video it would pay was paid or failed already (a second report?); nothing paid");
        return;
    }
    _finishedTrigger.store(true, std::memory_order_release);
    eng::Debug::Log("RewardedVideo finished");
}

void AdsHandler::OnAdClicked() { eng::Debug::Log("RewardedVideo clicked"); }

void AdsHandler::OnAdExpired() { eng::Debug::Log("RewardedVideo expired"); }

void AdsHandler::OnAdClosed() {
    _videoEndedTrigger.store(true, std::memory_order_release);
    eng::Debug::Log("RewardedVideo closed");
}
