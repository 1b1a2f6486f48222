#include "content/data/QuestData.h"

#include <climits>

#include <nlohmann/json.hpp>

#include "content/data/Data.h"
#include "platform/services/DataField.h"
#include "platform/services/Log.h"

namespace content {

namespace {

constexpr const char* BOOSTERS[] = {"Jetpack", "ScoreMultiplayer", "Toilet", "Blaster"};

std::optional<QuestType> TypeNamed(const std::string& name) {
    for (int i = 0; i < QUEST_TYPE_COUNT; ++i)
        if (name == QuestTypeName(static_cast<QuestType>(i))) return static_cast<QuestType>(i);
    return std::nullopt;
}

struct BuiltIn {
    const char* name;
    const char* russianName;
    int min, max, multiplier;
    float reward;
};

// The kinds' own definitions, for a pool that lacks one.
constexpr BuiltIn BUILT_IN[QUEST_TYPE_COUNT] = {
    {"Score in one run", "Очки за один забег", 2, 6, 1000, 0.05f}, {"Fight bosses", "Сразись с боссами", 1, 2, 1, 150},
    {"Coins in one run", "Монеты за один забег", 1, 3, 100, 1},   {"Pick up", "Подбери", 2, 4, 1, 50},
    {"Play runs", "Сыграй забеги", 1, 2, 3, 20},
};

void SetMultiplier(QuestConfig& quest, int multiplier) {
    if (auto* q = dynamic_cast<ReachScoreSO*>(&quest)) q->_multiplayer = multiplier;
    if (auto* q = dynamic_cast<PickupChipsSO*>(&quest)) q->_multiplayer = multiplier;
    if (auto* q = dynamic_cast<PlayGamesSO*>(&quest)) q->_multiplayer = multiplier;
}

std::unique_ptr<QuestConfig> Definition(QuestType type) {
    const BuiltIn& b = BUILT_IN[static_cast<int>(type)];
    auto quest = MakeQuestConfig(type);
    quest->Name = b.name;
    quest->RussianName = b.russianName;
    quest->MinTargetAmount = b.min;
    quest->MaxTargetAmount = b.max;
    quest->RewardForAmount = b.reward;
    SetMultiplier(*quest, b.multiplier);
    return quest;
}

std::unique_ptr<QuestConfig> Parse(const eng::Field& f) {
    const std::optional<std::string> typeName = f.Child("type").String();
    const std::optional<QuestType> type = typeName ? TypeNamed(*typeName) : std::nullopt;
    if (!type) {
        f.Child("type").Warn("expected ReachScore, DefeatBoss, PickupChips, PickupBoosters or PlayGames", "no quest");
        return nullptr;
    }
    auto quest = Definition(*type);
    if (const std::optional<std::string> n = f.Child("name").String()) quest->Name = *n;
    if (const std::optional<std::string> n = f.Child("russianName").String()) quest->RussianName = *n;
    if (const std::optional<std::string> n = f.Child("icon").String()) quest->Icon = *n;
    // A target of 0 would be done before it began.
    int min = f.Child("min").Integer(1, 1000000, quest->MinTargetAmount);
    int max = f.Child("max").Integer(1, 1000000, quest->MaxTargetAmount);
    if (min > max) {
        f.Child("min").Warn("is above max (" + std::to_string(max) + ")", "the two the other way round");
        std::swap(min, max);
    }
    quest->MinTargetAmount = min;
    quest->MaxTargetAmount = max;
    float reward = f.Child("rewardForAmount").Number(quest->RewardForAmount);
    if (reward < 0) {
        f.Child("rewardForAmount").Warn("is negative", "0");
        reward = 0;
    }
    quest->RewardForAmount = reward;
    if (f.Child("multiplier").Present()) SetMultiplier(*quest, f.Child("multiplier").Integer(1, 1000000, 1));
    if (auto* boosters = dynamic_cast<PickupBoostersSO*>(quest.get())) {
        const std::optional<std::string> booster = f.Child("booster").String();
        bool known = false;
        for (int i = 0; i < 4; ++i)
            if (booster == BOOSTERS[i]) {
                boosters->BoosterType = static_cast<BoosterType>(i);
                known = true;
            }
        if (!known) f.Child("booster").Warn("expected Jetpack, ScoreMultiplayer, Toilet or Blaster", "Jetpack");
    }
    return quest;
}

} // namespace

QuestData ParseQuests(const nlohmann::json& json, std::string_view file) {
    QuestData data;
    const eng::Field root(&json, "", file);
    data.periodSeconds = root.Child("periodSeconds").Integer(60, INT_MAX / 2, data.periodSeconds);
    const eng::Field list = root.Child("quests");
    if (!list.IsArray()) list.Warn(list.Present() ? "expected an array" : "missing", "the built-in quests");
    for (std::size_t i = 0; i < list.Size(); ++i)
        if (auto quest = Parse(list.At(i))) data.pool.push_back(std::move(quest));
    bool has[QUEST_TYPE_COUNT] = {};
    int kinds = 0;
    for (const auto& quest : data.pool) {
        kinds += !has[static_cast<int>(quest->Type)];
        has[static_cast<int>(quest->Type)] = true;
    }
    // A set is three quests of different kinds.
    if (kinds < 3) {
        list.Warn("holds " + std::to_string(kinds) + " kinds of quest, a set needs 3", "the built-in ones of the missing kinds");
        for (int t = 0; t < QUEST_TYPE_COUNT; ++t)
            if (!has[t]) data.pool.push_back(Definition(static_cast<QuestType>(t)));
    }
    return data;
}

QuestData& QuestDefinitions() {
    static QuestData data = [] {
        try {
            return ParseQuests(eng::ReadJsonFile(DataDirectory() + "/quests.json"));
        } catch (const eng::DataError& e) {
            eng::Debug::LogWarning(std::string(e.what()) + "; the quests use their built-in definitions");
            return ParseQuests(nlohmann::json::object());
        }
    }();
    return data;
}

} // namespace content
