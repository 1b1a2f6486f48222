#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "CountingAllocator.h"
#include "bosses/BossFightManager.h"
#include "common/Countdown.h"
#include "content/Content.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/services/Audio.h"
#include "platform/services/Services.h"
#include "run/ChunkSpawner.h"
#include "run/GameManager.h"
#include "run/Movement.h"
#include "run/Player.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;

std::unique_ptr<eng::Services> QuietServices() {
    auto services = eng::Services::MakeHeadless(1);
    services->audio = std::make_unique<eng::SilentAudio>();
    return services;
}

// The real game scene with the hero shielded, taken through one whole fight of a kind so every
// pool, routine and timer slot that kind needs has been used once.
struct WarmFight : ::testing::TestWithParam<BossType> {
    eng::World world{QuietServices()};

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(FRAME);
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
    BossFightManager& Fight() { return *BossFightManager::Instance; }
    void StartFight() {
        BossFightManager::DeveloperKind = static_cast<int>(GetParam());
        BossFightManager& f = Fight();
        GameManager::Instance->_score =
            static_cast<float>(f.lastScoreBoss) + (Movement::Instance->Spawner()->movingSpeed + 1) * f.BossFightTargetScore + 3;
        Seconds(BossFightManager::WARM_UP_SECONDS - 1);
    }

    void SetUp() override {
        content::RegisterScenes(world);
        world.LoadSceneNow(content::GAME_SCENE);
        Frames(2);
        Player::Instance->ActivateAbilityBlorq();
        world.GetInput().QueuePointerDown({540, 960});
        Frames(1);
        world.GetInput().QueuePointerUp({540, 960});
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

// Frames in which the road spawns its next chunks or removes passed ones build or free whole
// templates; they are the road's, and left out.
TEST_P(WarmFight, AttackFramesAllocateNothing) {
    std::vector<eng::GameObject*> chunks;
    chunks.reserve(64);
    const auto road = [&] {
        chunks.clear();
        world.FindGameObjectsWithTag("Chunk", chunks);
        return std::pair{Movement::Instance->Spawner()->currentCount, chunks.size()};
    };
    std::size_t allocations = 0;
    int counted = 0;
    for (int frame = 0; frame < 8 * 60; ++frame) {
        const auto before = road();
        alloc_test::StartCounting();
        world.Step(FRAME);
        const std::size_t n = alloc_test::StopCounting();
        if (road() != before) continue;
        allocations += n;
        ++counted;
    }
    EXPECT_GT(counted, 7 * 60);
    EXPECT_TRUE(Fight().Started);
    EXPECT_FALSE(Player::Instance->_death);
    EXPECT_EQ(allocations, 0u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, WarmFight, ::testing::Values(BossType::Shooter, BossType::Spawner, BossType::Laser));

} // namespace
