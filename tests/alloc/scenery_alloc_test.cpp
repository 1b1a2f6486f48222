#include <gtest/gtest.h>

#include <vector>

#include <glm/glm.hpp>

#include "CountingAllocator.h"
#include "GameWorld.h"
#include "content/Content.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "run/ChunkSpawner.h"
#include "run/Movement.h"
#include "run/Player.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;

// The street's scenery moving with the road, its blocks coming round from behind the camera to
// the front one after another, allocates nothing. The chunks are taken off the road first, so the
// counted frames hold the scenery's work at a speed that sends a block round every few frames.
TEST(SceneryFrames, MovingAndComingRoundAllocateNothing) {
    eng::World world{alloc_test::QuietServices()};
    content::RegisterScenes(world);
    world.LoadSceneNow(content::GAME_SCENE);
    const auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) world.Step(FRAME);
    };
    frames(2);
    const glm::vec2 centre{540, 960};
    world.GetInput().QueuePointerDown(centre);
    frames(1);
    world.GetInput().QueuePointerUp(centre);
    frames(10);
    Player::Instance->ActivateAbilityBlorq();
    std::vector<eng::GameObject*> chunks;
    world.FindGameObjectsWithTag("Chunk", chunks);
    for (eng::GameObject* chunk : chunks) world.Destroy(*chunk);
    ChunkSpawner& spawner = *Movement::Instance->Spawner();
    spawner.elapsedTime = spawner.speedIncreaseDuration; // the ramp ends and leaves the speed alone
    frames(2);
    spawner.movingSpeed = 2.0f;
    frames(60);

    eng::GameObject* row = world.Find("StreetScenery");
    ASSERT_NE(row, nullptr);
    std::vector<float> before;
    for (const eng::Transform* block : row->GetTransform().Children()) before.push_back(block->Position().x);
    alloc_test::StartCounting();
    frames(120);
    const std::size_t allocations = alloc_test::StopCounting();
    int cameRound = 0;
    for (int i = 0; i < row->GetTransform().ChildCount(); ++i)
        cameRound += row->GetTransform().GetChild(i)->Position().x > before[static_cast<std::size_t>(i)];
    EXPECT_GE(cameRound, 5) << "blocks came round during the counted frames";
    EXPECT_EQ(allocations, 0u);
}

} // namespace
