#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace eng {
class GameObject;
}

// A ramp; it may carry parked cars that show when asked.
class Ramp : public eng::Component {
public:
    std::vector<eng::Ref<eng::GameObject>> Cars;
    int ActiveCars();
};
