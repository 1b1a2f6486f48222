#pragma once
#include "cases/Case.h"
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

class CaseCard;

// Presents an opening, one tap a step: the case opens and the coin card shows, then the hero
// card, then the window closes. The reward was drawn and paid before it starts.
class OpenCaseHandler : public eng::Component {
public:
    static inline OpenCaseHandler* Instance = nullptr;

    eng::Ref<CaseCard> _caseCard;
    RewardCalculated _reward;
    int _currentReward = 0;

    void LoadDataCaseOpen(const RewardCalculated& reward);
    void NextReward();

    void Awake() override;
    void OnDestroy() override;
};
