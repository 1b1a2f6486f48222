#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace eng {
class Button;
class Label;
}

// A "Watch video" button that tells the player when there is nothing to watch: dimmed (not
// interactable) with "No video right now" in place of its caption while no video is loaded; after
// a press whose video failed to show it says so until the next press, dimmed for a moment (then it
// may be tried again). The ads handler itself shows nothing then.
class RewardedVideoButton : public eng::Component {
public:
    static constexpr const char* WATCH_KEY = "watch_video";
    static constexpr const char* NO_VIDEO_KEY = "no_video";
    static constexpr float FAILED_SECONDS = 0.8f; // real time

    eng::Ref<eng::Button> button;
    eng::Ref<eng::Label> caption;

    bool NoVideo() const { return _noVideo; }

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    void Pressed();
    void Show(bool noVideo);

    bool _pressed = false;
    float _failedFor = 0;
    bool _failed = false;
    bool _noVideo = false;
    bool _drawn = false;
};
