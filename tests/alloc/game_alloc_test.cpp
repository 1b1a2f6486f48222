#include <gtest/gtest.h>

#include <vector>

#include <glm/glm.hpp>

#include "GameWorld.h"
#include "platform/input/Input.h"
#include "run/ChunkSpawner.h"
#include "run/GameManager.h"
#include "run/Movement.h"
#include "run/Player.h"
#include "content/Templates.h"

namespace {

using alloc_test::CENTRE;

// A world on the real game scene whose pools have seen a first run with every move.
struct WarmGame : ::testing::Test, alloc_test::GameWorld {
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

    void SetUp() override {
        StartRun(11);
        Moves();
        // The counted stretch runs on a fresh scene, inside the start chunk, clear of pickups.
        StartRun(11);
        ASSERT_GT(Movement::Instance->Spawner()->movingSpeed, 0);
    }
    void TearDown() override {
        ASSERT_FALSE(Player::Instance->_death);
        EXPECT_EQ(GameManager::Instance->_coin, 0) << "the stretch must stay clear of pickups";
        EXPECT_GT(GameManager::Instance->_score, 10);
    }
};

TEST_F(WarmGame, RunningFramesAllocateNothing) {
    EXPECT_EQ(alloc_test::Counted([&] { Frames(150); }), 0u);
}

TEST_F(WarmGame, LaneChangesJumpsAndSlidesAllocateNothing) {
    EXPECT_EQ(alloc_test::Counted([&] { Moves(); }), 0u);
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
        Frames(2);
        // Pickups closer together than the counted ones, so every effect copy the count needs exists.
        for (int i = 0; i < 8; ++i) PickUp(*coins[static_cast<std::size_t>(i)], 4);
        Frames(60);
    }
    void PickUp(eng::GameObject& coin, int framesAfter = 12) {
        coin.GetTransform().SetPosition(Movement::Instance->Target()->GetTransform().Position() + glm::vec3(0, 0.8f, 0));
        Frames(framesAfter);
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
