#include "ads/RewardedVideoButton.h"

#include "ads/AdsHandler.h"
#include "platform/ui/Widgets.h"

void RewardedVideoButton::Awake() {
    if (eng::Button* b = button.Get()) b->onClick.Add(this, &RewardedVideoButton::Pressed);
}

void RewardedVideoButton::OnEnable() {
    _pressed = false;
    _drawn = false;
    LateUpdate();
}

void RewardedVideoButton::Pressed() { _pressed = true; }

void RewardedVideoButton::LateUpdate() {
    const AdsHandler* ads = AdsHandler::Instance;
    const bool ready = ads && ads->VideoReady();
    const bool failed = _pressed && ads && ads->LastRequestFailed() && !ads->VideoShowing();
    if (eng::Button* b = button.Get()) b->interactable = ready;
    Show(!ready || failed);
}

void RewardedVideoButton::Show(bool noVideo) {
    if (_drawn && noVideo == _noVideo) return;
    _drawn = true;
    _noVideo = noVideo;
    if (eng::Label* label = caption.Get()) label->SetLocalizationKey(noVideo ? NO_VIDEO_KEY : WATCH_KEY);
}
