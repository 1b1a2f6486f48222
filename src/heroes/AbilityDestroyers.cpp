/*
 * Gives each ability effect its own reaction to the cars and barriers it touches. The inherited
 * OnTriggerEnter sorts a contact by tag and calls one of the two overrides, which fetches the
 * component it needs from the touched object and passes the work on. An object without that
 * component is left alone. Unlike the base reactions, these spawn no explosion and do not destroy
 * their own object, so one effect can hit several targets.
 */
#include "heroes/AbilityDestroyers.h"

#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "run/Car.h"
#include "run/CarObstacle.h"
#include "run/Obstacles.h"

namespace {
// Null both for an object without a Car and for a Car that returns no obstacle script, so callers
// need a single test.
CarObstacle* SlotOf(eng::GameObject& carObject) {
    Car* car = carObject.GetComponent<Car>();
    return car ? car->GetCarObstacleScript() : nullptr;
}
Obstacles* BarrierOf(eng::GameObject& o) { return o.GetComponent<Obstacles>(); }
} // namespace

void BlorfWave::EnterCarObstacle(eng::GameObject& other) {
    if (Car* car = other.GetComponent<Car>()) car->blorfEfActivate = true;
}
void BlorfWave::EnterObstacle(eng::GameObject& other) {
    if (Obstacles* o = BarrierOf(other)) o->BlorfEffectActivate();
}

void Glow::Start() { anim = GetGameObject().GetComponent<eng::Animator>(); }
void Glow::EnterCarObstacle(eng::GameObject& other) {
    if (CarObstacle* slot = SlotOf(other)) slot->CarHacking();
}
void Glow::EnterObstacle(eng::GameObject& other) {
    if (Obstacles* o = BarrierOf(other)) o->ObstacleDestroy(true);
}

void ObjectDestroyer::EnterCarObstacle(eng::GameObject& other) {
    if (CarObstacle* slot = SlotOf(other)) slot->CarDestroy(true);
}
void ObjectDestroyer::EnterObstacle(eng::GameObject& other) {
    if (Obstacles* o = BarrierOf(other)) o->ObstacleDestroy(true);
}

void VantuzTrigger::EnterCarObstacle(eng::GameObject& other) {
    if (CarObstacle* slot = SlotOf(other)) slot->CarDestroy(true);
}
void VantuzTrigger::EnterObstacle(eng::GameObject& other) {
    // The barrier may already be on its way out from an earlier touch.
    if (other.IsDestroyPending()) return;
    if (Obstacles* o = BarrierOf(other)) o->ObstacleDestroy(true);
}

void WomanDestroyer::EnterCarObstacle(eng::GameObject& other) {
    // Stored before the test, so a car without a slot also replaces the one kept from an earlier
    // touch.
    carObstacle = SlotOf(other);
    if (CarObstacle* slot = carObstacle.Get()) slot->CarDestroy(true);
}
void WomanDestroyer::EnterObstacle(eng::GameObject& other) {
    if (Obstacles* o = BarrierOf(other)) o->ObstacleDestroy(true);
}

void SoundWaveDestroyer::EnterCarObstacle(eng::GameObject& other) {
    // Goes to the Car itself rather than to its CarObstacle, and passes false where the other
    // destroying effects pass true.
    if (Car* car = other.GetComponent<Car>()) car->CarDestroy(false);
}
void SoundWaveDestroyer::EnterObstacle(eng::GameObject& other) {
    if (Obstacles* o = BarrierOf(other)) o->ObstacleDestroy(false);
}
