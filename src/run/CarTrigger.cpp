/*
 * Passes a knife hit to the linked slot's CarHacking, or does nothing when no slot is linked.
 */
#include "run/CarTrigger.h"

#include "run/CarObstacle.h"

void CarTrigger::CarHandleKnifeHit() {
    if (CarObstacle* c = carObstacle.Get()) c->CarHacking();
}
