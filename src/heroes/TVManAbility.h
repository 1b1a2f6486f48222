#pragma once
#include "heroes/Ability.h"

// A beam from the television head that hacks cars and blows up barriers for 5.5 s.
class TVManAbility : public Ability {
public:
    eng::Ref<eng::GameObject> glowObject;

    TVManAbility() : Ability("heroes.ability.tvman") { executionTime = 5.5f; }
    void Start() override;
    void StopAbility() override;
    eng::Routine Activate() override;
};
