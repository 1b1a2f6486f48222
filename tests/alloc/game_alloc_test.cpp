#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "CountingAllocator.h"
#include "content/Content.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/services/Audio.h"
#include "platform/services/Services.h"
#include "run/ChunkSpawner.h"
#include "run/GameManager.h"
#include "run/Movement.h"
#include "run/Player.h"
#include "content/Templates.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;
const glm::vec2 CENTRE{540, 960};

struct Finger {
    eng::World& world;
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(FRAME);
    }
    void Tap() {
        world.GetInput().QueuePointerDown(CENTRE);
        Frames(1);
        world.GetInput().QueuePointerUp(CENTRE);
        Frames(1);
    }
    void Swipe(glm::vec2 direction) {
        world.GetInput().QueuePointerDown(CENTRE);
        Frames(1);
        world.GetInput().QueuePointerMove(CENTRE + direction * 100.0f);
        Frames(1);
        world.GetInput().QueuePointerUp(CENTRE + direction * 100.0f);
        Frames(1);
    }
    // A lane change each way, a jump and a slide: every move the hero has, on a clear road.
    void Moves() {
        Swipe({-1, 0});
        Frames(20);
        Swipe({1, 0});
        Frames(20);
        Swipe({0, 1});
        Frames(45);
        Swipe({0, -1});
        Frames(40);
    }
};

// Headless services with silent audio: the recording back-end of tests keeps every sound.
std::unique_ptr<eng::Services> QuietServices() {
    auto services = eng::Services::MakeHeadless(1);
    services->audio = std::make_unique<eng::SilentAudio>();
    return services;
}

// A world on the real game scene whose pools have seen a first run with every move.
struct WarmGame : ::testing::Test {
    eng::World world{QuietServices()};
    Finger finger{world};

    void SetUp() override {
        content::RegisterScenes(world);
        world.LoadSceneNow(content::GAME_SCENE);
        finger.Frames(2);
        finger.Tap();
        finger.Frames(10);
        finger.Moves();
        // The counted stretch runs on a fresh scene, inside the start chunk, clear of pickups.
        world.LoadSceneNow(content::GAME_SCENE);
        finger.Frames(2);
        finger.Tap();
        finger.Frames(10);
        ASSERT_GT(Movement::Instance->Spawner()->movingSpeed, 0);
    }
    void TearDown() override {
        ASSERT_FALSE(Player::Instance->_death);
        EXPECT_EQ(GameManager::Instance->_coin, 0) << "the stretch must stay clear of pickups";
        EXPECT_GT(GameManager::Instance->_score, 10);
    }
};

TEST_F(WarmGame, RunningFramesAllocateNothing) {
    alloc_test::StartCounting();
    finger.Frames(150);
    const std::size_t allocations = alloc_test::StopCounting();
    EXPECT_EQ(allocations, 0u);
}

TEST_F(WarmGame, LaneChangesJumpsAndSlidesAllocateNothing) {
    alloc_test::StartCounting();
    finger.Moves();
    const std::size_t allocations = alloc_test::StopCounting();
    EXPECT_EQ(allocations, 0u);
}

// Coins laid in the hero's path one after another, each picked up in a physics step: the count,
// the label, its punch tween, the sound and the pickup effect all run on warm pools.
struct CoinPickups : WarmGame {
    std::vector<eng::GameObject*> coins;
    void SetUp() override {
        WarmGame::SetUp();
        for (int i = 0; i < 16; ++i) {
            auto& coin = world.Instantiate(content::Library::Get().Coin(), glm::vec3(0, -50, 0), glm::quat(1, 0, 0, 0));
            coins.push_back(&coin);
        }
        finger.Frames(2);
        // Pickups closer together than the counted ones, so every effect copy the count needs exists.
        for (int i = 0; i < 8; ++i) PickUp(*coins[static_cast<std::size_t>(i)], 4);
        finger.Frames(60);
    }
    void PickUp(eng::GameObject& coin, int framesAfter = 12) {
        coin.GetTransform().SetPosition(Movement::Instance->Target()->GetTransform().Position() + glm::vec3(0, 0.8f, 0));
        finger.Frames(framesAfter);
    }
    void TearDown() override {}
};

TEST_F(CoinPickups, PickingUpCoinsAllocatesNothing) {
    const int before = GameManager::Instance->_coin;
    alloc_test::StartCounting();
    for (std::size_t i = 8; i < coins.size(); ++i) PickUp(*coins[i]);
    const std::size_t allocations = alloc_test::StopCounting();
    EXPECT_GE(GameManager::Instance->_coin - before, 8) << "every coin laid in the path was picked up";
    EXPECT_EQ(allocations, 0u);
}

} // namespace
