#pragma once
#include <array>
#include <optional>

enum class BoosterType { Jetpack = 0, ScoreMultiplayer = 1, Toilet = 2, Blaster = 3 };
enum class BossType { Shooter = 0, Spawner = 1, Laser = 2 };
enum class ItemRarity { Common = 0, Rare = 1, Epic = 2, Legendary = 3, Special = 4 };
enum class CaseRarity { Alliance = 0, Engineer = 1, Mystical = 2, Titan = 3 };
enum class Languages { English = 0, Russian = 1 };

// A rarity is shown by its member's name, in English in both languages; data files name it so too.
inline constexpr std::array<const char*, 5> ITEM_RARITY_NAMES{"Common", "Rare", "Epic", "Legendary", "Special"};
inline const char* RarityName(ItemRarity rarity) {
    const auto i = static_cast<std::size_t>(rarity);
    return i < ITEM_RARITY_NAMES.size() ? ITEM_RARITY_NAMES[i] : ITEM_RARITY_NAMES[0];
}

// Pickups number boosters 0 toilet ride, 1 blaster, 2 jetpack, 3 double coins; quests count them
// by BoosterType.
inline constexpr std::array<BoosterType, 4> PICKUP_TO_BOOSTER_TYPE{BoosterType::Toilet, BoosterType::Blaster,
                                                                   BoosterType::Jetpack, BoosterType::ScoreMultiplayer};

// No kind for an index outside 0..3: a pickup index 4 is no toilet ride.
inline std::optional<BoosterType> BoosterTypeOfPickup(int pickupIndex) {
    if (pickupIndex < 0 || static_cast<std::size_t>(pickupIndex) >= PICKUP_TO_BOOSTER_TYPE.size()) return std::nullopt;
    return PICKUP_TO_BOOSTER_TYPE[static_cast<std::size_t>(pickupIndex)];
}
