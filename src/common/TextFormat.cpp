#include "common/TextFormat.h"

#include <cmath>
#include <cstdio>

namespace TextFormat {

std::string D6(std::int64_t value) {
    char buf[32];
    if (value < 0) {
        std::snprintf(buf, sizeof buf, "-%06lld", static_cast<long long>(-value));
    } else {
        std::snprintf(buf, sizeof buf, "%06lld", static_cast<long long>(value));
    }
    return buf;
}

std::string Countdown(std::int64_t totalSeconds) {
    // A span's components carry its sign, and each is padded on its own, as "D2" does.
    const std::int64_t h = (totalSeconds / 3600) % 24;
    const std::int64_t m = (totalSeconds / 60) % 60;
    const std::int64_t s = totalSeconds % 60;
    auto d2 = [](std::int64_t v) {
        char buf[24];
        std::snprintf(buf, sizeof buf, v < 0 ? "-%02lld" : "%02lld", static_cast<long long>(v < 0 ? -v : v));
        return std::string(buf);
    };
    return d2(h) + ":" + d2(m) + ":" + d2(s);
}

std::string SecondsF1(float seconds) {
    const double rounded = std::round(static_cast<double>(seconds) * 10.0) / 10.0;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1fs.", rounded == 0 ? 0.0 : rounded);
    return buf;
}

std::string Fraction(std::int64_t a, std::int64_t b) { return std::to_string(a) + "/" + std::to_string(b); }

std::string FractionSpaced(std::int64_t a, std::int64_t b) { return std::to_string(a) + " / " + std::to_string(b); }

} // namespace TextFormat
