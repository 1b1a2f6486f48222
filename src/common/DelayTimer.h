#pragma once
#include "platform/core/Function.h"

// Runs an action once after a delay of game time. Built on a tween of a dummy value, so it stops
// while the time scale is 0 and cannot be cancelled: it runs even if its caller went away, which
// callers rely on (a label disabled in the meantime still subscribes).
class DelayTimer {
public:
    static void RunWithDelay(eng::Action action, float delay);
};
