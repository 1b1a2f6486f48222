#include "common/DelayTimer.h"

#include "platform/tweens/Tween.h"

void DelayTimer::RunWithDelay(eng::Action action, float delay) {
    eng::Tweens::Int(0, 1, delay, [](int) {}).OnComplete([action = std::move(action)] {
        if (action) action();
    });
}
