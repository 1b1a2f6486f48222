#pragma once
#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "boosters/Booster.h"
#include "content/ui/BoosterPanel.h"

class PlayerBoost;
struct Toilet;
namespace eng {
class GameObject;
class World;
}

namespace content {

struct Hud;

// The booster models mounted on the player (toilet skins under the hero, the blaster in the right
// hand, the jetpack on the back, the double-coin glow) and the blaster's trigger ahead of the hero.
PlayerBoost& MountBoosters(eng::GameObject& pivot);

// The booster controller with its upgrade tables, its bars on the HUD and its pickup burst.
void BuildBoosters(eng::World& world, const Hud& hud);

// A road pickup: a model that takes the look of the kind it draws, sparkles tinted after it, and
// one ready model per toilet skin beyond the default one.
void BuildBoosterPickup(eng::GameObject& pickup, const std::array<BoosterMesh, 4>& looks);

// The blaster's shot: a glowing ball with a trail, and the burst it leaves where it hits.
void BuildBlasterShot(eng::GameObject& root);

// A toilet skin's model, its seat tinted after the skin (or the skin's own template if it has one).
eng::GameObject& BuildToiletModel(eng::GameObject& parent, const Toilet& toilet, float scale = 1);

} // namespace content
