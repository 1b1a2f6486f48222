#pragma once
#include "heroes/Ability.h"
#include "heroes/RoadLink.h"

// Doubles the road speed and pulls coins in for a while; its magnet lingers 6 s after the end.
class RoyalCameraAbility : public Ability {
public:
    eng::Ref<eng::GameObject> magnitTrigger;
    RoadLink _runnerChunk;

    RoyalCameraAbility() : Ability("heroes.ability.royalcamera") {
        cooldownInterval = 60;
        executionTime = 7;
        executionSuperAbilityTime = 6;
    }
    void Start() override;
    void ActivateAbilityButton() override;
    void DeactvateAbilityButton() override;
    void StopAbility() override;
    eng::Routine Activate() override;

private:
    void DelayMagnit();
};
