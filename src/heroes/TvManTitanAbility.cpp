/*
 * Places two televisions and turns the magnet on, then waits executionTime and clears everything
 * away in Vanish. StopAbility only starts that routine, so the televisions, the magnet and the
 * cooldown flag outlast the call by about a second.
 */
#include "heroes/TvManTitanAbility.h"

#include "heroes/AbilityParts.h"
#include "platform/animation/Animator.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

using AbilityParts::SetActive;

void TvManTitanAbility::Start() {
    // The two points differ only in z, by 2.5.
    spawnPosition = {glm::vec3(0.4f, 3.0f, 1.9f), glm::vec3(0.4f, 3.0f, -0.6f)};
    nameAnimation = "StartAttackTvMan";
    SetActive(magnitTrigger, false);
}

eng::Routine TvManTitanAbility::Activate() {
    if (tvPrefab) {
        const glm::quat turned = eng::QuatFromEuler({0, 90, 0});
        for (std::size_t i = 0; i < spawnPosition.size(); ++i)
            tvObject[i] = &eng::Instantiate(*tvPrefab, spawnPosition[i], turned);
    }
    SetActive(magnitTrigger, true);
    co_await eng::WaitForSeconds{executionTime};
    StopAbility();
}

void TvManTitanAbility::StopAbility() { StartRoutine(Vanish()); }

eng::Routine TvManTitanAbility::Vanish() {
    for (const auto& tv : tvObject)
        if (eng::GameObject* o = tv.Get())
            if (eng::Animator* a = o->GetComponentInChildren<eng::Animator>()) a->SetTrigger("VanishTv");
    // Leaves the vanish animation a second to play before the objects are destroyed.
    co_await eng::WaitForSeconds{1};
    // Empty slots are skipped, so without a prefab the magnet and the cooldown are still cleared.
    for (const auto& tv : tvObject)
        if (eng::GameObject* o = tv.Get()) eng::Destroy(*o);
    SetActive(magnitTrigger, false);
    isCooldown = false;
}
