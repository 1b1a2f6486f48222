#include "common/SavedTime.h"

#include <charconv>
#include <climits>
#include <optional>
#include <string>

#include "platform/services/KeyValueStore.h"
#include "platform/services/Log.h"

namespace SavedTime {

namespace {

bool HoldsInt(std::string_view key) {
    // A stored int reads the same whatever the default; another type reads as the default.
    return eng::Prefs::GetInt(key, INT_MIN) != INT_MIN || eng::Prefs::GetInt(key, INT_MAX) != INT_MAX;
}

std::optional<std::int64_t> Bad(std::string_view key, std::string_view why, std::int64_t fallback) {
    eng::Debug::LogWarning("Saved \"" + std::string(key) + "\" " + std::string(why) + "; read as " + std::to_string(fallback));
    return std::nullopt;
}

// The stored time, or nothing (said in the log) when the key holds something that is no time.
std::optional<std::int64_t> Parse(std::string_view key, std::int64_t fallback) {
    if (HoldsInt(key)) {
        const int value = eng::Prefs::GetInt(key);
        return value < 0 ? Bad(key, "is a negative time", fallback) : std::optional<std::int64_t>(value);
    }
    const std::string text = eng::Prefs::GetString(key, "");
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return Bad(key, "is not a time", fallback);
    return value < 0 ? Bad(key, "is a negative time", fallback) : std::optional<std::int64_t>(value);
}

} // namespace

std::int64_t Read(std::string_view key, std::int64_t fallback) {
    if (!eng::Prefs::HasKey(key)) return fallback;
    return Parse(key, fallback).value_or(fallback);
}

void Write(std::string_view key, std::int64_t unixSeconds) {
    if (unixSeconds >= INT_MIN && unixSeconds <= INT_MAX)
        eng::Prefs::SetInt(key, static_cast<int>(unixSeconds));
    else
        eng::Prefs::SetString(key, std::to_string(unixSeconds));
}

std::int64_t ReadNotAfter(std::string_view key, std::int64_t now, std::int64_t fallback) {
    if (!eng::Prefs::HasKey(key)) return fallback;
    const std::optional<std::int64_t> parsed = Parse(key, fallback);
    if (!parsed) {
        // Stored as the default it reads as, so a value read at every tick is said once.
        Write(key, fallback);
        return fallback;
    }
    const std::int64_t value = *parsed;
    if (value <= now) return value;
    eng::Debug::LogWarning("Saved \"" + std::string(key) + "\" lies " + std::to_string(value - now) +
                           " s ahead of the clock (set back?); counted from now");
    Write(key, now - 1);
    return now - 1;
}

} // namespace SavedTime
