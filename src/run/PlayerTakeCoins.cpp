#include "run/PlayerTakeCoins.h"

#include "boosters/Boost.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "run/GameManager.h"
#include "run/Movement.h"
#include "shell/AudioController.h"

void PlayerTakeCoins::Start() { movement = Movement::Instance; }

void PlayerTakeCoins::OnTriggerEnter(eng::Collider& other) {
    eng::GameObject& coin = other.GetGameObject();
    if (!coin.CompareTag("Coin")) return;
    coin.SetActive(false);
    if (GameManager::Instance) GameManager::Instance->SetCoin(Boost::Instance && Boost::Instance->boostCoin ? 2 : 1);
    if (effect) eng::World::Current().Instantiate(*effect, &GetTransform()).SetActive(true);
    if (AudioController::Instance) AudioController::Instance->PlayPickupCoin();
}
