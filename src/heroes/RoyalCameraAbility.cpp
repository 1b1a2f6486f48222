/*
 * Runs the whole ability in its own routine, without the base one: the animation trigger, a 0.7 s
 * wait, then sound, double speed and magnet for executionTime, and StopAbility at the end.
 */
#include "heroes/RoyalCameraAbility.h"

#include "heroes/AbilityParts.h"
#include "platform/animation/Animator.h"

using AbilityParts::SetActive;

void RoyalCameraAbility::Start() {
    _runnerChunk.Find();
    SetActive(magnitTrigger, false);
}

// Shown even after the run has ended, unlike the other heroes' buttons.
void RoyalCameraAbility::ActivateAbilityButton() { SetActive(abilityButton, true); }

void RoyalCameraAbility::DeactvateAbilityButton() { SetActive(abilityButton, false); }

eng::Routine RoyalCameraAbility::Activate() {
    if (eng::Animator* a = animator.Get()) a->SetTrigger("SpeakerManAbility");
    co_await eng::WaitForSeconds{0.7f};
    AbilityParts::Play(&AudioController::PlaySpeakermanTitanAbility);
    _runnerChunk.Multiply(2);
    SetActive(magnitTrigger, true);
    co_await eng::WaitForSeconds{executionTime};
    StopAbility();
}

void RoyalCameraAbility::StopAbility() {
    // Only the magnet is delayed; the road slows at once. With executionTime at 7 the magnet is
    // therefore on for 13 s in all.
    Invoke(&RoyalCameraAbility::DelayMagnit, 6);
    _runnerChunk.Multiply(0.5f);
}

void RoyalCameraAbility::DelayMagnit() { SetActive(magnitTrigger, false); }
