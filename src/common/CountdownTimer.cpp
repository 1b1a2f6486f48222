/*
 * Each frame takes the game time passed off the remaining value, mirrors it on the slider and
 * raises Ended on reaching zero; Start and Restart both arm it.
 */
#include "common/CountdownTimer.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/ui/Widgets.h"

void CountdownTimer::Start() { Restart(startValue); }

void CountdownTimer::Restart(float value) {
    startValue = value;
    _remaining = startValue;
    _ended = false;
    if (eng::Slider* s = slider.Get()) {
        s->maxValue = startValue;
        s->SetValueWithoutNotify(startValue);
    }
}

void CountdownTimer::Update() {
    if (_ended) return;
    _remaining = std::max(0.0f, _remaining - eng::Time::DeltaTime());
    if (eng::Slider* s = slider.Get()) s->SetValueWithoutNotify(_remaining);
    if (_remaining <= 0) {
        // Set before Ended is raised, so a listener that calls Restart is not overruled
        // afterwards.
        _ended = true;
        Ended.Invoke();
    }
}

