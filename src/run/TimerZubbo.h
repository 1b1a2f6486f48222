#pragma once
#include "platform/core/Component.h"
#include "common/CountdownTimer.h"
#include "platform/core/Registry.h"

namespace eng {
class Label;
class Slider;
}

// Label of a countdown: shows the slider's whole seconds followed by "s".
class TimerZubbo : public eng::Component {
public:
    static constexpr float START_SECONDS = 20;

    int HP = 0;
    eng::Ref<CountdownTimer> timer; // starts from START_SECONDS; stopped once HP runs out
    eng::Ref<eng::Slider> slider;
    eng::Ref<eng::Label> _text;

    void Start() override;
    void Update() override;
};
