/*
 * The tween's step callback does nothing; only its completion counts, and an empty action is not
 * attached.
 */
#include "common/DelayTimer.h"

#include "platform/tweens/Tween.h"

void DelayTimer::RunWithDelay(eng::Action action, float delay) {
    eng::Tween t = eng::Tweens::Int(0, 1, delay, [](int) {});
    if (action) t.OnComplete(std::move(action));
}
