#pragma once
#include <string_view>

#include "platform/core/Component.h"

// On the hero body: receives the events placed in the hero's slide and jump animations.
class AnimationVent : public eng::Component {
public:
    void SlideOn();
    void SlideOff();
    void JumpLanded();
    void OnAnimationEvent(std::string_view name) override;
};
