#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Prefab.h"
#include "platform/core/Registry.h"
#include "platform/core/SlabPool.h"

class Movement;
namespace eng {
class GameObject;
}

// The player's pickup volume for coins.
class PlayerTakeCoins : public eng::Component {
public:
    const eng::Prefab* effect = nullptr; // pickup effect, spawned on the volume per coin
    eng::Ref<Movement> movement;

    void Start() override;
    void OnTriggerEnter(eng::Collider& other) override;

private:
    void PlayEffect();
    // Copies already spawned; one that has played and hidden itself is shown again instead of
    // spawning another, so a pickup takes no allocation in steady play.
    eng::PooledVector<eng::Ref<eng::GameObject>> _effects;
};
