#include "bosses/BossFightManager.h"

#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/services/Log.h"
#include "run/FindChunks.h"

void BossFightManager::Awake() { Instance = this; }

void BossFightManager::Start() {
    if (eng::GameObject* banner = BossName.Get()) animator = banner->GetComponent<eng::Animator>();
    BossFight = true;
    Started = false;
    Invoke(&BossFightManager::_StartDelay, WARM_UP_SECONDS);
}

void BossFightManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void BossFightManager::_StartDelay() {
    clearedChunks = false;
    BossFight = false;
}

void BossFightManager::_DeathEnd() {
    if (eng::GameObject* banner = BossName.Get()) banner->SetActive(false);
    if (eng::Animator* reward = anim2.Get()) reward->GetGameObject().SetActive(false);
    Started = false;
}

void BossFightManager::RespawnChunks() {
    if (FindChunks* finder = eng::FindObjectOfType<FindChunks>()) finder->RespawnChunksRemove();
}

void BossFightManager::ReactivateBossName() {
    if (eng::GameObject* banner = BossName.Get()) banner->SetActive(true);
}
