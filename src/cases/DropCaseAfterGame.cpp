/*
 * Draws a case kind by weight and adds it to the store. Awake registers the object both as
 * Instance and as CaseSeam::Current, Start takes the store and its list of kinds, and
 * TryToDropCase does the draw if the store can take a case.
 */
#include "cases/DropCaseAfterGame.h"

#include <cmath>

#include "cases/CaseHandler.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"

void DropCaseAfterGame::Awake() {
    if (Instance && Instance != this) {
        eng::Destroy(GetGameObject());
        return;
    }
    Instance = this;
    CaseSeam::Current = this;
}

void DropCaseAfterGame::Start() {
    if (!_caseHandler.Get()) _caseHandler = CaseHandler::Instance;
    if (const CaseHandler* store = _caseHandler.Get()) _caseSO = &store->CasesSO;
}

void DropCaseAfterGame::OnDestroy() {
    // Cleared only by the registered object, so a duplicate destroyed in Awake does not unregister
    // the first.
    if (Instance == this) Instance = nullptr;
    if (CaseSeam::Current == this) CaseSeam::Current = nullptr;
}

void DropCaseAfterGame::TryToDropCase() {
    ++_dropRequests;
    eng::Debug::Log("TryToDropCase");
    CaseHandler* store = _caseHandler.Get() ? _caseHandler.Get() : CaseHandler::Instance;
    if (!store || !store->CanDrop()) return;
    // The list taken in Start belongs to the store held then; with another store its own list is
    // used.
    const std::vector<CaseSO>& kinds = _caseSO && store == _caseHandler.Get() ? *_caseSO : store->CasesSO;
    float total = 0;
    for (const CaseSO& kind : kinds)
        if (std::isfinite(kind.ChanceToDrop) && kind.ChanceToDrop > 0) total += kind.ChanceToDrop;
    eng::Random* random = eng::Random::Current();
    const float r = random ? random->Range(0.0f, total) : 0;
    float running = 0;
    for (const CaseSO& kind : kinds) {
        // Skips the same kinds as the sum above; otherwise the running sum and the total would not
        // agree.
        if (!std::isfinite(kind.ChanceToDrop) || kind.ChanceToDrop <= 0) continue;
        running += kind.ChanceToDrop;
        // With weights 60, 30 and 10 and a draw of 75, the sum passes 60, reaches 90, and the
        // second kind is added.
        if (r < running) {
            store->AddCase(kind);
            return;
        }
    }
    eng::Debug::Log("TryToDropCase: the draw fell on the total; no case");
}
