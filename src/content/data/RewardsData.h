#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "rewards/EventWindow.h"

namespace content {

// data/rewards.json: the daily ladder and the two seasonal editions.
struct DailyLadderData {
    std::vector<int> bonus{100, 150, 200, 250, 400, 500, 600, 700, 900}; // gifts 1 to 9
    int bonusHero = 8;
    int intervalSeconds = 86400;
};

struct EventEditionData {
    std::string name;
    std::string russianName;
    EventWindow window;
    int toilet = 5;
    int giftsToUnlockToilet = 100;
    std::vector<int> dailyGiftRewards{10, 15, 20, 25, 30};
};

struct RewardsData {
    DailyLadderData daily;
    EventEditionData easter;
    EventEditionData newYear;
};

// A missing or wrong field (outside its range: a target below 1, negative coins, a toilet or hero
// outside the catalogue's `heroCount` and `toiletCount`) is logged with the file and field and
// takes its built-in value, so bad data never costs the rest of the file.
RewardsData ParseRewards(const nlohmann::json& json, int heroCount, int toiletCount, std::string_view file = "rewards.json");
// Loaded once from the data directory; an unreadable file gives the built-in values, logged.
const RewardsData& Rewards();

} // namespace content
