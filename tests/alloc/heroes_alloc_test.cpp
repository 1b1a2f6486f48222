#include <gtest/gtest.h>

#include <string>

#include "GameWorld.h"
#include "bosses/BossFightManager.h"
#include "content/Content.h"
#include "heroes/Ability.h"
#include "platform/services/KeyValueStore.h"
#include "run/ChunkSpawner.h"
#include "run/Movement.h"
#include "run/Player.h"

namespace {

using alloc_test::FRAME;

// A stretch of an ability's effect in seconds after the press, clear of the frames that spawn
// or remove its objects (a wave, a television, a knife, a fault).
struct Effect {
    const char* name;
    int hero;
    bool super;
    double from, to;
};
void PrintTo(const Effect& c, std::ostream* os) { *os << c.name; }

class AbilityFrames : public ::testing::TestWithParam<Effect> {};

TEST_P(AbilityFrames, SteadyFramesWithTheEffectOnAllocateNothing) {
    const Effect& e = GetParam();
    alloc_test::GameWorld game;
    eng::World& world = game.world;
    eng::Prefs::SetInt("CurrentHero", e.hero);
    world.LoadSceneNow(content::GAME_SCENE);
    // The road crawls, so nothing reaches the hero and no refill spawns; a flight's landing starts
    // the road's ramp again, so the crawl is set again before every frame.
    ChunkSpawner* spawner = nullptr;
    auto frames = [&](double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / FRAME + 0.5); ++i) {
            if (spawner && spawner->speedIncreasing) {
                spawner->speedIncreasing = false;
                spawner->movingSpeed = 0.01f;
            }
            world.Step(FRAME);
        }
    };
    frames(2 * FRAME);
    game.Tap(alloc_test::CENTRE, 3);
    spawner = Movement::Instance->Spawner();
    // No boss fight either: its threshold is out of reach.
    BossFightManager::Instance->BossFightTargetScore = 1e9f;
    spawner->speedIncreasing = false;
    spawner->movingSpeed = 0.01f;
    Movement::Instance->scaleSpeed = 0;
    auto* ability = dynamic_cast<Ability*>(Movement::Instance->_ablity.Get());
    ASSERT_NE(ability, nullptr);

    // The first use warms every pool the ability touches; the counted stretch is the second use.
    auto use = [&] { e.super ? Movement::Instance->ClickSuperAbility() : Movement::Instance->ClickAbility(); };
    use();
    frames(e.super ? 71 : ability->cooldownInterval + 1);
    ASSERT_FALSE(ability->isCooldown);
    ASSERT_FALSE(Player::Instance->_death);
    spawner->movingSpeed = 0.01f;
    use();
    ASSERT_TRUE(e.super ? ability->isCooldownSupedAbitlity : ability->isCooldown);
    frames(e.from);
    EXPECT_EQ(alloc_test::Counted([&] { frames(e.to - e.from); }), 0u) << e.name;
    EXPECT_FALSE(Player::Instance->_death);
}

INSTANTIATE_TEST_SUITE_P(Heroes, AbilityFrames,
                         ::testing::Values(Effect{"RoyalCamera", 3, false, 1.0, 7.0}, Effect{"SpeakerMan", 4, false, 0.9, 1.9},
                                           Effect{"SpeakerManFlight", 4, true, 1.3, 6.5}, Effect{"TVMan", 5, false, 1.0, 5.5},
                                           Effect{"TVManTitan", 12, false, 0.5, 6.5}, Effect{"TVWoman", 9, false, 0.5, 7.0},
                                           Effect{"VantuzMan", 7, false, 0.6, 1.7}, Effect{"CameraManTitan", 10, false, 0.5, 5.0},
                                           Effect{"Iron", 11, false, 0.5, 2.0}, Effect{"CameraWoman", 6, false, 0.4, 1.5},
                                           Effect{"MoonTitan", 13, false, 0.5, 5.0}, Effect{"Blorf", 14, false, 0.5, 10.0}),
                         [](const ::testing::TestParamInfo<Effect>& c) { return std::string(c.param.name); });

} // namespace
