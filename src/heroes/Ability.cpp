/*
 * Runs what heroes' abilities have in common: the buttons, the countdown displays and the timed
 * end. Initialize takes the widgets and resets both displays. ActivateAbility decides whether a
 * start is allowed, then sets a countdown going and starts the routine that ends the effect.
 * Update steps both countdowns, and one that reaches zero goes through StopAbilitySlider, which
 * frees its button. Countdown and effect are timed apart, so either may end first.
 */
#include "heroes/Ability.h"

#include <algorithm>

#include "common/CameraShake.h"
#include "common/TextFormat.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/services/Tally.h"
#include "platform/ui/Widgets.h"
#include "run/GameManager.h"
#include "run/Player.h"

namespace {

// Like the two helpers below, does nothing when the Ref yields null, so callers need not check
// which widgets exist.
void SetActive(const eng::Ref<eng::GameObject>& object, bool active) {
    if (eng::GameObject* o = object.Get()) o->SetActive(active);
}

void SetButtonInteractable(const eng::Ref<eng::GameObject>& object, bool interactable) {
    if (eng::GameObject* o = object.Get())
        if (eng::Button* button = o->GetComponent<eng::Button>()) button->interactable = interactable;
}

template <class T> void SetComponentObjectActive(const eng::Ref<T>& component, bool active) {
    if (T* c = component.Get()) c->GetGameObject().SetActive(active);
}

} // namespace

void Ability::Initialize(eng::GameObject* _pinkEffect, eng::GameObject* _abilityButton, eng::GameObject* _superAbilityButton,
                         eng::Label* abilityTimerText, eng::Label* superAbilityTimerText, eng::Image* abilitySlider,
                         eng::Image* superAbilitySlider) {
    pinkEffect = _pinkEffect;
    abilityButton = _abilityButton;
    superAbilityButton = _superAbilityButton;
    timerText = abilityTimerText;
    timerSuperAbilityText = superAbilityTimerText;
    coldownSlider = abilitySlider;
    coldownSuperAbilitySlider = superAbilitySlider;
    animator = GetGameObject().GetComponentInChildren<eng::Animator>();
    // Works through the references set above, so it has to follow them. Both displays start hidden
    // and both buttons usable.
    StopAbilitySlider(true);
    StopAbilitySlider(false);
    SetLayerWeight();
}

void Ability::SetLayerWeight() {
    // Layers count from 0, so layer 1 is there only when the animator has at least two.
    if (eng::Animator* a = animator.Get(); a && a->LayerCount() > 1) a->SetLayerWeight(1, 0.9f);
}

void Ability::ActivateAbilityButton() {
    // A call that comes after the game's end must not bring the button back.
    if (GameManager::Instance && GameManager::Instance->GameEnd) return;
    SetActive(abilityButton, true);
}

void Ability::DeactvateAbilityButton() {
    SetActive(abilityButton, false);
    SetActive(superAbilityButton, false);
}

// Leaves the timer at 0, where StepCooldown does nothing, so the caller has to set the countdown's
// length afterwards.
void Ability::StartAbilitySlider(bool isSuperAbility) {
    _decimalSeparator = TextFormat::DecimalSeparator();
    SetButtonInteractable(isSuperAbility ? superAbilityButton : abilityButton, false);
    SetComponentObjectActive(isSuperAbility ? timerSuperAbilityText : timerText, true);
    SetComponentObjectActive(isSuperAbility ? coldownSuperAbilitySlider : coldownSlider, true);
    if (isSuperAbility) {
        sliderSuperActivate = true;
        coldownSuperAbilityTimer = 0;
    } else {
        sliderActivate = true;
        coldownTimer = 0;
    }
}

// Serves as the reset in Initialize and as the end of a countdown. Clearing isCooldown is what
// lets ActivateAbility through again; the running effect is not touched.
void Ability::StopAbilitySlider(bool isSuperAbility) {
    SetButtonInteractable(isSuperAbility ? superAbilityButton : abilityButton, true);
    SetComponentObjectActive(isSuperAbility ? timerSuperAbilityText : timerText, false);
    SetComponentObjectActive(isSuperAbility ? coldownSuperAbilitySlider : coldownSlider, false);
    if (isSuperAbility) {
        sliderSuperActivate = false;
        coldownSuperAbilityTimer = 0;
        isCooldownSupedAbitlity = false;
    } else {
        sliderActivate = false;
        coldownTimer = 0;
        isCooldown = false;
    }
}

void Ability::ActivateAbility(bool isSuperAbility) {
    // One flag blocks both abilities.
    if (isCooldown) return;
    // A button a booster's end showed again during the fall, or behind the revive offer, must not
    // start an ability there: a time-scale change would set the frozen game running.
    if ((Player::Instance && Player::Instance->_death) || eng::Time::TimeScale() == 0) return;
    // Stands after the checks, so a refused press is not counted. An ability given no counter name
    // is skipped.
    if (const std::string_view counter = isSuperAbility ? _superUsesCounter : _usesCounter; !counter.empty())
        eng::Tally::Count(counter);
    cameraShake = CameraShake::Instance;
    if (eng::Animator* a = animator.Get(); a && !nameAnimation.empty()) a->SetTrigger(nameAnimation);
    if (CameraShake::Instance) CameraShake::Instance->StartShake();
    if (isSuperAbility) {
        StartAbilitySlider(true);
        isCooldownSupedAbitlity = true;
        coldownSuperAbilityTimer = 70;
        StartRoutine(SuperActivate());
    } else {
        StartAbilitySlider(false);
        isCooldown = true;
        // Must follow StartAbilitySlider, which sets the timer to 0.
        coldownTimer = cooldownInterval;
        // Activate is virtual, so a subclass's own version runs here and brings its effect with
        // it.
        StartRoutine(Activate());
    }
}

void Ability::Update() {
    StepCooldown(coldownTimer, sliderActivate, cooldownInterval, timerText.Get(), coldownSlider.Get(), false);
    StepCooldown(coldownSuperAbilityTimer, sliderSuperActivate, coldownSuperAbilityInterval, timerSuperAbilityText.Get(),
                 coldownSuperAbilitySlider.Get(), true);
}

void Ability::StepCooldown(float& timer, bool counting, float interval, eng::Label* text, eng::Image* fill,
                           bool isSuperAbility) {
    // Once the timer has run out this returns early, so StopAbilitySlider is called once per
    // countdown and not in every frame.
    if (timer <= 0 || !counting) return;
    timer -= eng::Time::DeltaTime();
    if (text) TextFormat::AssignSecondsF1(text->text, timer, _decimalSeparator);
    // The share still to wait: 6 s left of 15 fills 0.4. The clamp covers the last step, which can
    // take the timer below zero, and an interval of 0 would otherwise divide by zero.
    if (fill) fill->fillAmount = interval != 0 ? std::clamp(timer / interval, 0.0f, 1.0f) : 0.0f;
    if (timer <= 0) StopAbilitySlider(isSuperAbility);
}

// Only times the end. A subclass that overrides this without calling it has to see to its own
// StopAbility, as BlorfAbility does.
eng::Routine Ability::Activate() {
    co_await eng::WaitForSeconds{executionTime};
    StopAbility();
}

eng::Routine Ability::SuperActivate() {
    co_await eng::WaitForSeconds{executionSuperAbilityTime};
    StopSuperAbility();
    co_await eng::WaitForSeconds{1};
}
