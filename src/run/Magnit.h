#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace eng {
class GameObject;
}

// The magnet's volume: coins inside it fly to the player.
class Magnit : public eng::Component {
public:
    eng::Ref<eng::GameObject> playerTransform;
    void OnTriggerEnter(eng::Collider& other) override;
};
