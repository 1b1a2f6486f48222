/*
 * Restarts the countdown at 20 seconds with HP at 4, then rewrites the label from the slider every
 * frame and disables the countdown once HP is 0 or less.
 */
#include "run/TimerZubbo.h"

#include <cmath>
#include <cstdio>

#include "common/TextFormat.h"
#include "platform/ui/Widgets.h"

void TimerZubbo::Start() {
    if (CountdownTimer* countdown = timer.Get()) countdown->Restart(START_SECONDS);
    HP = 4;
}

void TimerZubbo::Update() {
    if (eng::Label* label = _text.Get(); label && slider) {
        char text[16];
        // The fraction is cut, not rounded: 7.9 shows as "7s".
        const int n = std::snprintf(text, sizeof text, "%ds", static_cast<int>(std::trunc(slider->Value())));
        TextFormat::AssignIfChanged(label->text, {text, static_cast<std::size_t>(n)});
    }
    if (HP <= 0)
        if (CountdownTimer* countdown = timer.Get()) countdown->SetEnabled(false);
}
