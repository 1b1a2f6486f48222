#include "boosters/Boost.h"

#include <algorithm>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Log.h"
#include "quests/QuestsExecutor.h"
#include "run/Movement.h"
#include "run/Player.h"
#include "shell/AudioController.h"

int BoosterConfig::GetCurrentLevel() const { return eng::Prefs::GetInt("BoosterLevel" + Name, 0); }

// A saved level outside the table reads as the nearest level it has.
int BoosterConfig::GetDuration() const {
    if (Duration.empty()) return 0;
    const int level = std::clamp(GetCurrentLevel(), 0, static_cast<int>(Duration.size()) - 1);
    return Duration[static_cast<std::size_t>(level)];
}

void Boost::Awake() {
    if (Instance && Instance != this) {
        eng::Destroy(GetGameObject());
        return;
    }
    Instance = this;
}

void Boost::Start() {
    RefreshModels();
    movement = Movement::Instance;
}

void Boost::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

int Boost::JetpackDuration() const { return _boosters[2] ? _boosters[2]->GetDuration() : 0; }

void Boost::RefreshModels() {
    if (Player::Instance)
        if (const PlayerBoost* mounted = Player::Instance->boosts.Get()) bostModels = mounted->BoostItems();
}

void Boost::PlayPickupEffect() {
    eng::GameObject* effect = _pickupEffect.Get();
    if (!effect) return;
    // A burst plays when its object becomes active.
    effect->SetActive(false);
    effect->SetActive(true);
}

void Boost::ActiveBoost(int index) {
    RefreshModels();
    PlayPickupEffect();
    if (AudioController::Instance) AudioController::Instance->PlayPickupBooster();
    if (QuestsExecutor::Instance) QuestsExecutor::Instance->OnPickupBooster(index);
    eng::Debug::Log("Booster picked up: " + std::to_string(index));
}

void Boost::End() {
    for (const auto& model : bostModels.boostItems)
        if (eng::GameObject* object = model.Get()) object->SetActive(false);
    if (Player::Instance)
        if (PlayerBoost* mounted = Player::Instance->boosts.Get()) mounted->HideToilet();
    if (Movement::Instance) Movement::Instance->SetActiveAbilityButton(false);
}
