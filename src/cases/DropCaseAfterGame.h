#pragma once
#include <vector>

#include "cases/CaseSO.h"
#include "platform/core/Component.h"
#include "platform/core/Registry.h"
#include "run/Seams.h"

class CaseHandler;

// In the game scene: drops a case into the store after a good run, a kind drawn by the kinds'
// ChanceToDrop weights.
class DropCaseAfterGame : public eng::Component, public CaseSeam {
public:
    static inline DropCaseAfterGame* Instance = nullptr;

    eng::Ref<CaseHandler> _caseHandler;
    const std::vector<CaseSO>* _caseSO = nullptr; // the store's kinds, in its order, taken when first active

    void TryToDropCase() override;
    int DropRequests() const { return _dropRequests; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    int _dropRequests = 0;
};
