/*
 * Turns a quest definition into a live target and tracks progress towards it. Generate draws an
 * amount, scales it by the kind's multiplier and activates the quest. UpdateQuest then takes an
 * absolute progress value, not an increment, and ignores it once KillQuest has cleared Active.
 */
#include "quests/QuestConfig.h"

#include <algorithm>
#include <cmath>

#include "platform/services/Random.h"

namespace {

int Draw(int minInclusive, int maxInclusive) {
    eng::Random* random = eng::Random::Current();
    const int lo = std::min(minInclusive, maxInclusive), hi = std::max(minInclusive, maxInclusive);
    // The + 1 makes the upper end inclusive, so Draw(0, 2) can give 0, 1 or 2. Without a random
    // service the lower bound comes back.
    return random ? random->Range(lo, hi + 1) : lo;
}

} // namespace

const char* QuestTypeName(QuestType type) {
    switch (type) {
    case QuestType::ReachScore: return "ReachScore";
    case QuestType::DefeatBoss: return "DefeatBoss";
    case QuestType::PickupChips: return "PickupChips";
    case QuestType::PickupBoosters: return "PickupBoosters";
    case QuestType::PlayGames: return "PlayGames";
    }
    return "?";
}

int QuestConfig::Reward() const {
    const float reward = RewardForAmount * static_cast<float>(TargetProgress);
    // A NaN or infinite product gives 0, and the cap keeps the cast within int. At 0.5 per unit a
    // target of 15 gives 7.5 and pays 7.
    return reward > 0 && std::isfinite(reward) ? static_cast<int>(std::min(reward, 1e9f)) : 0;
}

void QuestConfig::Generate() {
    // A target of 0 would be reached before the first run; one that overflows would never be.
    const long long target = static_cast<long long>(Draw(MinTargetAmount, MaxTargetAmount)) * Multiplier();
    // The product was formed in 64 bits, so the clamp sees its true value: 3000000 times 1000
    // becomes 1000000000 instead of wrapping.
    TargetProgress = static_cast<int>(std::clamp<long long>(target, 1, 1000000000));
    CurrentProgress = 0;
    Active = true;
}

void QuestConfig::UpdateQuest(int currentProgress) {
    if (Active) CurrentProgress = currentProgress;
}

void ReachScoreSO::UpdateQuest(int currentProgress) {
    if (Active && currentProgress > CurrentProgress) CurrentProgress = currentProgress;
}

void DefeatBossSO::Generate() {
    QuestConfig::Generate();
    // The same range that SetDetail accepts, so a drawn boss can be restored from the saved set.
    BossToDefeat = static_cast<BossType>(Draw(0, 2));
}

bool DefeatBossSO::SetDetail(int boss) {
    if (boss < 0 || boss > 2) return false;
    BossToDefeat = static_cast<BossType>(boss);
    return true;
}

std::unique_ptr<QuestConfig> MakeQuestConfig(QuestType type) {
    switch (type) {
    case QuestType::ReachScore: return std::make_unique<ReachScoreSO>();
    case QuestType::DefeatBoss: return std::make_unique<DefeatBossSO>();
    case QuestType::PickupChips: return std::make_unique<PickupChipsSO>();
    case QuestType::PickupBoosters: return std::make_unique<PickupBoostersSO>();
    case QuestType::PlayGames: return std::make_unique<PlayGamesSO>();
    }
    return std::make_unique<PlayGamesSO>();
}
