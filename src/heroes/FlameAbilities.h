#pragma once
#include "heroes/Ability.h"
#include "heroes/RoadLink.h"

// A flame ahead of the hero at double road speed with the magnet on. The titan's lasts 5 s, the
// iron hero's short burst 2 s; both play over the run at layer weight 0.6.
class CameraManTitanAbility : public Ability {
public:
    eng::Ref<eng::GameObject> magnitTrigger;
    eng::Ref<eng::GameObject> flameTrigger;
    RoadLink _runnerChunk;

    CameraManTitanAbility() : CameraManTitanAbility("heroes.ability.cameramantitan", 5) {}
    void Start() override;
    void SetLayerWeight() override;
    void StopAbility() override;
    eng::Routine Activate() override;

protected:
    CameraManTitanAbility(std::string_view counter, float time) : Ability(counter) { executionTime = time; }
};

class IronAbility : public CameraManTitanAbility {
public:
    IronAbility() : CameraManTitanAbility("heroes.ability.iron", 2) {}
};
