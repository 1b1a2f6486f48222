#pragma once
#include "platform/core/Component.h"
#include "run/Seams.h"

// Receives the run's events for the daily quests; for now it keeps what it was told.
class QuestsExecutor : public eng::Component, public QuestSeam {
public:
    static inline QuestsExecutor* Instance = nullptr;

    struct Record {
        int gameEndedCalls = 0;
        int lastScore = 0;
        int lastChips = 0;
        int gamePlayCalls = 0;
        int bossDefeatedCalls = 0;
        int lastBossType = -1;
        int pickupBoosterCalls = 0;
        int lastBoosterIndex = -1;
    };

    void OnGameEnded(int score, int chips) override;
    void OnGamePlay() override;
    void OnBossDefeated(int type) override;
    void OnPickupBooster(int index) override;
    const Record& Calls() const { return _calls; }

    void Awake() override;
    void OnDestroy() override;

private:
    Record _calls;
};
