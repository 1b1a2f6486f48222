#pragma once
#include "platform/core/Component.h"
#include "platform/core/Prefab.h"
#include "platform/core/Registry.h"

namespace eng {
class GameObject;
}

// A contact volume that wrecks the cars and barriers it touches. Projectiles use the default
// reactions; ability effects override them and never destroy themselves.
class Destroyer : public eng::Component {
public:
    const eng::Prefab* explosionParticle = nullptr;
    eng::Ref<eng::GameObject> spawnTrasnform;

    void OnTriggerEnter(eng::Collider& other) override;

    virtual void EnterRamp();
    virtual void EnterCarObstacle(eng::GameObject& other);
    virtual void EnterObstacle(eng::GameObject& other);

protected:
    void SpawnExplosionAtSpawnPoint();
    void SpawnExplosionHere();
};
