#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "run/Seams.h"

class QuestConfig;

// Receives the run's events and advances the matching quest of the set in force; a quest that
// reaches its target pays its reward into the wallet once and is closed until the next draw.
class QuestsExecutor : public eng::Component, public QuestSeam {
public:
    static inline QuestsExecutor* Instance = nullptr;

    // What the run told it, for the run's own checks.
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

    std::vector<QuestConfig*> _quests;

    void InitializeQuests(const std::vector<QuestConfig*>& quests, bool generate);
    void OnGameEnded(int score, int chips) override;
    void OnGamePlay() override;
    void OnBossDefeated(int type) override;
    void OnPickupBooster(int index) override;
    const Record& Calls() const { return _calls; }

    void Awake() override;
    void OnDestroy() override;

private:
    QuestConfig* Find(int type) const;
    // Pays and closes a quest that reached its target; saves the set's progress.
    void AfterProgress(QuestConfig& quest);

    Record _calls;
};
