#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/Enums.h"

struct Hero;

// One hero group of a reward table: a percent chance and the heroes it draws from. An entry is
// null where a saved hero index named no hero of the catalogue.
struct HeroReward {
    ItemRarity Rarity = ItemRarity::Common; // descriptive only
    std::vector<const ::Hero*> Heroes;
    float ChanceDrop = 0;
};

// A reward table: hero groups whose chances total 100, coins in [MinChips, MaxChips), and with
// ChanceDonate percent some donate coins in [MinDonate, MaxDonate).
struct CaseReward {
    std::vector<HeroReward> Hero;
    int MinChips = 0;
    int MaxChips = 0;
    int MinDonate = 0;
    int MaxDonate = 0;
    int ChanceDonate = 0;
};

// A case kind (data/cases.json). Times are Unix-time spans in seconds, kept in 64 bits.
struct CaseSO {
    std::string Name = "Case";
    std::string RussianName = "\xD0\x9A\xD0\xB5\xD0\xB9\xD1\x81"; // "Кейс"
    std::int64_t TimeToOpen = 0;
    CaseRarity Rarity = CaseRarity::Alliance;
    int Sprite = 0;
    float ChanceToDrop = 0;
    // Shared with every case dropped of this kind; a case loaded from the save has its own.
    std::shared_ptr<const CaseReward> Rewards = std::make_shared<CaseReward>();
};
