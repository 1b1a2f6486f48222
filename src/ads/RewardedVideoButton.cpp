/*
 * Turns a press and the ads handler's polled state into a caption and an interactable flag.
 * Pressed just notes the press; LateUpdate judges it once the handler reports a failed request
 * with no video showing, so no callback from the handler is needed.
 */
#include "ads/RewardedVideoButton.h"

#include "ads/AdsHandler.h"
#include "platform/core/Time.h"
#include "platform/ui/Widgets.h"

void RewardedVideoButton::Awake() {
    if (eng::Button* b = button.Get()) b->onClick.Add(this, &RewardedVideoButton::Pressed);
}

void RewardedVideoButton::OnEnable() {
    _pressed = false;
    _failedFor = 0;
    _failed = false;
    // Forgetting the last drawing makes Show set the caption again, even when noVideo has not
    // changed.
    _drawn = false;
    LateUpdate();
}

void RewardedVideoButton::Pressed() {
    _pressed = true;
    _failed = false;
}

void RewardedVideoButton::LateUpdate() {
    const AdsHandler* ads = AdsHandler::Instance;
    if (_pressed && ads && ads->LastRequestFailed() && !ads->VideoShowing()) {
        _pressed = false;
        _failed = true;
        _failedFor = FAILED_SECONDS;
    }
    if (_failedFor > 0) _failedFor -= eng::Time::UnscaledDeltaTime();
    const bool ready = ads && ads->VideoReady() && _failedFor <= 0;
    if (eng::Button* b = button.Get()) b->interactable = ready;
    Show(!ready || _failed);
}

void RewardedVideoButton::Show(bool noVideo) {
    if (_drawn && noVideo == _noVideo) return;
    _drawn = true;
    _noVideo = noVideo;
    if (eng::Label* label = caption.Get()) label->SetLocalizationKey(noVideo ? NO_VIDEO_KEY : WATCH_KEY);
}
