#pragma once
#include <array>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "boosters/BoosterConfig.h"
#include "boosters/Booster.h"

namespace content {

// The booster kinds of data/boosters.json in pickup-index order: their upgrade tables and the
// look a road pickup takes for each.
struct BoosterCatalogue {
    static constexpr std::size_t KINDS = 4;
    std::array<BoosterConfig, KINDS> configs;
    std::array<BoosterMesh, KINDS> looks;
};

// Reads the catalogue; a missing or wrong field is logged (file and field named) and replaced by
// the nearest sound value, so bad data never stops the game.
BoosterCatalogue ParseBoosters(const nlohmann::json& json, std::string_view file = "boosters.json");
// Reads the file; an unreadable one is logged and gives the built-in catalogue.
BoosterCatalogue LoadBoosters(const std::string& path);
// What every kind falls back to: its name, one level of DEFAULT_DURATION seconds, a plain look.
BoosterCatalogue DefaultBoosters();

constexpr int DEFAULT_DURATION = 10;
constexpr int MAX_LEVELS = 50;
constexpr int MAX_DURATION = 3600;
constexpr int MAX_PRICE = 100000000;

} // namespace content
