/*
 * Collects coins that touch the pickup volume: each is hidden, credited and answered with a sound
 * and an effect, whose copies are reused through _effects.
 */
#include "run/PlayerTakeCoins.h"

#include "common/AudioController.h"
#include "platform/core/Lifetime.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "run/GameManager.h"
#include "run/Movement.h"
#include "run/Seams.h"

void PlayerTakeCoins::Start() {
    movement = Movement::Instance;
    _effects.reserve(8);
}

void PlayerTakeCoins::PlayEffect() {
    if (!effect) return;
    for (const auto& copy : _effects)
        if (eng::GameObject* o = copy.Get(); o && !o->ActiveSelf()) {
            o->SetActive(true);
            return;
        }
    eng::GameObject& spawned = eng::World::Current().Instantiate(*effect, &GetTransform());
    // The copy has to hide instead of being destroyed, or the loop above would never find an
    // inactive one to show again.
    if (auto* lifetime = spawned.GetComponent<eng::Lifetime>()) lifetime->hideOnly = true;
    spawned.SetActive(true);
    // Drops references to copies that no longer exist, so the list does not grow with dead
    // entries.
    std::erase_if(_effects, [](const eng::Ref<eng::GameObject>& r) { return !r.Get(); });
    _effects.emplace_back(&spawned);
}

void PlayerTakeCoins::OnTriggerEnter(eng::Collider& other) {
    eng::GameObject& coin = other.GetGameObject();
    if (!coin.CompareTag("Coin")) return;
    coin.SetActive(false);
    // A coin is worth 2 while boostCoin is on, otherwise 1.
    if (GameManager::Instance) GameManager::Instance->SetCoin(BoostSeam::Current && BoostSeam::Current->boostCoin ? 2 : 1);
    PlayEffect();
    if (AudioController::Instance) AudioController::Instance->PlayPickupCoin();
}
