#pragma once

#include "content/data/HeroData.h"

namespace eng {
class GameObject;
}

namespace content {

struct AbilityTemplates;
struct HeroRig;

// Puts the hero's Ability subclass on its run body with the effect objects it switches: the coin
// magnet, the destroyer volumes (flame, beam, shield burst, dance wave, sound wave), the
// television shield, and the points the wave, the fault and the knife leave from.
void AttachAbility(eng::GameObject& body, const HeroRig& rig, const HeroData& hero, const AbilityTemplates& templates);

} // namespace content
