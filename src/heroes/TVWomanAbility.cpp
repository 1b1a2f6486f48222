/*
 * Raises the shield by swapping one television object for an animated one and speeding up the game
 * clock. It comes down in one of two ways: Update starts QuietStop when the timer runs out, or
 * StopAbility starts DestroyerBurst. Both clear isActivate, restore the player, sound and time
 * scale at once, and end in PutTvBack after a wait.
 */
#include "heroes/TVWomanAbility.h"

#include "heroes/AbilityParts.h"
#include "platform/animation/Animator.h"
#include "platform/core/Time.h"
#include "run/Player.h"

using AbilityParts::SetActive;

void TVWomanAbility::Start() {
    if (!playerScript) playerScript = Player::Instance;
}

void TVWomanAbility::SetFlags(bool on) {
    if (eng::Animator* tv = tvAnimator.Get()) tv->SetBool("TvActivate", on);
    if (eng::Animator* hero = animator.Get()) hero->SetBool("TvWomanAbility", on);
}

eng::Routine TVWomanAbility::Activate() {
    if (isActivate) co_return;
    SetActive(tvObject, false);
    if (eng::Animator* tv = tvAnimator.Get()) tv->GetGameObject().SetActive(true);
    SetFlags(true);
    abilityTimer = 0;
    AbilityParts::Play(&AudioController::TvWomanAbility, true);
    isActivate = true;
    if (Player* player = playerScript.Get()) player->ActivateAbilityTVWoman();
    eng::Time::SetTimeScale(SHIELD_TIME_SCALE);
    co_await eng::NextFrame{};
}

void TVWomanAbility::Update() {
    Ability::Update();
    if (!isActivate || abilityTimer >= executionTime) return;
    abilityTimer += eng::Time::DeltaTime();
    // The timer has now reached executionTime, so the test above returns early on later frames and
    // the routine starts once per activation.
    if (abilityTimer >= executionTime) StartRoutine(QuietStop());
}

// The shield ran its time without a hit.
eng::Routine TVWomanAbility::QuietStop() {
    SetFlags(false);
    isActivate = false;
    if (Player* player = playerScript.Get()) player->DeactivateAbilityTVWoman();
    AbilityParts::Play(&AudioController::TvWomanAbility, false);
    eng::Time::SetTimeScale(1);
    co_await eng::WaitForSeconds{1};
    PutTvBack();
}

// Called by the player when the shield takes a crash.
void TVWomanAbility::StopAbility() {
    SetFlags(false);
    // The animator flags drop in any case, but the rest must not run twice: without this test a
    // stop after the quiet end would still set off the burst.
    if (!isActivate) return;
    isActivate = false;
    if (Player* player = playerScript.Get()) player->DeactivateAbilityTVWoman();
    AbilityParts::Play(&AudioController::TvWomanAbility, false);
    StartRoutine(DestroyerBurst());
    eng::Time::SetTimeScale(1);
}

eng::Routine TVWomanAbility::DestroyerBurst() {
    SetActive(womanDestroyer, true);
    co_await eng::WaitForSeconds{0.5f};
    SetActive(womanDestroyer, false);
    co_await eng::WaitForSeconds{0.5f};
    PutTvBack();
}

void TVWomanAbility::PutTvBack() {
    if (eng::Animator* tv = tvAnimator.Get()) tv->GetGameObject().SetActive(false);
    SetActive(tvObject, true);
}
