/*
 * Switches the magnet and the flame on and doubles the road speed 0.3 s after the sound starts,
 * then runs the base routine; StopAbility undoes all three.
 */
#include "heroes/FlameAbilities.h"

#include "heroes/AbilityParts.h"
#include "platform/animation/Animator.h"

using AbilityParts::SetActive;

void CameraManTitanAbility::Start() {
    nameAnimation = "CameraManTitanAbility";
    SetActive(magnitTrigger, false);
    _runnerChunk.Find();
}

void CameraManTitanAbility::SetLayerWeight() {
    if (eng::Animator* a = animator.Get(); a && a->LayerCount() > 1) a->SetLayerWeight(1, 0.6f);
}

eng::Routine CameraManTitanAbility::Activate() {
    AbilityParts::Play(&AudioController::PlayCameraManTitanAbility);
    co_await eng::WaitForSeconds{0.3f};
    SetActive(magnitTrigger, true);
    SetActive(flameTrigger, true);
    _runnerChunk.Multiply(2);
    co_await Ability::Activate();
}

void CameraManTitanAbility::StopAbility() {
    SetActive(magnitTrigger, false);
    SetActive(flameTrigger, false);
    // Cancels the doubling in Activate, so the two calls must stay paired: a speed of 10 becomes
    // 20, then 10 again.
    _runnerChunk.Multiply(0.5f);
}
