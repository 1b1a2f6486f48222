/*
 * Implements the canvas, button, slider and toggle behaviour that needs the UI system or a rule
 * about values. Buttons, sliders and toggles tell the current world's UI system when they are
 * disabled and again when destroyed. Setters compare before they store, so a change event is
 * raised only for a real change.
 */
#include "platform/ui/Widgets.h"

#include <algorithm>
#include <cmath>

#include "platform/core/World.h"
#include "platform/ui/UiFrame.h"
#include "platform/ui/UiSystem.h"

namespace eng {

namespace {
// Widgets can exist only inside a world; the guard keeps a world's tear-down safe.
UiSystem* CurrentUi() {
    World* w = World::CurrentOrNull();
    return w ? &w->Ui() : nullptr;
}
void Forget(const Component& c) {
    if (UiSystem* ui = CurrentUi()) ui->Forget(c);
}
} // namespace

Canvas::Canvas() {
    if (UiSystem* ui = CurrentUi()) ui->AddCanvas(*this);
}
Canvas::~Canvas() {
    if (UiSystem* ui = CurrentUi()) ui->RemoveCanvas(*this);
}

Rect UiRect::CanvasRect() const { return UiFrame::Of(GetGameObject()).CanvasRect(); }

Button::~Button() { Forget(*this); }

bool Button::Click() {
    if (!interactable || !IsActiveAndEnabled()) return false;
    onClick.Invoke();
    return true;
}

void Button::OnDisable() {
    _pressed = false;
    Forget(*this);
}

Slider::~Slider() { Forget(*this); }

float Slider::Clamp(float v) const {
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    // std::clamp passes NaN through, and NaN never equals the stored value, so SetValue would
    // notify on each call.
    if (std::isnan(v)) v = lo;
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
    const float clamped = Clamp(v);
    // Compared after clamping: at 1 in a 0 to 1 range, SetValue(5) raises nothing.
    if (clamped == _value) return;
    _value = clamped;
    onValueChanged.Invoke(_value);
}

void Slider::SetValueWithoutNotify(float v) { _value = Clamp(v); }

float Slider::NormalizedValue() const {
    // Equal bounds would divide by zero below.
    if (maxValue == minValue) return 0;
    return std::clamp((_value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

// Reversed bounds work too: from 10 to 0, t = 0.25 gives 7.5.
void Slider::SetNormalizedValue(float t) { SetValue(minValue + std::clamp(t, 0.0f, 1.0f) * (maxValue - minValue)); }

void Slider::OnDisable() { Forget(*this); }

Toggle::~Toggle() { Forget(*this); }

void Toggle::SetIsOn(bool on) {
    if (on == _isOn) return;
    _isOn = on;
    onValueChanged.Invoke(_isOn);
}

void Toggle::OnDisable() { Forget(*this); }

} // namespace eng
