/*
 * Reads whole-number settings and detects keys holding another type, by probing the store with two
 * different defaults.
 */
#include "common/SavedSetting.h"

#include <climits>
#include <string>

#include "platform/services/KeyValueStore.h"
#include "platform/services/Log.h"

bool SavedIntHasWrongType(std::string_view key) {
    if (!eng::Prefs::HasKey(key)) return false;
    // A stored int reads the same whatever the default; another type reads as the default.
    return eng::Prefs::GetInt(key, INT_MIN) == INT_MIN && eng::Prefs::GetInt(key, INT_MAX) == INT_MAX;
}

int SavedInt(std::string_view key, int def) { return eng::Prefs::ReadInt(key, def); }

void ReportOddSwitch(std::string_view key) {
    // Absent keys and values of another type are not reported here.
    if (!eng::Prefs::HasKey(key) || SavedIntHasWrongType(key)) return;
    const int value = eng::Prefs::GetInt(key, 0);
    if (value == 0 || value == 1) return;
    eng::Debug::LogWarning("Saved \"" + std::string(key) + "\" holds " + std::to_string(value) + ", neither 0 nor 1; it counts as off");
}
