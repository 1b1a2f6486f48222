#pragma once
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"

class QuestConfig;
class QuestsExecutor;
class QuestsUI;

// The quest store: every _timeToReset seconds it draws three quests of different kinds from the
// pool, saves them, and restores them at the next start. Kept for the whole application on the
// managers' object; the quests' targets, progress and paid state are saved with the set, so a
// restart within the period neither loses progress nor pays a quest twice.
class Quests : public eng::Component {
public:
    static inline Quests* Instance = nullptr;
    static constexpr int SET_SIZE = 3;
    static constexpr float TICK_SECONDS = 0.5f;

    std::vector<QuestConfig*> _questsSO; // the pool; definitions live for the whole program
    std::vector<QuestConfig*> _generatedQuests;
    eng::Ref<QuestsExecutor> _executor;
    eng::Ref<QuestsUI> _questsUI; // QuestsUI::Instance as of the last tick; empty once its menu has gone
    int _timeToReset = 14400;
    std::string _timeKey = "LastTimeQuest";
    std::string _savedQuestsKey = "SavedQuests";
    std::string _progressKey = "SavedQuestsProgress"; // the set's targets, progress and paid state (JSON)

    // Whole seconds of Unix time, from the clock service.
    std::int64_t _nextTimeReset() const { return _lastTime + _timeToReset; }
    std::int64_t _remainingTime() const;
    std::chrono::seconds _toNextReset() const { return std::chrono::seconds(_remainingTime()); }
    std::vector<QuestConfig*> GenerateQuests();
    void UpdateTime();
    // Writes the set's targets, progress and active flags; the executor calls it after a change.
    void SaveProgress() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool RestoreSet();
    void RestoreProgress();
    void NewSet();
    eng::Routine Tick();

    std::int64_t _lastTime = 0;
};
