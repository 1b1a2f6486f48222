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
