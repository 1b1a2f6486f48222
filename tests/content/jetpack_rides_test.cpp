#include <gtest/gtest.h>

#include <cstddef>

#include "boosters/Boost.h"
#include "content/Content.h"
#include "content/game_scenes.h"
#include "platform/core/World.h"
#include "platform/routines/RoutineScheduler.h"
#include "platform/testing/TestWorld.h"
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

} // namespace
