#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Prefab.h"
#include "platform/core/Registry.h"
#include "platform/core/SlabPool.h"

class FindChunks;
class LineShooter;
namespace eng {
class GameObject;
}

// Spawns the boss at a fight's start and removes it after the end; the road clearing of a fight
// goes through it to the FindChunks next to it.
class BossFightProcess : public eng::Component {
public:
    static constexpr float BOSS_LEAVES_SECONDS = 3;
    // The spawned copy is named "Boss(Clone)": the heads fly back to it by that name.
    static constexpr const char* BOSS_NAME = "Boss(Clone)";

    const eng::Prefab* Boss_1_Prefab = nullptr;
    eng::Ref<eng::GameObject> Boss_1_Spawned;
    glm::vec3 bossPos{0};
    eng::Ref<FindChunks> findChunks;
    eng::PooledVector<eng::Ref<LineShooter>> _lineShooters;

    void StartBossFight();
    void EndBossFight();

    void RemoveChunks();
    void RemoveChunksOnRespawn();
    void RemoveChunkWithoutParticles();
    void RemoveAfterJetpack();

    void Start() override;

private:
    void BossLeaves();
    FindChunks* Finder();

    eng::Ref<eng::GameObject> _leaving;
};
