#pragma once
#include "platform/core/Component.h"

// Trigger volume behind the player: removes a chunk with everything on it.
class DestroyChunk : public eng::Component {
public:
    void OnTriggerEnter(eng::Collider& other) override;
};
