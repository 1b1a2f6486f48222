/*
 * Checks the conversion between Unix seconds and UTC dates in both directions, a clock that stands
 * still until it is set or advanced, and the system's own clock.
 */
#include <gtest/gtest.h>

#include "platform/services/Clock.h"

namespace eng {
namespace {

TEST(Clock, UtcDateOfUnixSeconds) {
    struct Case {
        std::int64_t seconds;
        const char* date;
    };
    // Second -1 belongs to the day before 1970: the division into days must round down, as
    // rounding toward zero would give 1970-01-01.
    const Case cases[] = {
        {0, "1970-01-01"},
        {-1, "1969-12-31"},
        {1780315200, "2026-06-01"},  // midday
        {1780358399, "2026-06-01"},  // last second of the day
        {1780358400, "2026-06-02"},
        {1709164800, "2024-02-29"},  // leap day
        {1735689599, "2024-12-31"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Clock::FormatUtcDate(c.seconds), c.date) << c.seconds;
        EXPECT_EQ(FixedClock(c.seconds).UtcDate(), c.date) << c.seconds;
    }
}

TEST(Clock, ParseUtcDateGivesMidnightAndRejectsBadText) {
    EXPECT_EQ(Clock::ParseUtcDate("2026-06-01"), 1780272000);
    EXPECT_EQ(Clock::ParseUtcDate("1970-01-01"), 0);
    EXPECT_EQ(Clock::ParseUtcDate("2024-02-29"), 1709164800);
    // Fields need their full width and must name a real day: 2026 is no leap year, so February 29
    // is refused, and so is a trailing space.
    for (const char* bad : {"", "2026-6-01", "2026-06-1", "2026/06/01", "2026-13-01", "2026-02-29", "2026-06-00",
                            "20x6-06-01", "2026-06-01 ", "-026-06-01"}) {
        EXPECT_FALSE(Clock::ParseUtcDate(bad)) << bad;
    }
}

TEST(Clock, FixedClockSetsAndAdvancesAndSystemClockIsNow) {
    FixedClock clock(100);
    clock.Advance(14400);
    EXPECT_EQ(clock.UnixSeconds(), 14500);
    clock.Set(1780315200);
    EXPECT_EQ(clock.UtcDate(), "2026-06-01");

    const std::int64_t now = SystemClock().UnixSeconds();
    EXPECT_GT(now, 1700000000); // later than the end of 2023
}

} // namespace
} // namespace eng
