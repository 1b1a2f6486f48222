/*
 * Hands every contact to the slot's own OnTriggerEnter, as long as the slot exists.
 */
#include "run/CarZone.h"

#include "run/CarObstacle.h"

void CarZone::OnTriggerEnter(eng::Collider& other) {
    if (CarObstacle* slot = carObstacle.Get()) slot->OnTriggerEnter(other);
}
