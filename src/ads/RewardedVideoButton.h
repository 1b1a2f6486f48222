#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace eng {
class Button;
class Label;
}

// A "Watch video" button that tells the player when there is nothing to watch: dimmed (not
// interactable) while no video is loaded, and "No video right now" in place of its caption then,
// or after a press whose video failed to show. The ads handler itself shows nothing then.
class RewardedVideoButton : public eng::Component {
public:
    static constexpr const char* WATCH_KEY = "watch_video";
    static constexpr const char* NO_VIDEO_KEY = "no_video";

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
    bool _noVideo = false;
    bool _drawn = false;
};
