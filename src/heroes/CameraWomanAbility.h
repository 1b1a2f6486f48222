#pragma once
#include "heroes/Ability.h"
#include "platform/core/Prefab.h"

// Throws a knife along the lane: the first car it meets is hacked, the first barrier explodes.
class CameraWomanAbility : public Ability {
public:
    const eng::Prefab* knifePrefab = nullptr;
    eng::Ref<eng::GameObject> throwPoint;

    CameraWomanAbility() : Ability("heroes.ability.camerawoman") { executionTime = 1.4f; }
    void Start() override;
    eng::Routine Activate() override;
};
