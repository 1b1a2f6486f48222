#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Prefab.h"
#include "platform/core/Registry.h"

namespace eng {
class Animator;
}

namespace content {

// The templates the abilities spawn: the sound wave, the flying television, the fault in the
// road and the thrown knife.
struct AbilityTemplates {
    eng::Prefab wave;
    eng::Prefab television;
    eng::Prefab fault;
    eng::Prefab knife;
};
AbilityTemplates MakeAbilityTemplates(const eng::Prefab* explosion);

// Every effect object hung on a run body gets its own kinematic body, so its contacts stay its
// own and never reach the player's crash rules through the pivot's body.
eng::GameObject& EffectVolume(eng::GameObject& parent, std::string_view name, glm::vec3 position, glm::vec3 size,
                              glm::vec3 centre = glm::vec3(0));

} // namespace content
