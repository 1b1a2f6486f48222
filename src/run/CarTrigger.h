#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

class CarObstacle;

// Lets events wired in the scene hack a car by its trigger.
class CarTrigger : public eng::Component {
public:
    eng::Ref<CarObstacle> carObstacle;
    void CarHandleKnifeHit();
};
