#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

class CarObstacle;

// A car slot's detection zone, on an object of its own under the slot. The slot is the road item
// the clearing operations look for ("CarObstacle"); the zone, untagged, never reads as the car to
// the player's crash rules, and hands the slot each contact.
class CarZone final : public eng::Component {
public:
    eng::Ref<CarObstacle> carObstacle;
    void OnTriggerEnter(eng::Collider& other) override;
};
