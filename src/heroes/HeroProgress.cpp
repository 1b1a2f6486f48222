/*
 * Keeps hero levels and experience in the key-value store, under keys built from the hero's name,
 * and derives prices, targets and labels from a level. Reads go through SavedValues, which
 * replaces damaged values, while writes go straight to the store.
 */
#include "heroes/HeroProgress.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "heroes/Hero.h"
#include "heroes/SavedValues.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Localization.h"

namespace HeroProgress {

std::string LevelKey(const Hero& hero) { return CURRENT_LEVEL + hero.Name; }

std::string XpKey(const Hero& hero) { return CURRENT_XP + hero.Name; }

int Level(const Hero& hero) {
    const std::string key = LevelKey(hero);
    // The lower bound is INT_MIN so that a stored 0 or less passes without a range warning. A
    // level above MAX_LEVEL gives the fallback 0, and both cases end in the 1 stored below.
    const int stored = SavedValues::ReadInt(key, 0, INT_MIN, MAX_LEVEL);
    if (stored > 0) return stored;
    eng::Prefs::SetInt(key, 1);
    return 1;
}

int Experience(const Hero& hero) { return SavedValues::ReadInt(XpKey(hero), 0, 0, INT_MAX); }

void Store(const Hero& hero, int level, int experience) {
    eng::Prefs::SetInt(XpKey(hero), experience);
    eng::Prefs::SetInt(LevelKey(hero), level);
}

int UpgradePrice(int level) {
    // Worked out in 64 bits so that a huge level is clamped instead of overflowing: level 3 gives
    // 500, level 30000000 would give 3000000200 and returns INT_MAX.
    const std::int64_t price = 100 * static_cast<std::int64_t>(level) + 200;
    return static_cast<int>(std::clamp<std::int64_t>(price, INT_MIN, INT_MAX));
}

int ExperienceTarget(const Hero& hero, int level) {
    const std::int64_t target = static_cast<std::int64_t>(level) * hero.XPTarget;
    return static_cast<int>(std::clamp<std::int64_t>(target, INT_MIN, INT_MAX));
}

std::string LevelText(int level) {
    eng::Localization* localization = eng::Localization::Current();
    const bool translated = localization && localization->HasKey("heroes_level_suffix");
    return std::to_string(level) + (translated ? localization->Get("heroes_level_suffix") : std::string(" level"));
}

} // namespace HeroProgress
