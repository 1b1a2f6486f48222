/*
 * Plays the hit, waits 0.4 s for the strike, then places the fault and runs the base routine;
 * stopping removes the fault.
 */
#include "heroes/VantuzManAbility.h"

#include "heroes/AbilityParts.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

void VantuzManAbility::Start() {
    nameAnimation = "VantuzmanAttack";
}

eng::Routine VantuzManAbility::Activate() {
    AbilityParts::Play(&AudioController::VantuzHit);
    co_await eng::WaitForSeconds{0.4f};
    const eng::GameObject* at = faulTransform.Get();
    const glm::vec3 point = at ? at->GetTransform().Position() : GetTransform().Position();
    // Only x and z come from the marker, or from the hero without one; the height is fixed.
    faulPosition = {point.x, FAULT_HEIGHT, point.z};
    if (faultPrefab) vantuzObject = &eng::Instantiate(*faultPrefab, faulPosition, eng::QuatFromEuler({0, 90, 0}));
    co_await Ability::Activate();
}

void VantuzManAbility::StopAbility() {
    if (eng::GameObject* fault = vantuzObject.Get()) eng::Destroy(*fault);
}
