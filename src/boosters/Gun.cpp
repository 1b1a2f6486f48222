/*
 * Turns a trigger contact into a homing shot: an object tagged Obstacles that enters while the
 * laser flag is on goes to the launcher as its target, and the gun sound plays.
 */
#include "boosters/Gun.h"

#include "boosters/Boost.h"
#include "boosters/HomingProjectile.h"
#include "common/AudioController.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

void Gun::OnTriggerEnter(eng::Collider& other) {
    eng::GameObject& obstacle = other.GetGameObject();
    if (!obstacle.CompareTag("Obstacles") || !Boost::Instance || !Boost::Instance->laser) return;
    if (SpawnProjectilesScript* launcher = _spawnProjectilesScript.Get()) launcher->SpawnVFX(obstacle);
    if (AudioController::Instance) AudioController::Instance->PlayPlayerGun();
}
