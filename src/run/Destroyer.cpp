/*
 * Acts on the tag of what it touches. A car is hacked through its slot and an obstacle is
 * destroyed; after either, the destroyer spawns its explosion and destroys itself, so it is used
 * up by the hit. A ramp has no effect on it.
 */
#include "run/Destroyer.h"

#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "run/Car.h"
#include "run/CarObstacle.h"
#include "run/Obstacles.h"

void Destroyer::OnTriggerEnter(eng::Collider& other) {
    eng::GameObject& o = other.GetGameObject();
    if (o.CompareTag("CarObstacle")) EnterCarObstacle(o);
    if (o.CompareTag("Obstacles")) EnterObstacle(o);
    if (o.CompareTag("Ramp")) EnterRamp();
}

void Destroyer::EnterRamp() {}

void Destroyer::SpawnExplosionAtSpawnPoint() {
    if (!explosionParticle) return;
    // Without a spawn point the explosion appears at the destroyer itself.
    const eng::GameObject* at = spawnTrasnform.Get();
    const eng::Transform& t = at ? at->GetTransform() : GetTransform();
    eng::World::Current().Instantiate(*explosionParticle, t.Position(), t.Rotation());
}

void Destroyer::SpawnExplosionHere() {
    if (explosionParticle)
        eng::World::Current().Instantiate(*explosionParticle, GetTransform().Position(), GetTransform().Rotation());
}

void Destroyer::EnterCarObstacle(eng::GameObject& other) {
    // An object with the tag but no Car, or a Car without a slot, hacks nothing yet still uses up
    // the destroyer.
    if (Car* car = other.GetComponent<Car>())
        if (CarObstacle* slot = car->GetCarObstacleScript()) slot->CarHacking();
    SpawnExplosionAtSpawnPoint();
    eng::Destroy(GetGameObject());
}

void Destroyer::EnterObstacle(eng::GameObject& other) {
    if (Obstacles* obstacle = other.GetComponent<Obstacles>()) obstacle->ObstacleDestroy(true);
    SpawnExplosionHere();
    eng::Destroy(GetGameObject());
}
