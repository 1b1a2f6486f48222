#include "quests/QuestsExecutor.h"

#include "common/PersistentInstance.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

void QuestsExecutor::Awake() {
    if (ClaimPersistentInstance(*this)) QuestSeam::Current = this;
}

void QuestsExecutor::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    if (QuestSeam::Current == this) QuestSeam::Current = nullptr;
}

void QuestsExecutor::OnGameEnded(int score, int chips) {
    ++_calls.gameEndedCalls;
    _calls.lastScore = score;
    _calls.lastChips = chips;
}

void QuestsExecutor::OnGamePlay() { ++_calls.gamePlayCalls; }

void QuestsExecutor::OnBossDefeated(int type) {
    ++_calls.bossDefeatedCalls;
    _calls.lastBossType = type;
}

void QuestsExecutor::OnPickupBooster(int index) {
    ++_calls.pickupBoosterCalls;
    _calls.lastBoosterIndex = index;
}
