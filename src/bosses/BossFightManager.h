#pragma once
#include "common/Enums.h"
#include "platform/core/Component.h"
#include "platform/core/Registry.h"
#include "run/Seams.h"

class BossFightProcess;
class BossTypeManager;
class ChunkSpawner;
class Countdown;
class GameManager;
namespace eng {
class Animator;
class GameObject;
class Label;
}

// When a boss fight starts and ends: the score threshold that grows with every fight and with the
// road's speed, the road cleared for the fight, the banner, the health bar and the countdown, and
// the 500 coins paid at the end. A fight counts as on during the scene's first seconds, so the
// road settles before anything can start.
class BossFightManager final : public eng::Component, public FightSeam {
public:
    static inline BossFightManager* Instance = nullptr;
    static constexpr float WARM_UP_SECONDS = 7;
    static constexpr float INTRO_SECONDS = 5;
    static constexpr float NAME_BACK_SECONDS = 4;
    static constexpr int REWARD_COINS = 500;
    // Developer builds only: a fight may start as soon as the warm-up is over, with this kind
    // (-1 keeps the drawn one).
    static inline bool DeveloperEarlyFight = false;
    static inline int DeveloperKind = -1;

    eng::Ref<eng::GameObject> healthBar;
    eng::Ref<eng::GameObject> BossName;
    eng::Ref<eng::Label> text;
    eng::Ref<eng::Animator> animator;
    eng::Ref<BossTypeManager> type;
    bool TextCalled = false;
    eng::Ref<eng::Animator> anim2;
    float BossFightScore = 0;
    float BossFightTargetScore = 0;
    eng::Ref<ChunkSpawner> chunkSpawner;
    eng::Ref<GameManager> gameManager;
    eng::Ref<BossFightProcess> bossFightProcess;
    float gameScore = 0;
    int lastScoreBoss = 0;
    bool clearedChunks = false;
    bool afterJetpack = false;
    int lastBossType = 0;

    void _EndBossFight();
    void _DeathEnd() override;
    void RespawnChunks() override;
    void ReactivateBossName();

    // The start test of one frame, on the score, the interval, the road's speed and the last
    // fight's end score (single-precision, as the game computes it).
    static bool ThresholdPassed(float score, float targetScore, float roadSpeed, int lastScore);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void _StartDelay();
    void _Started();
    void _StartBossFight();
    void _BossFightIntroDelay();
    void WriteKindName();
    void SetHeroGun(bool on);
    float RoadSpeed() const;
    bool HeroDownOrRunOver() const;
    void WatchDeaths();
    void HideWhatTheLossTook();

    BossType _kind = BossType::Shooter; // of the fight on, or of the last one
    int _kindShown = -1;
    bool _deathCounted = false;
    // The countdown's object: the run's final loss takes the countdown but leaves this showing.
    eng::Ref<eng::GameObject> _timerObject;
};
