#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Prefab.h"
#include "platform/core/Registry.h"
#include "platform/core/SlabPool.h"

namespace eng {
class GameObject;
class LineBeam;
class SphereCollider;
}

// The blaster's shot: flies at its target barrier, turning to follow it, and hides the first
// barrier it meets. A shot is a pooled object: it flies, bursts where it hit, then rests inactive
// until its launcher sends it again.
class HomingProjectile : public eng::Component {
public:
    static constexpr float MAX_FLIGHT_SECONDS = 2;
    static constexpr float TRAIL_LENGTH = 1.4f;

    float speed = 45;
    eng::Ref<eng::GameObject> _flightLook; // the glowing ball and its trail, shown in flight
    eng::Ref<eng::SphereCollider> _collider;
    eng::Ref<eng::LineBeam> _trail;
    eng::Ref<eng::GameObject> _hitEffect; // a burst shown where the shot hit
    float hitEffectSeconds = 0.5f;

    void Launch(glm::vec3 from, eng::GameObject& target);
    bool Flying() const { return _flying; }
    bool Resting() const;

    void FixedUpdate() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;

private:
    void Hit(eng::GameObject& obstacle);
    void Vanish();
    void ShowFlight(bool flying);
    glm::vec3 AimPoint(const eng::GameObject& target) const;

    eng::Ref<eng::GameObject> _target;
    bool _flying = false;
    float _age = 0;
    float _burstLeft = 0;
};

// The blaster's launcher: keeps a pool of shots made once from its template and sends one at a
// barrier from one unit above the hero body.
class SpawnProjectilesScript : public eng::Component {
public:
    const eng::Prefab* projectilePrefab = nullptr;
    int poolSize = 8;
    eng::Ref<eng::GameObject> origin; // the hero body; the launcher's own object when empty
    glm::vec3 muzzleOffset{0.6f, 1, 0};

    // Returns the shot sent, or nullptr without a template.
    HomingProjectile* SpawnVFX(eng::GameObject& target);
    const eng::PooledVector<eng::Ref<HomingProjectile>>& Pool() const { return _pool; }

    void Start() override;

private:
    HomingProjectile* Take();
    HomingProjectile* Make();

    eng::PooledVector<eng::Ref<HomingProjectile>> _pool;
    std::size_t _next = 0;
};
