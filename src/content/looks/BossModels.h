#pragma once
#include "content/data/BossData.h"

class GManLaser;
class GManLaserVisualsHandler;
class TerGun;
namespace eng {
class GameObject;
}

namespace content {

// The three bosses' figures, built from primitives into a model object that faces the hero
// (world -x) and stands on the road from 1.8 below its origin. Each wires the pieces its attack
// visuals drive.
void BuildShooterModel(eng::GameObject& model, const BossLook& look, TerGun& guns);
void BuildLaserModel(eng::GameObject& model, const BossLook& look, GManLaser& eyes, GManLaserVisualsHandler& visuals);
void BuildSpawnerModel(eng::GameObject& model, const BossLook& look);

// Projectiles: looks only, under the object's "Looks" child (one of them shown per flight).
void BuildGiftLooks(eng::GameObject& looks);
void BuildHeadLooks(eng::GameObject& looks, const BossLook& spawner);

} // namespace content
