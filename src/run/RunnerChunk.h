#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

class ChunkSpawner;
namespace eng {
class GameObject;
}

// Sits on every track chunk and moves it toward the player each physics step.
class RunnerChunk final : public eng::Component {
public:
    eng::Ref<ChunkSpawner> spawner;
    eng::Ref<eng::GameObject> boost; // the chunk's booster pickup, may be absent
    eng::Ref<eng::GameObject> town;
    int townIndex = 0;

    void Awake() override;
    void FixedUpdate() override;
};
