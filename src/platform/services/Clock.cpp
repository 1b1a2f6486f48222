/*
 * Turns Unix seconds into UTC dates and back, and reads the system's wall clock. Both directions
 * go through chrono's calendar types, so the machine's time zone plays no part.
 */
#include "platform/services/Clock.h"

#include <chrono>
#include <cstdio>

namespace eng {

std::atomic<Clock*> Clock::_current{nullptr};

Clock::~Clock() = default;

std::string Clock::UtcDate() const {
    return FormatUtcDate(UnixSeconds());
}

std::string Clock::FormatUtcDate(std::int64_t unixSeconds) {
    using namespace std::chrono;
    const sys_seconds t{seconds{unixSeconds}};
    // floor rounds toward the past, so -1 gives 1969-12-31 where a truncating cast would give
    // 1970-01-01.
    const year_month_day ymd{floor<days>(t)};
    char text[32];
    std::snprintf(text, sizeof(text), "%04d-%02u-%02u", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
    return text;
}

std::optional<std::int64_t> Clock::ParseUtcDate(std::string_view date) {
    using namespace std::chrono;
    // The length is checked first, which keeps the fixed indexes below in bounds.
    if (date.size() != 10 || date[4] != '-' || date[7] != '-') return std::nullopt;
    auto number = [&](std::size_t from, std::size_t count) -> int {
        int n = 0;
        for (std::size_t i = from; i < from + count; ++i) {
            // Signs and spaces end here too; digits alone can never produce -1.
            if (date[i] < '0' || date[i] > '9') return -1;
            n = n * 10 + (date[i] - '0');
        }
        return n;
    };
    const int y = number(0, 4), m = number(5, 2), d = number(8, 2);
    if (y < 0 || m < 0 || d < 0) return std::nullopt;
    const year_month_day ymd{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}};
    // Digits may still name no real day: 2023-02-29 fails here, 2024-02-29 passes.
    if (!ymd.ok()) return std::nullopt;
    // 1970-01-02 is one day after the epoch and gives 86400.
    return duration_cast<seconds>(sys_days{ymd}.time_since_epoch()).count();
}

Clock* Clock::Current() {
    return _current.load(std::memory_order_acquire);
}

void Clock::SetCurrent(Clock* clock) {
    _current.store(clock, std::memory_order_release);
}

std::int64_t SystemClock::UnixSeconds() const {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace eng
