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

// A missing or wrong field is logged with the file and field and replaced by its sound value (the
// ladder's own steps, a target of at least 1, no negative coins, a toilet and a hero inside the
// catalogue's `heroCount` and `toiletCount`), so bad data never costs the rest of the file.
RewardsData ParseRewards(const nlohmann::json& json, int heroCount, int toiletCount, std::string_view file = "rewards.json");
// Loaded once from the data directory; an unreadable file gives the built-in values, logged.
const RewardsData& Rewards();

} // namespace content
