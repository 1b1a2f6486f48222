#pragma once
#include "platform/core/Component.h"

// Trigger volume ahead of the player: reveals a chunk's contents when the chunk reaches it.
class ShowChunk : public eng::Component {
public:
    void OnTriggerEnter(eng::Collider& other) override;
};
