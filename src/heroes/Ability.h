#pragma once
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"
#include "run/Seams.h"

class CameraShake;
namespace eng {
class Animator;
class GameObject;
class Image;
class Label;
}

// Base of every hero's ability: the ability buttons, the cooldowns with their displays and the
// timed end of an ability. Each hero's subclass supplies what the ability does.
class Ability : public AbilitySeam {
public:
    // Seconds. A subclass sets its own in its constructor; a hero's "abilityTimes" in
    // data/heroes.json tune them when its run body is built.
    float cooldownInterval = 15;
    float coldownSuperAbilityInterval = 10;
    float executionTime = 7;
    float executionSuperAbilityTime = 10;
    eng::Ref<CameraShake> cameraShake;
    eng::Ref<eng::Animator> animator;
    bool isCooldown = false;
    bool isCooldownSupedAbitlity = false;
    eng::Ref<eng::GameObject> pinkEffect;
    eng::Ref<eng::GameObject> abilityButton;
    eng::Ref<eng::GameObject> superAbilityButton;
    std::string_view nameAnimation; // the animator trigger, one of the game's own names
    float coldownTimer = 0;
    float coldownSuperAbilityTimer = 0;
    eng::Ref<eng::Image> coldownSlider;
    eng::Ref<eng::Image> coldownSuperAbilitySlider;
    eng::Ref<eng::Label> timerText;
    eng::Ref<eng::Label> timerSuperAbilityText;
    bool sliderActivate = false;
    bool sliderSuperActivate = false;

    void Update() override;
    void Initialize(eng::GameObject* _pinkEffect, eng::GameObject* _abilityButton, eng::GameObject* _superAbilityButton,
                    eng::Label* abilityTimerText, eng::Label* superAbilityTimerText, eng::Image* abilitySlider,
                    eng::Image* superAbilitySlider) override;
    virtual void SetLayerWeight();
    void DeactvateAbilityButton() override;
    virtual void StartAbilitySlider(bool isSuperAbility);
    void ActivateAbilityButton() override;
    void StopAbility() override {}
    virtual void StopSuperAbility() {}
    virtual eng::Routine Activate();
    virtual eng::Routine SuperActivate();
    void StopAbilitySlider(bool isSuperAbility);
    void ActivateAbility(bool isSuperAbility) override;

protected:
    Ability() = default;
    // The counters of the headless summary, "heroes.ability.<hero>" and "heroes.super.<hero>".
    Ability(std::string_view usesCounter, std::string_view superUsesCounter = {})
        : _usesCounter(usesCounter), _superUsesCounter(superUsesCounter) {}

private:
    void StepCooldown(float& timer, bool counting, float interval, eng::Label* text, eng::Image* fill,
                      bool isSuperAbility);

    std::string_view _usesCounter;
    std::string_view _superUsesCounter;
    char _decimalSeparator = '.'; // the game's language's, taken when a countdown starts
};
