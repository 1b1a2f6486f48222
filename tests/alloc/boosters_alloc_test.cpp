#include <gtest/gtest.h>

#include <vector>

#include <glm/glm.hpp>

#include "GameWorld.h"
#include "boosters/Boost.h"
#include "boosters/HomingProjectile.h"
#include "content/Templates.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/services/Tally.h"
#include "run/Movement.h"
#include "run/Obstacles.h"
#include "run/Player.h"

namespace {

// The real game scene with one booster on, a barrier after another coming into the blaster's
// reach: once a first scene has played the same stretch (so the engine's pools and lists have
// grown to it), a fresh scene's booster starts, and its frames run, without the heap.
class BoosterFrames : public ::testing::TestWithParam<int>, public alloc_test::GameWorld {
protected:
    std::vector<eng::GameObject*> barriers;

    void SetUp() override {
        Ready();
        Start();
        Stretch();
        Ready();
    }
    // A fresh scene a moment into its run, the booster not yet on.
    void Ready() {
        barriers.clear();
        StartRun(10);
        // Barriers kept far off until one is brought into the blaster's reach.
        for (int i = 0; i < 6; ++i) {
            eng::GameObject& b = world.CreateObject("TestBarrier");
            b.GetTransform().SetPosition({400 + 10.0f * static_cast<float>(i), 0, 0});
            b.SetTag("Obstacles");
            b.AddComponent<eng::BoxCollider>(glm::vec3(0.4f, 1.3f, 1.8f), glm::vec3(0, 1.75f, 0), true);
            b.AddComponent<Obstacles>();
            barriers.push_back(&b);
        }
        Frames(2);
        // Coins taken close together, so the pickup has every effect copy the road's coins need.
        for (int i = 0; i < 6; ++i) {
            eng::GameObject& coin = world.Instantiate(content::Library::Get().Coin());
            coin.GetTransform().SetPosition(Movement::Instance->Target()->GetTransform().Position() + glm::vec3(0, 0.8f, 0));
            Frames(3);
        }
    }
    // A second and a half of the booster: long enough for a flight's air coins to be coming in.
    void Start() {
        Boost::Instance->ActiveBoost(GetParam());
        Frames(30);
        BringBarrier(0);
        Frames(60);
    }
    void Stretch() {
        for (std::size_t i = 1; i < barriers.size(); ++i) {
            BringBarrier(i);
            Frames(21);
        }
    }
    // Into the hero's lane inside the blaster's reach, so a shot flies at it.
    void BringBarrier(std::size_t i) {
        const glm::vec3 hero = Movement::Instance->Target()->GetTransform().Position();
        barriers[i]->GetTransform().SetPosition({hero.x + 14, 0, hero.z});
    }
};

// Starting a booster, a flight's line of air coins included, takes its objects from the pools.
TEST_P(BoosterFrames, StartingTheBoosterAllocatesNothing) {
    EXPECT_EQ(alloc_test::Counted([&] {
                  Boost::Instance->ActiveBoost(GetParam());
                  Frames(2);
              }),
              0u);
}

TEST_P(BoosterFrames, AllocateNothingOnceTheBoosterRuns) {
    Start();
    const long long shotBefore = eng::Tally::Current()->Get("boosters.blaster.shot");
    EXPECT_EQ(alloc_test::Counted([&] { Stretch(); }), 0u);
    ASSERT_FALSE(Player::Instance->_death);
    const Boost& b = *Boost::Instance;
    const bool on[] = {b.toilet, b.laser, b.jetpack, b.boostCoin};
    EXPECT_TRUE(on[GetParam()]) << "the booster lasted the whole stretch";
    if (GetParam() == Boost::BLASTER) {
        EXPECT_EQ(eng::Tally::Current()->Get("boosters.blaster.shot") - shotBefore, 5) << "the shots flew in the counted stretch";
    }
}

std::string KindName(const ::testing::TestParamInfo<int>& c) {
    static const char* const NAMES[] = {"ToiletRide", "Blaster", "Jetpack", "DoubleCoins"};
    return NAMES[c.param];
}

INSTANTIATE_TEST_SUITE_P(Boosters, BoosterFrames, ::testing::Values(0, 1, 2, 3), KindName);

} // namespace
