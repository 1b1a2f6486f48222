#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "bosses/BossBehavior.h"
#include "bosses/BossFightManager.h"
#include "bosses/BossFightProcess.h"
#include "bosses/BossTypeManager.h"
#include "bosses/LineShooter.h"
#include "bosses/PathsManager.h"
#include "common/Countdown.h"
#include "common/ObjectPool.h"
#include "content/Content.h"
#include "content/game_scenes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/services/Audio.h"
#include "platform/services/Tally.h"
#include "platform/testing/TestWorld.h"
#include "run/ChunkSpawner.h"
#include "run/GameManager.h"
#include "run/Movement.h"
#include "run/Player.h"

namespace bosstest {

// The real "Game" scene with the run started and the hero behind the lasting shield, so the road
// cannot end a test early. Fights are started by handing the score what the threshold asks.
struct FightScene : ::testing::Test {
    eng::TestWorld tw{gametest::GameScenes()};

    void SetUp() override {
        tw.LoadScene(content::GAME_SCENE);
        Player::Instance->ActivateAbilityBlorq();
        tw.Tap();
    }
    void TearDown() override {
        BossFightManager::DeveloperEarlyFight = false;
        BossFightManager::DeveloperKind = -1;
    }

    BossFightManager& Fight() { return *BossFightManager::Instance; }
    GameManager& Gm() { return *GameManager::Instance; }
    Countdown& Timer() { return *Fight().timer.Get(); }
    eng::GameObject* Boss() {
        eng::GameObject* boss = tw.GetWorld().Find(BossFightProcess::BOSS_NAME);
        return boss;
    }
    BossBehavior& Behaviour() { return *Boss()->GetComponent<BossBehavior>(); }
    PathsManager& Paths() { return *Boss()->GetComponent<PathsManager>(); }
    float RoadSpeed() { return Movement::Instance->Spawner()->movingSpeed; }
    LineShooter& Shooter(int order) {
        static const char* NAMES[] = {"LineShooterLeft", "LineShooterMid", "LineShooterRight"};
        return *tw.Get<LineShooter>(NAMES[order + 1]);
    }
    ObjectPool& Pool() { return *tw.Get<ObjectPool>("BossPool"); }

    // Score just past the next threshold, so the coming frame starts a fight.
    void PassThreshold() {
        const BossFightManager& f = Fight();
        Gm()._score = static_cast<float>(f.lastScoreBoss) + (RoadSpeed() + 1) * f.BossFightTargetScore + 3;
    }
    // Past the warm-up, a fight of the kind asked for, run up to its attacks.
    void StartFight(BossType kind, bool toAttacks = true) {
        BossFightManager::DeveloperKind = static_cast<int>(kind);
        if (tw.GetWorld().GameTime() < BossFightManager::WARM_UP_SECONDS + 0.1) tw.RunSeconds(BossFightManager::WARM_UP_SECONDS + 0.1);
        PassThreshold();
        tw.RunFrames(2);
        ASSERT_TRUE(Fight().BossFight);
        ASSERT_NE(Boss(), nullptr);
        if (toAttacks) tw.RunSeconds(BossFightManager::INTRO_SECONDS);
    }
    // The countdown's end, as the timer reports it once run out.
    void RunOutCountdown() {
        Timer().remainingTime = 0.01;
        tw.RunFrames(2);
    }
    int LiveCopies(const char* name) {
        int n = 0;
        Pool().ForEachLive([&](eng::GameObject& o) { n += o.Name() == name && o.ActiveInHierarchy(); });
        return n;
    }
};

} // namespace bosstest
