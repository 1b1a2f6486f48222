/*
 * Reads saved integers whatever type they were stored as. A read first checks that the key exists,
 * then whether it holds an integer, and only then tries it as a float or a string through
 * OtherTypeValue. ReadInt leaves the store as it is, while RepairInt and ReadOwned can write a
 * corrected integer back, so that later reads take the plain path.
 */
#include "heroes/SavedValues.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <optional>
#include <string>

#include "platform/services/KeyValueStore.h"
#include "platform/services/Log.h"

namespace SavedValues {

namespace {

// The store gives the default for a key of another type, so two different defaults tell an
// integer from the rest.
bool IsInt(std::string_view key) { return eng::Prefs::GetInt(key, 0) != 0 || eng::Prefs::GetInt(key, 1) != 1; }

// A whole number written down as another type, if it is one.
std::optional<long long> OtherTypeValue(std::string_view key) {
    // Two defaults tell a stored float from a missing one: a stored 0.5 matches the first default,
    // but the second read then gives 0.5 and not 0.25.
    const float f = eng::Prefs::GetFloat(key, 0.5f);
    if (f != 0.5f || eng::Prefs::GetFloat(key, 0.25f) != 0.25f) {
        // 3.0 gives 3 and 3.5 gives nothing. The size limit keeps the cast within long long, as
        // converting a float outside its range is undefined.
        if (std::isfinite(f) && f == std::trunc(f) && std::fabs(f) < 1e15f) return static_cast<long long>(f);
        return std::nullopt;
    }
    const std::string s = eng::Prefs::GetString(key, "");
    long long v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole string must be digits with an optional minus: "12" gives 12, while "12a" stops
    // before its end and is refused, as is a number too large for long long.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

void Warn(std::string_view key, const std::string& why, int fallback) {
    eng::Debug::LogWarning("Saved \"" + std::string(key) + "\" " + why + "; using " + std::to_string(fallback));
}

} // namespace

int ReadInt(std::string_view key, int fallback, int min, int max) {
    if (!eng::Prefs::HasKey(key)) return fallback;
    long long value = 0;
    if (IsInt(key)) {
        value = eng::Prefs::GetInt(key);
    } else if (const std::optional<long long> other = OtherTypeValue(key)) {
        value = *other;
        eng::Debug::LogWarning("Saved \"" + std::string(key) + "\" is not stored as a whole number; reading it as " +
                               std::to_string(value));
    } else {
        Warn(key, "is not a whole number", fallback);
        return fallback;
    }
    // Compared as long long before the cast, so a float of 3000000000 is caught here instead of
    // being cut down to an int.
    if (value < min || value > max) {
        Warn(key, "holds " + std::to_string(value) + ", outside " + std::to_string(min) + " to " + std::to_string(max), fallback);
        return fallback;
    }
    return static_cast<int>(value);
}

int RepairInt(std::string_view key, int fallback, int min, int max) {
    if (!eng::Prefs::HasKey(key)) return fallback;
    // Read with the full int range so that a value outside [min, max] reaches the clamp instead of
    // turning into the fallback: with 0 to 10, a stored 15 becomes 10.
    const int read = ReadInt(key, fallback, INT_MIN, INT_MAX);
    const int sound = std::clamp(read, min, max);
    if (sound != read)
        Warn(key, "holds " + std::to_string(read) + ", outside " + std::to_string(min) + " to " + std::to_string(max), sound);
    // Writing only on a difference spares the store on ordinary reads, and the corrected value
    // keeps the next read from logging again.
    if (!IsInt(key) || eng::Prefs::GetInt(key) != sound) eng::Prefs::SetInt(key, sound);
    return sound;
}

bool ReadOwned(std::string_view key) {
    if (!eng::Prefs::HasKey(key)) return false;
    // An integer other than 1, such as 0 or 2, means not owned and is not logged.
    if (IsInt(key)) return eng::Prefs::GetInt(key) == 1;
    const std::optional<long long> other = OtherTypeValue(key);
    if (other && *other == 1) {
        eng::Debug::LogWarning("Saved \"" + std::string(key) + "\" is not stored as a whole number; keeping the item owned");
        eng::Prefs::SetInt(key, 1);
        return true;
    }
    eng::Debug::LogWarning("Saved \"" + std::string(key) + "\" is not a whole number; the item reads as not owned");
    return false;
}

} // namespace SavedValues
