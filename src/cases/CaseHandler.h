#pragma once
#include <memory>
#include <string>
#include <vector>

#include "cases/Case.h"
#include "cases/CaseSO.h"
#include "cases/CaseSaved.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Prefab.h"

// The case store: the player's cases (at most four, in slot order), saved after every change; it
// starts a case's wait, shortens it after a video, opens a ready case and drops new ones. Kept
// for the whole application.
class CaseHandler : public eng::Component {
public:
    static inline CaseHandler* Instance = nullptr;
    static constexpr std::size_t MAX_CASES = 4;
    static constexpr const char* CURRENT_XP = "current_xp";
    static constexpr const char* CURRENT_LEVEL = "current_level";

    std::vector<CaseSO> CasesSO; // every kind; sorted by ChanceToDrop, highest first, on creation
    std::vector<std::shared_ptr<Case>> _cases;
    const eng::Prefab* _cantOpenCaseWindow = nullptr;
    int _hoursToReduceAfterAD = 14400; // seconds, despite the name
    const std::string _savedCasesKey = "SavedCases";
    const std::string _canOpenCaseKey = "CanOpenCase";

    // Raised after every change of the list or of a case, so the slots show it.
    eng::Event<> CasesChanged;

    bool CanDrop() const { return _cases.size() < MAX_CASES; }
    // "CanOpenCase" is 1, or no case is waiting: a stale 0 left with no case waiting locks nothing.
    bool CanOpenCase() const;
    // The case whose wait has started and that is not opened yet, if any.
    const Case* WaitingCase() const;

    void AddCase(const CaseSO& caseSO);
    void DelCase(const Case& caseToDel);
    void StartOpenCase(Case& caseToOpen, int index);
    // Opens a ready case: pays its reward, removes it and frees the wait in one commit, then
    // hands the reward to the opening window. False when the case is not there or not ready.
    bool LoadDataCase(Case& caseToOpen, int index);
    void ReduceTime(Case& caseToReduce, int index);
    void SetCanOpenCase();
    void SaveCases();
    // Where the can't-open window is spawned (the menu's canvas); none spawns without it.
    eng::Ref<eng::GameObject> _windowParent;

    void Awake() override;
    void OnDestroy() override;

private:
    void LoadCases();
    std::shared_ptr<Case> TakeSpare();
    void KeepSpare(std::shared_ptr<Case> used);
    // Writes the list without flushing, for operations that flush once at their end.
    void WriteCases();
    bool Holds(int index) const { return index >= 0 && static_cast<std::size_t>(index) < _cases.size(); }

    // Spare cases and the saved text keep their room between saves, so a drop at a run's end
    // takes no heap.
    std::vector<std::shared_ptr<Case>> _spares;
    std::string _saveText;
    bool _storeRoomMade = false;
};
