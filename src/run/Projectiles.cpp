/*
 * Moves two kinds of projectile at constant speed along x until they hit something or their
 * lifetime ends.
 */
#include "run/Projectiles.h"

#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "run/Car.h"
#include "run/CarObstacle.h"

void Bullet::Start() {
    // Bounds the flight: four seconds at the default speed is about 120 units.
    eng::Destroy(GetGameObject(), 4);
    carObstacle = GetGameObject().GetComponent<CarObstacle>();
}

void Bullet::Update() { GetTransform().Translate({speed * eng::Time::DeltaTime(), 0, 0}); }

void Bullet::EnterCarObstacle(eng::GameObject& other) {
    Car* car = other.GetComponent<Car>();
    carObstacle = car ? car->GetCarObstacleScript() : nullptr;
    CarObstacle* slot = carObstacle.Get();
    // An infected car, or an object without a Car or slot, leaves the bullet flying; only a real
    // hit explodes and destroys it.
    if (!slot || slot->GetIsInfected()) return;
    SpawnExplosionAtSpawnPoint();
    slot->CarDestroy(true);
    eng::Destroy(GetGameObject());
}

void Bullet::EnterRamp() {
    SpawnExplosionAtSpawnPoint();
    eng::Destroy(GetGameObject());
}

void Knife::Start() { eng::Destroy(GetGameObject(), 8); }

void Knife::Update() { GetTransform().Translate({speed * eng::Time::DeltaTime(), 0, 0}); }

void Knife::EnterRamp() {
    SpawnExplosionAtSpawnPoint();
    eng::Destroy(GetGameObject());
}
