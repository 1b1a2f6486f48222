#pragma once
#include <array>

#include <glm/glm.hpp>

#include "heroes/Ability.h"
#include "platform/core/Prefab.h"

// Two televisions float down beside the road for 7 s and burn what comes, with the magnet on.
class TvManTitanAbility : public Ability {
public:
    eng::Ref<eng::GameObject> magnitTrigger;
    const eng::Prefab* tvPrefab = nullptr;
    std::array<glm::vec3, 2> spawnPosition{};
    std::array<eng::Ref<eng::GameObject>, 2> tvObject;

    TvManTitanAbility() : Ability("heroes.ability.tvmantitan") {}
    void Start() override;
    void StopAbility() override;
    eng::Routine Activate() override;

private:
    eng::Routine Vanish();
};
