#include "common/Countdown.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Widgets.h"
#include "common/TextFormat.h"

void Countdown::StartTimer() {
    remainingTime = Duration();
    _running = true;
    Show();
}

void Countdown::Update() {
    if (!_running) return;
    if (remainingTime > END_THRESHOLD) {
        remainingTime -= eng::Time::DeltaTime();
        Show();
        return;
    }
    remainingTime = 0;
    _running = false;
    Show();
    Ended.Invoke();
    // Run out, it has nothing left to show until it is started again.
    GetGameObject().SetActive(false);
}

void Countdown::Show() {
    eng::Label* label = display.Get();
    if (!label) return;
    // Whole seconds, rounded up so the last second still shows 00:00:01.
    const auto whole = static_cast<std::int64_t>(std::ceil(std::clamp(remainingTime, 0.0, 1e9)));
    if (whole == _shownSeconds && label == _shownOn) return;
    _shownSeconds = whole;
    _shownOn = label;
    TextFormat::AssignCountdown(label->text, whole);
}
