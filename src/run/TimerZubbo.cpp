#include "run/TimerZubbo.h"

#include <cmath>
#include <string>

#include "platform/ui/Widgets.h"

void TimerZubbo::Start() { HP = 4; }

void TimerZubbo::Update() {
    if (eng::Label* label = _text.Get(); label && slider)
        label->text = std::to_string(static_cast<int>(std::trunc(slider->Value()))) + "s";
    if (HP <= 0)
        if (eng::Component* countdown = timer.Get()) countdown->SetEnabled(false);
}
