#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "../support/case_names.h"
#include "GameWorld.h"
#include "bosses/BossFightManager.h"
#include "common/Countdown.h"
#include "content/Content.h"
#include "run/ChunkSpawner.h"
#include "run/GameManager.h"
#include "run/Movement.h"
#include "run/Player.h"

namespace {

// The real game scene with the hero shielded, taken through one whole fight of a kind so every
// pool, routine and timer slot that kind needs has been used once.
struct WarmFight : ::testing::TestWithParam<BossType>, alloc_test::GameWorld {
    BossFightManager& Fight() { return *BossFightManager::Instance; }
    void StartFight() {
        BossFightManager::DeveloperKind = static_cast<int>(GetParam());
        BossFightManager& f = Fight();
        GameManager::Instance->_score =
            static_cast<float>(f.lastScoreBoss) + (Movement::Instance->Spawner()->movingSpeed + 1) * f.BossFightTargetScore + 3;
        Seconds(BossFightManager::WARM_UP_SECONDS - 1);
    }

    void SetUp() override {
        world.LoadSceneNow(content::GAME_SCENE);
        Frames(2);
        Player::Instance->ActivateAbilityBlorq();
        Tap(alloc_test::CENTRE, 0);
        Seconds(BossFightManager::WARM_UP_SECONDS);
        StartFight();
        ASSERT_TRUE(Fight().BossFight);
        Seconds(Fight().timer.Get()->Duration());
        Seconds(1);
        ASSERT_FALSE(Fight().BossFight) << "the first fight is over";
        Seconds(4);
        StartFight();
        ASSERT_TRUE(Fight().Started);
        Seconds(1);
    }
    void TearDown() override { BossFightManager::DeveloperKind = -1; }
};

// Every frame of the attacks, those in which the road spawns its next chunks or removes passed
// ones included.
TEST_P(WarmFight, AttackFramesAllocateNothing) {
    std::vector<eng::GameObject*> chunks;
    chunks.reserve(64);
    const auto road = [&] {
        chunks.clear();
        world.FindGameObjectsWithTag("Chunk", chunks);
        return std::pair{Movement::Instance->Spawner()->currentCount, chunks.size()};
    };
    int roadChanges = 0;
    std::size_t allocations = 0;
    for (int frame = 0; frame < 8 * 60; ++frame) {
        const auto before = road();
        allocations += alloc_test::Counted([&] { Frames(1); });
        if (road() != before) ++roadChanges;
    }
    EXPECT_GT(roadChanges, 0) << "the road must have changed while counting";
    EXPECT_TRUE(Fight().Started);
    EXPECT_FALSE(Player::Instance->_death);
    EXPECT_EQ(allocations, 0u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, WarmFight, ::testing::Values(BossType::Shooter, BossType::Spawner, BossType::Laser), casenames::ByPrint());

} // namespace
