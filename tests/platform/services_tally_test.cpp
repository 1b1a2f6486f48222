/*
 * Checks a table of named counters: adds sum up per name, an unknown name reads 0, and whatever
 * exceeds the fixed capacities is dropped.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/services/Log.h"
#include "platform/services/Tally.h"
#include "platform/testing/TestWorld.h"

namespace {

TEST(Tally, CountsByNameAndClears) {
    eng::Tally tally;
    tally.Add("boss.fights");
    tally.Add("boss.fights", 2);
    tally.Add("pickups.jetpack");
    EXPECT_EQ(tally.Get("boss.fights"), 3);
    EXPECT_EQ(tally.Get("pickups.jetpack"), 1);
    EXPECT_EQ(tally.Get("pickups.toilet"), 0) << "an unknown name reads 0";
    ASSERT_EQ(tally.Size(), 2u);
    EXPECT_EQ(tally.At(0).Name(), "boss.fights") << "names keep the order they first came in";
    tally.Clear();
    EXPECT_EQ(tally.Size(), 0u);
    EXPECT_EQ(tally.Get("boss.fights"), 0);
}

TEST(Tally, DropsWhatDoesNotFitWithOneLogLine) {
    eng::TestWorld world;
    eng::Tally& tally = world.Counts();
    tally.Add(std::string(eng::Tally::NAME_CAPACITY + 1, 'x'));
    EXPECT_EQ(tally.Size(), 0u);
    // Five names more than CAPACITY. Together with the over-long name above, six adds are dropped,
    // yet the log holds one line.
    for (std::size_t i = 0; i < eng::Tally::CAPACITY + 5; ++i) tally.Add("c" + std::to_string(i));
    EXPECT_EQ(tally.Size(), eng::Tally::CAPACITY);
    EXPECT_EQ(world.GetLog().Count("Tally: dropped"), 1);
    // The static entry point counts into the world's own table.
    eng::Tally::Count("c0", 4);
    // The loop added "c0" once, so the static call brings it to 1 + 4 = 5.
    EXPECT_EQ(tally.Get("c0"), 5);
}

} // namespace
