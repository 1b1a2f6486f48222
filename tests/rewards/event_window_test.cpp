/*
 * Checks the date arithmetic of the event windows with no world or scene: the date of Easter,
 * which moments a window contains, and where the next or current window starts and ends. Times are
 * UTC seconds made from a date and an hour.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/services/Clock.h"
#include "rewards/EventWindow.h"

namespace {

std::int64_t At(const char* date, int hour = 12) { return *eng::Clock::ParseUtcDate(date) + hour * 3600; }

TEST(EventWindowTest, EasterSundayFollowsTheGregorianComputus) {
    // 2285 and 2038 are the two extremes, since Gregorian Easter falls no earlier than 22 March
    // and no later than 25 April.
    const std::pair<int, const char*> known[] = {{2024, "2024-03-31"}, {2025, "2025-04-20"}, {2026, "2026-04-05"},
                                                 {2027, "2027-03-28"}, {2038, "2038-04-25"}, {2285, "2285-03-22"}};
    for (const auto& [year, date] : known) EXPECT_EQ(eng::Clock::FormatUtcDate(EventWindow::EasterSunday(year)), date) << year;
}

TEST(EventWindowTest, EachWindowHoldsItsFirstAndLastDaysAndNothingAround) {
    const EventWindow easter = EventWindow::Easter(-7, 14); // 2027: Palm Sunday 21 March to 3 April
    // Starts in one year and ends in the next, so a January date belongs to the window opened the
    // December before.
    const EventWindow newYear = EventWindow::Fixed(12, 20, 1, 10);
    struct Case {
        const EventWindow& window;
        const char* date;
        int hour;
        bool inside;
    };
    const Case cases[] = {
        {easter, "2027-03-20", 23, false}, {easter, "2027-03-21", 0, true}, {easter, "2027-04-03", 23, true},
        {easter, "2027-04-04", 0, false},  {newYear, "2026-12-19", 23, false}, {newYear, "2026-12-20", 0, true},
        {newYear, "2027-01-01", 12, true}, {newYear, "2027-01-10", 23, true}, {newYear, "2027-01-11", 0, false},
        {newYear, "2027-06-01", 12, false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.window.Contains(At(c.date, c.hour)), c.inside) << c.date << " " << c.hour << ":00";
    // The next start and the end of the window in force or to come.
    EXPECT_EQ(eng::Clock::FormatUtcDate(newYear.NextStart(At("2027-06-01"))), "2027-12-20");
    // Inside a window NextStart gives the start of that window, though it is already past. End is
    // the first day after it, here 11 January for a last day of the 10th.
    EXPECT_EQ(eng::Clock::FormatUtcDate(newYear.NextStart(At("2027-01-05"))), "2026-12-20");
    EXPECT_EQ(eng::Clock::FormatUtcDate(newYear.End(At("2027-01-05"))), "2027-01-11");
    // Easter 2028 is 16 April, and seven days before it is the 9th.
    EXPECT_EQ(eng::Clock::FormatUtcDate(easter.NextStart(At("2027-05-01"))), "2028-04-09");
}

} // namespace
