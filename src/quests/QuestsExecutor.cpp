#include "quests/QuestsExecutor.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

void QuestsExecutor::Awake() {
    if (Instance && Instance != this) {
        eng::Destroy(GetGameObject());
        return;
    }
    Instance = this;
    eng::World::Current().DontDestroyOnLoad(GetGameObject());
}

void QuestsExecutor::OnDestroy() {
    if (Instance == this) Instance = nullptr;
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
