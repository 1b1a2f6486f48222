#pragma once
#include <atomic>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Function.h"
#include "platform/services/Ads.h"

// The rewarded-video front: shows a video and runs the reward on the frame loop one frame after
// the SDK reports a video watched to the end, once per request or video shown, never for one that
// failed to show or was closed early. Kept for the whole application.
class AdsHandler : public eng::Component, public eng::AdsListener {
public:
    static inline AdsHandler* Instance = nullptr;

    bool _testMode = false;
    std::string _adsAppKey;

    void ShowRewardedAd(eng::Action action);
    void ShowRewarded();
    // A video was asked of the SDK and has not ended yet (watched, skipped or failed to show), as
    // the frame loop knows it: the revive countdown holds meanwhile.
    bool VideoShowing() const { return _videoShowing; }
    // The SDK has a video it can show now.
    bool VideoReady() const { return ReadySdk() != nullptr; }
    // The last request showed nothing: no video was ready, or the one asked for failed to show.
    // Cleared by the next video shown.
    bool LastRequestFailed() const { return _lastRequestFailed; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnAdLoaded() override;
    void OnAdLoadFailed(std::string_view error) override;
    void OnAdShowStarted() override;
    void OnAdShowFailed(std::string_view error) override;
    void OnAdRewarded() override;
    void OnAdClosed() override;
    void OnAdClicked() override;
    void OnAdExpired() override;

private:
    eng::RewardedAdsSdk* Sdk() const;
    // The SDK when it has a video it can show now, else null.
    eng::RewardedAdsSdk* ReadySdk() const;
    void ShowVideo(eng::RewardedAdsSdk& sdk);

    std::atomic<bool> _finishedTrigger{false};
    // One finished report may still pay: set by every request and by every video shown, spent by
    // the finished report that pays (so a second report of one video pays nothing) or by a
    // failure to show.
    std::atomic<bool> _rewardPending{false};
    // Set by the SDK's closed or show-failed report, consumed by the frame loop like the reward.
    std::atomic<bool> _videoEndedTrigger{false};
    // Set with the end trigger by a failure to show, so the frame loop can tell the two ends apart.
    std::atomic<bool> _showFailedTrigger{false};
    bool _videoShowing = false;
    bool _lastRequestFailed = false;
    eng::Action _action;
};
