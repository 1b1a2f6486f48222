#pragma once
#include <atomic>
#include <string_view>

namespace eng {

// Reports of a rewarded-video SDK. They may arrive on the SDK's own thread.
struct AdsListener {
    virtual ~AdsListener() = default;
    virtual void OnAdLoaded() {}
    virtual void OnAdLoadFailed(std::string_view reason) {}
    virtual void OnAdShowStarted() {}
    virtual void OnAdShowFailed(std::string_view reason) {}
    virtual void OnAdRewarded() {}
    virtual void OnAdClosed() {}
    // The viewer tapped the playing video (a real SDK opens the advertiser's page).
    virtual void OnAdClicked() {}
    // A loaded video grew too old to show; the SDK loads another.
    virtual void OnAdExpired() {}
};

// What a development SDK's video shows: it has no screen of its own, so the game draws it. A
// real SDK draws its own video and reports nothing here.
struct VideoOnScreen {
    bool playing = false;
    float secondsLeft = 0;
    float length = 0;
};

// A rewarded-video SDK. Once SetListener returns, no report to the previous listener is still
// running, so a listener may be destroyed right after it is replaced.
class RewardedAdsSdk {
public:
    virtual ~RewardedAdsSdk();
    virtual void Initialize(std::string_view appKey, bool testMode) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsLoaded() const = 0;
    virtual bool CanShow() const = 0;
    virtual void Show() = 0;
    virtual void SetListener(AdsListener* listener) = 0;
    virtual VideoOnScreen OnScreen() const { return {}; }
    // Ends the playing video early, as the video's own skip button does: closed, and no reward.
    virtual void Skip() {}
    // A tap on the playing video itself.
    virtual void Click() {}

    static RewardedAdsSdk* Current();
    static void SetCurrent(RewardedAdsSdk* sdk);

private:
    static std::atomic<RewardedAdsSdk*> _current;
};

} // namespace eng
