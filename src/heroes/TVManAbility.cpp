/*
 * Holds the sound and glow back 0.7 s behind the activation, then hands over to the base routine;
 * stopping only switches the glow off.
 */
#include "heroes/TVManAbility.h"

#include "heroes/AbilityParts.h"

void TVManAbility::Start() {
    nameAnimation = "TvManAbility";
}

eng::Routine TVManAbility::Activate() {
    co_await eng::WaitForSeconds{0.7f};
    AbilityParts::Play(&AudioController::TvManAbility, true);
    AbilityParts::SetActive(glowObject, true);
    co_await Ability::Activate();
}

void TVManAbility::StopAbility() { AbilityParts::SetActive(glowObject, false); }
