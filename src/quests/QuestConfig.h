#pragma once
#include <memory>
#include <string>

#include "common/Enums.h"

// Stored as its number.
enum class QuestType { ReachScore = 0, DefeatBoss = 1, PickupChips = 2, PickupBoosters = 3, PlayGames = 4 };
inline constexpr int QUEST_TYPE_COUNT = 5;
const char* QuestTypeName(QuestType type); // "ReachScore", ...

// One quest definition: its settings and, for the period in force, its target and progress. The
// definitions are made once from data/quests.json and live for the whole program, so the quests
// of a period keep their progress across the scene loads between the menu and the runs.
class QuestConfig {
public:
    virtual ~QuestConfig() = default;

    QuestType Type = QuestType::ReachScore;
    std::string Name;
    std::string RussianName;
    std::string Icon;
    int MinTargetAmount = 1;
    int MaxTargetAmount = 1;
    float RewardForAmount = 1;
    int TargetProgress = 0;
    int CurrentProgress = 0;
    bool Active = false;

    bool Completed() const { return CurrentProgress >= TargetProgress; }
    // Worked out in single precision and truncated toward zero; never below 0.
    int Reward() const;

    // A fresh target for a new period, progress 0, active.
    virtual void Generate();
    virtual void UpdateQuest(int currentProgress);
    void KillQuest() { Active = false; }

    // The kind's own drawn detail (the boss of a DefeatBoss quest), for the saved set; -1 for none.
    virtual int Detail() const { return -1; }
    virtual bool SetDetail(int) { return true; }

    // A target is a uniform whole number from MinTargetAmount to MaxTargetAmount, both included,
    // times the kind's multiplier.
    virtual int Multiplier() const { return 1; }
};

class ReachScoreSO : public QuestConfig {
public:
    int _multiplayer = 1000;
    ReachScoreSO() { Type = QuestType::ReachScore; }
    int Multiplier() const override { return _multiplayer; }
    // The best score of one run in the period: progress only ever rises.
    void UpdateQuest(int currentProgress) override;
};

class DefeatBossSO : public QuestConfig {
public:
    BossType BossToDefeat = BossType::Shooter;
    DefeatBossSO() { Type = QuestType::DefeatBoss; }
    void Generate() override;
    int Detail() const override { return static_cast<int>(BossToDefeat); }
    bool SetDetail(int boss) override;
};

class PickupChipsSO : public QuestConfig {
public:
    int _multiplayer = 100;
    PickupChipsSO() { Type = QuestType::PickupChips; }
    int Multiplier() const override { return _multiplayer; }
};

class PickupBoostersSO : public QuestConfig {
public:
    ::BoosterType BoosterType = ::BoosterType::Jetpack; // set by the definition, never drawn
    PickupBoostersSO() { Type = QuestType::PickupBoosters; }
};

class PlayGamesSO : public QuestConfig {
public:
    int _multiplayer = 3;
    PlayGamesSO() { Type = QuestType::PlayGames; }
    int Multiplier() const override { return _multiplayer; }
};

// A definition of the kind.
std::unique_ptr<QuestConfig> MakeQuestConfig(QuestType type);
