#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Registry.h"

namespace eng {
class Slider;
}

// A slider countdown: runs a slider down from startValue in game time and reports the
// end once.
class CountdownTimer : public eng::Component {
public:
    float startValue = 20;
    eng::Ref<eng::Slider> slider;
    eng::Event<> Ended;

    float Remaining() const { return _remaining; }
    // Runs the slider down again from value, which becomes the start value.
    void Restart(float value);
    void Start() override;
    void Update() override;

private:
    float _remaining = 0;
    bool _ended = false;
};

