#include "app/AutoplayRewards.h"

#include <nlohmann/json.hpp>

#include "quests/QuestConfig.h"

namespace app {

namespace {

constexpr int LOOK = 24;

// A ready claim opens its panel by itself, the event's over the daily bonus's: those go first,
// top down, then the event's panel is opened from the cleared menu (the New Year's never opens by
// itself). A claim button shows only with its panel open.
constexpr TourStep STEPS[] = {
    {"PopUpClose|HeroPopUpClose", LOOK},
    {"EventClaimButton", LOOK},
    {"PopUpClose", LOOK},
    {"EasterClose", LOOK},
    {"DailyClaimButton|DailyButton", LOOK},
    {"DailyClaimButton", LOOK},
    {"PopUpClose|HeroPopUpClose", LOOK},
    {"DailyClose", LOOK},
    {"EasterButton", LOOK},
    {"EventClaimButton", LOOK},
    {"PopUpClose", LOOK},
    {"EasterClose", LOOK},
    {"QuestsButton", LOOK},
    {"QuestsClose", LOOK},
};

} // namespace

std::span<const TourStep> RewardsRound() { return STEPS; }

nlohmann::json RewardsSummary(const nlohmann::json& counts) {
    auto count = [&](const std::string& name) { return counts.value(name, 0LL); };
    nlohmann::json quests = nlohmann::json::object();
    for (int t = 0; t < QUEST_TYPE_COUNT; ++t) {
        const std::string kind = QuestTypeName(static_cast<QuestType>(t));
        quests[kind] = count("quests.done." + kind);
    }
    nlohmann::json j;
    j["dailyClaims"] = count("rewards.daily.claim");
    j["dailyCoins"] = count("rewards.daily.coins");
    j["dailyHero"] = count("rewards.daily.hero") > 0;
    j["eventClaims"] = count("rewards.event.claim");
    j["eventCoins"] = count("rewards.event.coins");
    j["giftsEaster"] = count("rewards.gift.easter");
    j["giftsNewYear"] = count("rewards.gift.newyear");
    j["eventToilet"] = count("rewards.event.toilet") > 0;
    j["questsDrawn"] = count("quests.draw");
    j["questsDone"] = quests;
    j["questCoins"] = count("quests.coins");
    return j;
}

} // namespace app
