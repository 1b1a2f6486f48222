#pragma once
#include "platform/core/Component.h"
#include "platform/core/Prefab.h"
#include "platform/core/Registry.h"

class BossBehavior;
namespace eng {
class GameObject;
}

// A boss's projectile flying down its lane (along its own -x). A spawner's head may be tappable:
// tapped, it stops, a shot flies to it from the hero, and it flies back into the boss, which
// loses a point of health a second later. Touching the hero, it bursts.
class SummonBullet final : public eng::Component {
public:
    static constexpr float HIT_BOSS_AFTER = 1;
    static constexpr float SHOT_SECONDS = 0.25f;

    float speed = 400000;
    bool ZubboHead = false;
    bool Clickable = false;
    const eng::Prefab* ParticlesZubboHead = nullptr;
    const eng::Prefab* CoinsZubbo = nullptr;
    const eng::Prefab* Projectile = nullptr;
    eng::Ref<BossBehavior> boss;
    bool Moving = false;
    eng::Ref<eng::GameObject> clickMe;
    eng::Ref<eng::GameObject> target;
    float maxSpeed = 30;
    float accelerationTime = 1;

    // The player's tap on the head; false when the head took nothing from it.
    bool OnTap();
    void HitBoss();

    // Copies are shown again for every spawn, so each spawn counts as a new head.
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;

private:
    void Burst(const eng::Prefab* effect);

    float currentSpeed = 0;
    float accelerationProgress = 0;
};
