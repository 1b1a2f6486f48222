#pragma once
#include <cstdint>

// The UTC dates a seasonal event runs on. An Easter window starts a number of days after Western
// Easter Sunday and lasts a number of days; a fixed window runs from one month and day to another,
// both included, and may cross the year's end.
struct EventWindow {
    enum class Kind { FromEaster, Fixed };
    Kind kind = Kind::Fixed;
    int fromEaster = -7; // FromEaster: days from Easter Sunday to the first day
    int days = 14;       // FromEaster: length in days
    int fromMonth = 12, fromDay = 20; // Fixed: first day
    int toMonth = 1, toDay = 10;      // Fixed: last day

    static EventWindow Easter(int fromEaster, int days);
    static EventWindow Fixed(int fromMonth, int fromDay, int toMonth, int toDay);

    bool Contains(std::int64_t unixSeconds) const;
    // UTC midnight of the first day of the window that holds `unixSeconds`, or of the next one.
    std::int64_t NextStart(std::int64_t unixSeconds) const;
    // UTC midnight after the last day of the window that holds `unixSeconds` (or of the next one).
    std::int64_t End(std::int64_t unixSeconds) const;

    // Western (Gregorian) Easter Sunday of `year`, as the Unix time of its UTC midnight.
    static std::int64_t EasterSunday(int year);

private:
    // The window of the season that begins in `year`: [start, end) in Unix seconds.
    void Season(int year, std::int64_t& start, std::int64_t& end) const;
};
