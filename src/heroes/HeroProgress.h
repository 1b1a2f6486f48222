#pragma once
#include <string>

struct Hero;

// A hero's saved level and experience ("current_level" + name, "current_xp" + name) and the level
// rule the upgrade panel and the case cards share.
namespace HeroProgress {

inline constexpr const char* CURRENT_LEVEL = "current_level";
inline constexpr const char* CURRENT_XP = "current_xp";
// Far above any level a player reaches; it keeps prices and targets inside an int. A saved level
// above it is a damaged value, read like a level never stored.
inline constexpr int MAX_LEVEL = 100000;

std::string LevelKey(const Hero& hero);
std::string XpKey(const Hero& hero);

// The level: a stored 0 or less (or a damaged value) reads as 1, and 1 is stored at once.
int Level(const Hero& hero);
// The experience toward the next level; a damaged or negative value reads as 0.
int Experience(const Hero& hero);
void Store(const Hero& hero, int level, int experience);

// Coins for the next level: 100 x level + 200.
int UpgradePrice(int level);
// Experience from `level` to the next: level x XPTarget, at most INT_MAX.
int ExperienceTarget(const Hero& hero, int level);

// The level as the upgrade panel and the case cards show it: "3 level" ("3 уровень" in Russian).
std::string LevelText(int level);

} // namespace HeroProgress
