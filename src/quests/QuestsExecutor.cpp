/*
 * Turns events of a run into quest progress and payment. Each handler records its call first, then
 * looks in the current set for the kind it serves, updates that quest and passes it to
 * AfterProgress, which pays if the target is reached, saves and refreshes the panel. The quests
 * belong to the pool in Quests; this component holds pointers, so InitializeQuests must run before
 * events can have an effect.
 */
#include "quests/QuestsExecutor.h"

#include "common/Enums.h"
#include "common/PersistentInstance.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/services/Tally.h"
#include "quests/QuestConfig.h"
#include "quests/Quests.h"
#include "quests/QuestsUI.h"
#include "run/Money.h"

void QuestsExecutor::Awake() {
    if (!ClaimPersistentInstance(*this)) return;
    QuestSeam::Current = this;
    _quests.reserve(Quests::SET_SIZE);
}

void QuestsExecutor::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    if (QuestSeam::Current == this) QuestSeam::Current = nullptr;
}

void QuestsExecutor::InitializeQuests(const std::vector<QuestConfig*>& quests, bool generate) {
    _quests.assign(quests.begin(), quests.end());
    // A new period draws targets here; for a restored set they are left alone for Quests to fill
    // from the saved values.
    if (generate)
        for (QuestConfig* quest : _quests) quest->Generate();
}

// Null is a normal result: a full set holds three of the five kinds, so an event may have no quest
// to advance.
QuestConfig* QuestsExecutor::Find(int type) const {
    for (QuestConfig* quest : _quests)
        if (static_cast<int>(quest->Type) == type) return quest;
    return nullptr;
}

void QuestsExecutor::AfterProgress(QuestConfig& quest) {
    if (quest.Active && quest.CurrentProgress >= quest.TargetProgress) {
        const int reward = quest.Reward();
        if (Money::Instance) Money::Instance->AddMoney(reward, CoinSource::Quests);
        // Clearing Active closes both the branch above and UpdateQuest, so later events neither
        // pay again nor move the progress.
        quest.KillQuest();
        // Indexed by the number of QuestType, so the names must keep the enum's order, and a new
        // kind needs its name at its own number.
        static constexpr const char* DONE[QUEST_TYPE_COUNT] = {"quests.done.ReachScore", "quests.done.DefeatBoss",
                                                               "quests.done.PickupChips", "quests.done.PickupBoosters",
                                                               "quests.done.PlayGames"};
        eng::Tally::Count(DONE[static_cast<int>(quest.Type)]);
        eng::Tally::Count("quests.coins", reward);
    }
    // The wallet and the quest's paid state land in the same frame's commit.
    if (Quests::Instance) Quests::Instance->SaveProgress();
    if (QuestsUI::Instance) QuestsUI::Instance->SetQuests(_quests);
}

void QuestsExecutor::OnGameEnded(int score, int chips) {
    ++_calls.gameEndedCalls;
    _calls.lastScore = score;
    _calls.lastChips = chips;
    if (QuestConfig* quest = Find(static_cast<int>(QuestType::PickupChips))) {
        quest->UpdateQuest(chips);
        AfterProgress(*quest);
    }
    if (QuestConfig* quest = Find(static_cast<int>(QuestType::ReachScore))) {
        // Unlike the chips quest, whose progress is replaced by the latest value, this one keeps
        // the higher: 3000 followed by 2000 stays 3000.
        quest->UpdateQuest(score);
        AfterProgress(*quest);
    }
}

void QuestsExecutor::OnGamePlay() {
    ++_calls.gamePlayCalls;
    QuestConfig* quest = Find(static_cast<int>(QuestType::PlayGames));
    // Leaving here for an absent or paid quest also spares the save and the panel refresh in
    // AfterProgress.
    if (!quest || !quest->Active) return;
    quest->UpdateQuest(quest->CurrentProgress + 1);
    AfterProgress(*quest);
}

void QuestsExecutor::OnBossDefeated(int type) {
    ++_calls.bossDefeatedCalls;
    _calls.lastBossType = type;
    // A dynamic_cast of null is null, so the test below covers both an absent quest and one of
    // another class.
    auto* quest = dynamic_cast<DefeatBossSO*>(Find(static_cast<int>(QuestType::DefeatBoss)));
    if (!quest || !quest->Active || static_cast<int>(quest->BossToDefeat) != type) return;
    quest->UpdateQuest(quest->CurrentProgress + 1);
    AfterProgress(*quest);
}

void QuestsExecutor::OnPickupBooster(int index) {
    ++_calls.pickupBoosterCalls;
    _calls.lastBoosterIndex = index;
    auto* quest = dynamic_cast<PickupBoostersSO*>(Find(static_cast<int>(QuestType::PickupBoosters)));
    const std::optional<BoosterType> kind = BoosterTypeOfPickup(index);
    // An index that maps to no booster type leaves kind empty and must be ruled out before it is
    // dereferenced.
    if (!quest || !quest->Active || !kind || *kind != quest->BoosterType) return;
    quest->UpdateQuest(quest->CurrentProgress + 1);
    AfterProgress(*quest);
}
