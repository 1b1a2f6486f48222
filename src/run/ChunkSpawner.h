#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Prefab.h"
#include "platform/core/Registry.h"

class RunnerChunk;
namespace eng {
class GameObject;
}

// Owns the road speed, fills the road ahead with chunks, starts the run on the first tap and
// sways the road.
class ChunkSpawner : public eng::Component {
public:
    // The most chunks alive at once, for the buffers that search them: a refill's worth laid on
    // top of the road still ahead, with the road's data allowing at most 100 per refill.
    static constexpr std::size_t LIVE_CHUNKS_ROOM = 256;
    enum class Axis { X, Y, Z };

    std::vector<const eng::Prefab*> chunks;
    std::vector<const eng::Prefab*> Startchunks;
    std::vector<const eng::Prefab*> chunksBackup;
    std::vector<const eng::Prefab*> BossFightCleanChunks;
    int initialSpawnCount = 5;
    float chunkSize = 60.0f;
    glm::vec3 moveDirection{-1, 0, 0};
    float movingSpeed = 1.0f;
    float speedStart = 0;
    float targetSpeed = 3.0f;
    float speedIncreaseDuration = 2100.0f;
    float elapsedTime = 0;
    bool speedIncreasing = false;
    bool lost = false;
    eng::Ref<eng::GameObject> lastChunk;
    std::vector<eng::Ref<eng::GameObject>> lastChanksForDelete;
    int currentCount = 0;
    bool _spawniung = false;
    float destoryZone = 300.0f;
    Axis axis = Axis::X;
    float _directionRoadDistirtion = 0;
    float _speedRoadDistriction = 0.01f;
    bool _isright = false;
    eng::Event<> startGameEvent;

    void Awake() override;
    void Update() override;

    void NewSpawnFragment();
    // Public and empty: chunks are removed by the destroy zone.
    void DestroyChunk(eng::GameObject* thisChunk);
    eng::Routine Roaddistortion();

private:
    void DestroyChunkIfRunGoesOn(const eng::Ref<eng::GameObject>& chunk);
    eng::GameObject& SpawnChunk(const eng::Prefab& prefab);
    const eng::Prefab* PickTemplate(const std::vector<const eng::Prefab*>& from) const;
};
