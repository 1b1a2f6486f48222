#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "boosters/Boost.h"
#include "content/Content.h"
#include "content/game_scenes.h"
#include "platform/core/SlabPool.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/routines/RoutineScheduler.h"
#include "platform/testing/TestWorld.h"
#include "platform/tweens/TweenEngine.h"
#include "run/ChunkSpawner.h"
#include "run/Player.h"

namespace {

// Every air coin spins in a routine of its own, and flights taken one during another lay their
// lines at the road's multiplied speed: a few stacked rides at full speed put more coins in the
// air at once than the routine frames kept in reserve. Once those coins are gone (back in the
// menu after the run) the routines and their frames are at their level, however many rides came
// before.
TEST(JetpackRides, RoutinesAndTheirFramesReturnToTheirLevelAfterEveryRide) {
    eng::TestWorld tw{gametest::GameScenes()};
    // The level: the menu once a run has been played (the application's first start has routines
    // of its own).
    for (const char* scene : {content::MENU_SCENE, content::GAME_SCENE, content::MENU_SCENE}) tw.LoadScene(scene);
    const std::size_t routines = tw.GetWorld().Routines().Count();
    const std::size_t frames = eng::GetRoutinePoolStats().blocksHeld;
    std::size_t peak = 0;
    for (int ride = 0; ride < 6; ++ride) {
        SCOPED_TRACE(ride);
        tw.LoadScene(content::GAME_SCENE);
        tw.Tap();
        tw.RunFrames(2);
        Player::Instance->ActivateAbilityBlorq(); // no crash ends the rides early
        tw.GetWorld().FindObjectOfType<ChunkSpawner>()->movingSpeed = 0.7f;
        Boost::Instance->ActiveBoost(Boost::JETPACK);
        tw.RunFrames(10);
        Boost::Instance->ActiveBoost(Boost::JETPACK);
        tw.RunFrames(10);
        peak = std::max(peak, tw.GetWorld().Routines().Count());
        ASSERT_GT(eng::GetRoutinePoolStats().blocksHeld, frames) << "the rides take more frames than the reserve";
        tw.LoadScene(content::MENU_SCENE);
        EXPECT_EQ(tw.GetWorld().Routines().Count(), routines);
        EXPECT_EQ(eng::GetRoutinePoolStats().blocksHeld, frames) << "the frames beyond the reserve went back to the heap";
    }
    EXPECT_GT(peak, 600u) << "stacked lines of air coins spin at once";
}

// Speaker Man's flight with two jetpacks picked up during it: each line is laid at the road's
// speed, tripled by every flight under way, thousands of coins at once. The first bursts size the
// pools (pooled blocks, tween slots, routine frames); the next ones reuse them: back in the menu
// after each, the live objects, pooled blocks, routines, colliders and tweens are at their level
// and no pool has grown. (Dead objects' shells that kept their lists held ever more pooled
// blocks, and the pool grew with them.)
TEST(JetpackRides, StackedFlightsReuseThePoolsTheFirstOnesGrew) {
    eng::TestWorld tw{gametest::GameScenes()};
    eng::World& world = tw.GetWorld();
    for (const char* scene : {content::MENU_SCENE, content::GAME_SCENE, content::MENU_SCENE}) tw.LoadScene(scene);
    struct Held {
        std::size_t blocks, handles, routines, colliders;
        int tweens;
        std::size_t slabs, tweenSlots, frames;
    };
    const auto held = [&] {
        return Held{eng::slab::LiveBlocks(),       world.GetRegistry().LiveCount(),      world.Routines().Count(),
                    world.Physics().ColliderCount(), world.Tweens().ActiveCount(),         eng::slab::SlabCount(),
                    world.Tweens().PoolSize(),       eng::GetRoutinePoolStats().blocksHeld};
    };
    constexpr int WARM_UP = 2;
    Held level{};
    for (int burst = 0; burst < WARM_UP + 4; ++burst) {
        SCOPED_TRACE(burst);
        tw.LoadScene(content::GAME_SCENE);
        tw.Tap();
        tw.RunFrames(2);
        Player::Instance->ActivateAbilityBlorq(); // no crash ends the flights early
        world.FindObjectOfType<ChunkSpawner>()->movingSpeed = 2.0f;
        Boost::Instance->SimulateJetpackFlight(6);
        tw.RunFrames(5);
        Boost::Instance->ActiveBoost(Boost::JETPACK);
        tw.RunFrames(5);
        Boost::Instance->ActiveBoost(Boost::JETPACK);
        tw.RunFrames(5);
        std::vector<eng::GameObject*> coins;
        world.FindGameObjectsWithTag("Coin", coins);
        ASSERT_GT(coins.size(), 2000u) << "three stacked lines in the air";

        tw.LoadScene(content::MENU_SCENE);
        const Held now = held();
        if (burst < WARM_UP) {
            level = now;
            continue;
        }
        EXPECT_EQ(now.blocks, level.blocks) << "pooled blocks still out after the coins went";
        EXPECT_EQ(now.handles, level.handles) << "objects or components left behind";
        EXPECT_EQ(now.routines, level.routines);
        EXPECT_EQ(now.colliders, level.colliders);
        EXPECT_EQ(now.tweens, level.tweens);
        EXPECT_EQ(now.slabs, level.slabs) << "a burst like the ones before carves no new slab";
        EXPECT_EQ(now.tweenSlots, level.tweenSlots);
        EXPECT_EQ(now.frames, level.frames);
    }
}

} // namespace
