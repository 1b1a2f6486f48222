#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "quests/QuestConfig.h"

namespace content {

// data/quests.json: the period and the pool of quest definitions.
struct QuestData {
    int periodSeconds = 14400;
    std::vector<std::unique_ptr<QuestConfig>> pool;
};

// Field by field: a definition of an unknown kind is left out, a bad number takes its sound value
// (Min above Max swapped, a target factor of at least 1, no negative reward), and a pool of fewer
// than three kinds gets the built-in definitions of the missing ones; each with a log line.
QuestData ParseQuests(const nlohmann::json& json, std::string_view file = "quests.json");
// The definitions the whole program shares, loaded once: the quests of a period live in them
// across every scene load.
QuestData& QuestDefinitions();

} // namespace content
