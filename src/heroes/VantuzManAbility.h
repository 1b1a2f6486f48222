#pragma once
#include <glm/glm.hpp>

#include "heroes/Ability.h"
#include "platform/core/Prefab.h"

// A plunger strike that opens a fault in the road ahead; what runs into it is wrecked.
class VantuzManAbility : public Ability {
public:
    static constexpr float FAULT_HEIGHT = 0.92f;

    const eng::Prefab* faultPrefab = nullptr;
    eng::Ref<eng::GameObject> faulTransform;
    glm::vec3 faulPosition{0};
    eng::Ref<eng::GameObject> vantuzObject;

    VantuzManAbility() : Ability("heroes.ability.vantuzman") { executionTime = 1.5f; }
    void Start() override;
    void StopAbility() override;
    eng::Routine Activate() override;
};
