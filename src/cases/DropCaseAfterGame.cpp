#include "cases/DropCaseAfterGame.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/services/Log.h"

void DropCaseAfterGame::Awake() {
    if (Instance && Instance != this) {
        eng::Destroy(GetGameObject());
        return;
    }
    Instance = this;
    CaseSeam::Current = this;
}

void DropCaseAfterGame::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    if (CaseSeam::Current == this) CaseSeam::Current = nullptr;
}

void DropCaseAfterGame::TryToDropCase() {
    ++_dropRequests;
    eng::Debug::Log("TryToDropCase");
}
