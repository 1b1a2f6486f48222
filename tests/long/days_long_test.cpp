#include <gtest/gtest.h>

#include "app/days_series.h"

// Long series with the clock jittered between sessions: every invariant after every run and
// restart, over the New Year and Easter events and past the ten-step daily ladder.
namespace {

struct LongSeries {
    int days;
    int runsPerDay;
    const char* start;
};

class DaysLong : public ::testing::TestWithParam<LongSeries> {};

TEST_P(DaysLong, KeepsEveryInvariant) {
    const LongSeries& p = GetParam();
    app::DaysResult result;
    const daystest::SeriesChecker checker = daystest::PlayChecked(daystest::Series(p.days, p.runsPerDay, p.start), &result);
    ASSERT_EQ(result.days.size(), static_cast<std::size_t>(p.days));
    EXPECT_EQ(checker.dailyClaims, 10) << "the whole ladder is claimed, and no more";
    EXPECT_GT(checker.eventDates.size(), 4u);
    EXPECT_GE(result.days.back().heroesOwned, result.days.front().heroesOwned);
}

INSTANTIATE_TEST_SUITE_P(Series, DaysLong,
                         ::testing::Values(LongSeries{60, 3, "2026-12-15T08:00Z"}, LongSeries{365, 2, "2026-12-15T08:00Z"}),
                         [](const ::testing::TestParamInfo<LongSeries>& series) { return std::to_string(series.param.days) + "Days"; });

} // namespace
