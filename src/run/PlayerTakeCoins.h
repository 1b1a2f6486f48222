#pragma once
#include "platform/core/Component.h"
#include "platform/core/Prefab.h"
#include "platform/core/Registry.h"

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
};
