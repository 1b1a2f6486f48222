/*
 * Turns dates that recur each year into half-open ranges of Unix seconds and answers whether a
 * moment lies in one, and when the current or next one starts and ends. Each query takes the
 * moment's UTC year and has Season work out the ranges of neighbouring years. The search begins a
 * year early, since a window opened in December may still be running in January.
 */
#include "rewards/EventWindow.h"

#include <chrono>

namespace {

constexpr std::int64_t DAY = 86400;

std::int64_t Midnight(int year, int month, int day) {
    using namespace std::chrono;
    // A day past the month's end (29 February in a common year) rolls into the next month.
    const sys_days d = sys_days{year_month{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)}} / 1} +
                       days{day - 1};
    return duration_cast<seconds>(d.time_since_epoch()).count();
}

int YearOf(std::int64_t unixSeconds) {
    using namespace std::chrono;
    // Flooring, unlike truncation, also puts moments before 1970 on the right day.
    const year_month_day ymd{floor<days>(sys_seconds{seconds{unixSeconds}})};
    return static_cast<int>(ymd.year());
}

} // namespace

EventWindow EventWindow::Easter(int fromEaster, int days) {
    EventWindow w;
    w.kind = Kind::FromEaster;
    w.fromEaster = fromEaster;
    w.days = days;
    return w;
}

EventWindow EventWindow::Fixed(int fromMonth, int fromDay, int toMonth, int toDay) {
    EventWindow w;
    w.kind = Kind::Fixed;
    w.fromMonth = fromMonth;
    w.fromDay = fromDay;
    w.toMonth = toMonth;
    w.toDay = toDay;
    return w;
}

std::int64_t EventWindow::EasterSunday(int year) {
    // The anonymous Gregorian computus.
    const int a = year % 19, b = year / 100, c = year % 100, d = b / 4, e = b % 4;
    const int f = (b + 8) / 25, g = (b - f + 1) / 3, h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4, k = c % 4, l = (32 + 2 * e + 2 * i - h - k) % 7, m = (a + 11 * h + 22 * l) / 451;
    // For 2024, h = 4, l = 5 and m = 0 give 123: month 123 / 31 = 3 and day 123 % 31 + 1 = 31, so
    // 31 March.
    const int month = (h + l - 7 * m + 114) / 31, day = (h + l - 7 * m + 114) % 31 + 1;
    return Midnight(year, month, day);
}

void EventWindow::Season(int year, std::int64_t& start, std::int64_t& end) const {
    if (kind == Kind::FromEaster) {
        start = EasterSunday(year) + static_cast<std::int64_t>(fromEaster) * DAY;
        // A length of zero or less gives end == start, an empty range that Contains never matches
        // and the searches skip.
        end = start + static_cast<std::int64_t>(days > 0 ? days : 0) * DAY;
        return;
    }
    start = Midnight(year, fromMonth, fromDay);
    // 20 December to 10 January crosses the year; equal first and last dates do not and make a
    // window of one day.
    const bool crossesYear = toMonth < fromMonth || (toMonth == fromMonth && toDay < fromDay);
    // The added day makes the last date count in full: a window to 10 January ends at 00:00 on the
    // 11th.
    end = Midnight(crossesYear ? year + 1 : year, toMonth, toDay) + DAY;
}

bool EventWindow::Contains(std::int64_t unixSeconds) const {
    const int year = YearOf(unixSeconds);
    for (int y = year - 1; y <= year; ++y) {
        std::int64_t start = 0, end = 0;
        Season(y, start, end);
        if (unixSeconds >= start && unixSeconds < end) return true;
    }
    return false;
}

std::int64_t EventWindow::NextStart(std::int64_t unixSeconds) const {
    const int year = YearOf(unixSeconds);
    for (int y = year - 1; y <= year + 1; ++y) {
        std::int64_t start = 0, end = 0;
        Season(y, start, end);
        // Years are tried in rising order, so the first range not yet over is the current or next
        // one. On 12 January 2025 the default window of 2024 has ended, and 20 December 2025 is
        // returned.
        if (unixSeconds < end && end > start) return start;
    }
    return unixSeconds;
}

std::int64_t EventWindow::End(std::int64_t unixSeconds) const {
    const int year = YearOf(unixSeconds);
    for (int y = year - 1; y <= year + 1; ++y) {
        std::int64_t start = 0, end = 0;
        Season(y, start, end);
        // The same search as in NextStart, so both describe the same window for the same moment.
        if (unixSeconds < end && end > start) return end;
    }
    return unixSeconds;
}
