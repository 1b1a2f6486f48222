#include "boosters/BoosterConfig.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

#include "platform/services/KeyValueStore.h"
#include "platform/services/Log.h"

const std::string& BoosterConfig::LevelKey() const {
    // Rebuilt only when the name changed, so reading a level in play builds no string.
    if (_levelKey.empty() || _keyName != Name) {
        _levelKey = LEVEL_KEY_PREFIX + Name;
        _keyName = Name;
    }
    return _levelKey;
}

int BoosterConfig::GetCurrentLevel() const {
    bool wrongType = false;
    const int saved = ReadSavedLevel(wrongType);
    const int level = std::clamp(saved, 0, std::max(0, MaxLevel));
    if (wrongType)
        Report("is not a whole number; read as level " + std::to_string(level));
    else if (level != saved)
        Report("holds " + std::to_string(saved) + ", outside 0.." + std::to_string(MaxLevel) + "; read as level " +
               std::to_string(level));
    return level;
}

// Once per kind: the level is read at every activation and every redraw of its row.
void BoosterConfig::Report(const std::string& problem) const {
    if (_reported) return;
    _reported = true;
    eng::Debug::LogWarning(LevelKey() + " " + problem);
}

int BoosterConfig::ReadSavedLevel(bool& wrongType) const {
    const std::string& key = LevelKey();
    if (!eng::Prefs::HasKey(key)) return 0;
    const int asInt = eng::Prefs::GetInt(key, INT_MIN);
    if (asInt != INT_MIN || eng::Prefs::GetInt(key, INT_MAX) != INT_MAX) return asInt;
    // Stored as another type: a number keeps its nearest whole value, anything else counts as 0.
    wrongType = true;
    const float asFloat = eng::Prefs::GetFloat(key, NAN);
    if (!std::isnan(asFloat)) return static_cast<int>(std::lround(std::clamp(asFloat, -1e6f, 1e6f)));
    const std::string text = eng::Prefs::GetString(key);
    int level = 0;
    std::from_chars(text.data(), text.data() + text.size(), level);
    return level;
}

int BoosterConfig::GetDuration() const {
    if (Duration.empty()) return 0;
    const int level = std::min(GetCurrentLevel(), static_cast<int>(Duration.size()) - 1);
    return Duration[static_cast<std::size_t>(level)];
}
