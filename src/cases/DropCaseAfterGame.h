#pragma once
#include "platform/core/Component.h"

// In the game scene: asks the case store for a case after a good run.
class DropCaseAfterGame : public eng::Component {
public:
    static inline DropCaseAfterGame* Instance = nullptr;

    void TryToDropCase();
    int DropRequests() const { return _dropRequests; }

    void Awake() override;
    void OnDestroy() override;

private:
    int _dropRequests = 0;
};
