#include <gtest/gtest.h>

#include <string>

#include "app/RunCounts.h"

namespace {

// Runs share the names: each reads back its own values, in the order counted, and a name one
// run never counted (even one another run did) reads as 0.
TEST(RunCounts, EachRunReadsItsOwnValuesUnderSharedNames) {
    app::RunCounts first, second;
    first.Add("boosters.pickup.jetpack", 3);
    first.Add("run.revive", 1);
    second.Add("run.revive", 7);
    second.Add(std::string("boosters.pickup.") + "jetpack", 5);
    second.Add("counted.only.here", 2);

    EXPECT_EQ(first.Get("boosters.pickup.jetpack"), 3);
    EXPECT_EQ(first.Get("run.revive"), 1);
    EXPECT_EQ(first.Get("counted.only.here"), 0);
    EXPECT_EQ(first.Get("never.counted.anywhere"), 0);
    EXPECT_EQ(second.Get("boosters.pickup.jetpack"), 5);
    EXPECT_EQ(second.Get("run.revive"), 7);

    ASSERT_EQ(second.Size(), 3u);
    EXPECT_EQ(second.At(0).first, "run.revive");
    EXPECT_EQ(second.At(0).second, 7);
    EXPECT_EQ(second.At(1).first, "boosters.pickup.jetpack");
    EXPECT_EQ(second.At(2).first, "counted.only.here");
    EXPECT_EQ(second.At(2).second, 2);
}

} // namespace
