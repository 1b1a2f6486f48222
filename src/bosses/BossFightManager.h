#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

class ChunkSpawner;
class GameManager;
namespace eng {
class Animator;
class GameObject;
class Label;
}

// The boss fight flow of the game scene. A fight counts as on during the scene's first seconds,
// so the road settles before anything can start.
class BossFightManager : public eng::Component {
public:
    static inline BossFightManager* Instance = nullptr;
    static constexpr float WARM_UP_SECONDS = 7;

    eng::Ref<eng::GameObject> healthBar;
    eng::Ref<eng::GameObject> BossName;
    eng::Ref<eng::Label> text;
    eng::Ref<eng::Animator> animator;
    bool TextCalled = false;
    eng::Ref<eng::Animator> anim2;
    float BossFightScore = 0;
    float BossFightTargetScore = 0;
    eng::Ref<ChunkSpawner> chunkSpawner;
    eng::Ref<eng::Component> timer; // the fight countdown
    eng::Ref<GameManager> gameManager;
    float gameScore = 0;
    bool BossFight = false;
    bool Started = false;
    int lastScoreBoss = 0;
    bool clearedChunks = false;
    bool afterJetpack = false;
    int lastBossType = 0;

    void _DeathEnd();
    void RespawnChunks();
    void ReactivateBossName();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void _StartDelay();
};
