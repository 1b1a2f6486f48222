#pragma once
#include <span>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "app/AutoplayMenu.h"

namespace app {

// The bot's round of the rewards between runs: it takes the event's daily gift and the daily
// bonus when they are ready, closes their pop-ups, and looks at its quests (which pay by
// themselves when done).
std::span<const TourStep> RewardsRound();

// The summary's figures of the rewards, from the session's summed counters: claims, coins, quests
// done by kind, gifts collected and the event toilet's grant.
nlohmann::json RewardsSummary(const nlohmann::json& counts);

} // namespace app
