/*
 * Counts and logs the requests for a case. The first instance to wake holds Instance; a later one
 * destroys its own object and leaves Instance alone.
 */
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
}

void DropCaseAfterGame::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void DropCaseAfterGame::TryToDropCase() {
    ++_dropRequests;
    eng::Debug::Log("TryToDropCase");
}
