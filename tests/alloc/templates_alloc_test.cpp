#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <glm/glm.hpp>

#include "GameWorld.h"
#include "content/Content.h"
#include "content/Templates.h"
#include "boosters/Boost.h"
#include "bosses/BossFightManager.h"
#include "platform/input/Input.h"
#include "run/ChunkSpawner.h"
#include "run/Movement.h"
#include "run/Player.h"

// Frames that spawn templates: the road refilling itself with new chunks (and dropping the old
// ones at the destroy zone), and barriers and cars blowing up into explosions. After a warm-up
// the copies come from the engine's pools, so these frames allocate nothing either.
namespace {

struct Road : ::testing::Test, alloc_test::GameWorld {
    int refills = 0;
    int explosionFrames = 0;
    eng::Ref<eng::GameObject> last;

    // One frame, noting a new chunk at the back of the road and an explosion on screen.
    void Frame() {
        Frames(1);
        const ChunkSpawner* spawner = Movement::Instance ? Movement::Instance->Spawner() : nullptr;
        if (spawner && !(spawner->lastChunk == last)) {
            last = spawner->lastChunk;
            ++refills;
        }
        if (world.Find("Explosion(Clone)")) ++explosionFrames;
    }
    // Plays until `count` more refills, giving up after `limit` frames.
    void UntilRefills(int count, int limit) {
        const int target = refills + count;
        for (int i = 0; i < limit && refills < target; ++i) Frame();
    }

    void SetUp() override {
        world.LoadSceneNow(content::GAME_SCENE);
        for (int i = 0; i < 2; ++i) Frame();
        world.GetInput().QueuePointerDown(alloc_test::CENTRE);
        Frame();
        world.GetInput().QueuePointerUp(alloc_test::CENTRE);
        Frame();
        ASSERT_NE(Player::Instance, nullptr);
        // The lasting shield: the hero ploughs through barriers and cars, which explode.
        Player::Instance->activateAbilityBlorq = true;
        // The road only: a boss fight (its own spawns) is kept out of reach of the score.
        if (auto* fight = world.FindObjectOfType<BossFightManager>()) fight->BossFightTargetScore = 1e9f;
        // The booster tables are shared data that build their saved keys on first use.
        if (Boost::Instance)
            for (const BoosterConfig* config : Boost::Instance->_boosters)
                if (config) config->LevelKey();
        last = Movement::Instance->Spawner()->lastChunk;
        // Each refill lays a long road: two see every chunk kind, old chunks destroyed, effects played.
        UntilRefills(2, 60 * 60 * 8);
        ASSERT_GE(refills, 2);
        // The pools' working size: two refills' worth of every chunk kind and a burst of explosions
        // alive at once, more than play ever holds together.
        const content::Library& lib = content::Library::Get();
        std::vector<eng::GameObject*> burst;
        const std::vector<const eng::Prefab*>& kinds = lib.Chunks();
        const std::size_t copies = std::max(2 * kinds.size(), 2 * static_cast<std::size_t>(Movement::Instance->Spawner()->initialSpawnCount));
        for (std::size_t i = 0; i < copies; ++i)
            burst.push_back(&world.Instantiate(*kinds[i % kinds.size()], glm::vec3(0, -200, 0), glm::quat(1, 0, 0, 0)));
        for (int i = 0; i < 16; ++i) burst.push_back(&world.Instantiate(lib.Explosion(), glm::vec3(0, -200, 0), glm::quat(1, 0, 0, 0)));
        Frame();
        for (eng::GameObject* o : burst) world.Destroy(*o);
        Frame();
    }
};

TEST_F(Road, RefillsAndExplosionsAllocateNothingAfterAWarmUp) {
    refills = 0;
    explosionFrames = 0;
    const std::size_t allocations = alloc_test::Counted([&] { UntilRefills(1, 60 * 60 * 4); });
    ASSERT_GE(refills, 1) << "the road must have refilled while counting";
    ASSERT_GT(explosionFrames, 0) << "an explosion must have played while counting";
    EXPECT_FALSE(Player::Instance->_death);
    EXPECT_EQ(allocations, 0u);
}

} // namespace
