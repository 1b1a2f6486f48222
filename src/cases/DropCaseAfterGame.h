#pragma once
#include "platform/core/Component.h"
#include "run/Seams.h"

// In the game scene: asks the case store for a case after a good run.
class DropCaseAfterGame : public eng::Component, public CaseSeam {
public:
    static inline DropCaseAfterGame* Instance = nullptr;

    void TryToDropCase() override;
    int DropRequests() const { return _dropRequests; }

    void Awake() override;
    void OnDestroy() override;

private:
    int _dropRequests = 0;
};
