/*
 * Sends an entering object tagged "Coin" to the player, provided it also has a Coin component.
 */
#include "run/Magnit.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "run/Coin.h"

void Magnit::OnTriggerEnter(eng::Collider& other) {
    if (!other.GetGameObject().CompareTag("Coin")) return;
    if (Coin* coin = other.GetGameObject().GetComponent<Coin>()) coin->GoToPlayer(playerTransform.Get());
}
