/*
 * Runs two abilities as separate routines, neither of which calls the base one. Activate sends out
 * a wave, doubles the road speed and turns the magnet on, and its end passes through StopAbility
 * to EndWave. SuperActivate hides the buttons, then turns on the sound wave, the flight effect,
 * the magnet and a simulated jetpack flight, which StopSuperAbility ends. Both use the same
 * magnitTrigger, so whichever ends first switches the magnet off for both.
 */
#include "heroes/SpeakerManAbility.h"

#include "boosters/Boost.h"
#include "heroes/AbilityParts.h"
#include "platform/animation/Animator.h"
#include "platform/core/World.h"
#include "platform/tweens/Tween.h"
#include "run/GameManager.h"

using AbilityParts::SetActive;

void SpeakerManAbility::Start() {
    _runnerChunk.Find();
    SetActive(magnitTrigger, false);
    // The booster controller is not among the body's parents in this scene; its single instance
    // stands in.
    boostScript = GetGameObject().GetComponentInParent<Boost>();
    if (!boostScript) boostScript = Boost::Instance;
}

void SpeakerManAbility::ActivateAbilityButton() {
    // Once the run has ended the buttons are not shown again.
    if (GameManager::Instance && GameManager::Instance->GameEnd) return;
    SetActive(abilityButton, true);
    SetActive(superAbilityButton, true);
}

void SpeakerManAbility::DeactvateAbilityButton() {
    SetActive(abilityButton, false);
    SetActive(superAbilityButton, false);
}

eng::Routine SpeakerManAbility::Activate() {
    if (eng::Animator* a = animator.Get()) a->SetTrigger("SpeakerManAbility");
    co_await eng::WaitForSeconds{0.7f};
    AbilityParts::Play(&AudioController::PlaySpeakermanTitanAbility);
    if (waveParticlePrefab) {
        const eng::GameObject* at = waveSpawnTransform.Get();
        const eng::Transform& from = at ? at->GetTransform() : GetTransform();
        eng::GameObject& wave = eng::Instantiate(*waveParticlePrefab, from.Position(), from.Rotation());
        // Kept as a Ref because the wave is needed again after the wait, when it may already be
        // gone.
        waveParticle = &wave;
    }
    _runnerChunk.Multiply(2);
    if (eng::GameObject* wave = waveParticle.Get()) {
        eng::Transform& t = wave->GetTransform();
        // The target is fixed at launch, WAVE_DISTANCE along the wave's own forward direction, so
        // the wave does not follow the hero.
        eng::Tweens::Move(t, t.Position() + t.Forward() * WAVE_DISTANCE, WAVE_SECONDS);
    }
    SetActive(magnitTrigger, true);
    co_await eng::WaitForSeconds{executionTime};
    StopAbility();
}

void SpeakerManAbility::StopAbility() {
    if (eng::GameObject* wave = waveParticle.Get()) {
        // The wave shrinks for 1 s before EndWave runs, so the magnet and isCooldown last that
        // much longer than the double speed, which ends at once below. The callback holds a Ref
        // because the ability may be destroyed before the tween completes.
        eng::Tweens::Scale(wave->GetTransform(), 0.0f, 1).OnComplete([self = eng::Ref<SpeakerManAbility>(this)] {
            if (SpeakerManAbility* ability = self.Get()) ability->EndWave();
        });
    } else {
        // With no wave there is no tween to wait for, so the magnet and the cooldown flag are
        // cleared directly.
        EndWave();
    }
    _runnerChunk.Multiply(0.5f);
}

void SpeakerManAbility::EndWave() {
    SetActive(magnitTrigger, false);
    if (eng::GameObject* wave = waveParticle.Get()) eng::Destroy(*wave);
    isCooldown = false;
}

eng::Routine SpeakerManAbility::SuperActivate() {
    // Hidden before the first wait, so neither button can be pressed while the super ability
    // plays.
    DeactvateAbilityButton();
    SetActive(soundWaveTrigger, true);
    AbilityParts::Play(&AudioController::PlaySpeakermanTitanSuperAbility);
    if (eng::Animator* a = animator.Get()) a->SetTrigger("SpeakerManSuperAbility");
    co_await eng::WaitForSeconds{1};
    SetActive(flyEffect, true);
    SetActive(magnitTrigger, true);
    if (Boost* boost = boostScript.Get()) boost->SimulateJetpackFlight(6);
    co_await eng::WaitForSeconds{executionSuperAbilityTime};
    StopSuperAbility();
}

void SpeakerManAbility::StopSuperAbility() {
    SetActive(soundWaveTrigger, false);
    SetActive(flyEffect, false);
    // Ends the flight together with the effects, whatever is left of the 6 passed at its start.
    if (Boost* boost = boostScript.Get()) boost->StopSimulateJetpack();
    SetActive(magnitTrigger, false);
    isCooldownSupedAbitlity = false;
}
