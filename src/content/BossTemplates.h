#pragma once
#include <deque>
#include <memory>

#include "content/data/BossData.h"
#include "platform/core/Prefab.h"

namespace eng {
class AnimatorController;
class World;
}

namespace content {

struct BossHud;

// The boss fight's templates, built once from data/bosses.json and kept for the whole program:
// the boss with its three kinds' models, the shooter's gift bullets, the spawner's heads, the
// lane laser and the hit effects. Reached through Library::Get().Bosses().
class BossTemplates {
public:
    explicit BossTemplates(const BossCatalogue& data);
    BossTemplates(const BossTemplates&) = delete;

    const BossCatalogue& Data() const { return _data; }
    const eng::Prefab& Boss() const { return *_boss; }
    const eng::Prefab& Bullet() const { return *_bullet; }
    const eng::Prefab& Head() const { return *_head; }
    const eng::Prefab& Laser() const { return *_laser; }
    const eng::Prefab& HeadHit() const { return *_headHit; }
    const eng::Prefab& Coins() const { return *_coins; }
    const eng::Prefab& Shot() const { return *_shot; }
    const std::shared_ptr<const eng::AnimatorController>& AimController() const { return _aim; }
    const std::shared_ptr<const eng::AnimatorController>& AnglerController() const { return _angler; }

private:
    const eng::Prefab* Add(eng::Prefab prefab);

    BossCatalogue _data;
    std::deque<eng::Prefab> _prefabs; // a deque keeps every template at a fixed address
    std::shared_ptr<const eng::AnimatorController> _model, _aim, _angler;
    const eng::Prefab* _boss = nullptr;
    const eng::Prefab* _bullet = nullptr;
    const eng::Prefab* _head = nullptr;
    const eng::Prefab* _laser = nullptr;
    const eng::Prefab* _headHit = nullptr;
    const eng::Prefab* _coins = nullptr;
    const eng::Prefab* _shot = nullptr;
};

// Adds the fight to the game scene: wires the scene's "BossFightManager" to the HUD's pieces,
// puts the boss spawner next to "FindChunks", and lays out the three lane attackers with their
// aim markers, spawn and laser points, the lane aim points and the projectile pool.
void BuildBossFight(eng::World& world, const BossHud& hud);

} // namespace content
