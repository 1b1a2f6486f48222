#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"
#include "platform/core/SlabPool.h"

namespace eng {
class GameObject;
}

// A ramp; it may carry parked cars that show when asked.
class Ramp final : public eng::Component {
public:
    eng::PooledVector<eng::Ref<eng::GameObject>> Cars; // pooled: chunks spawn in steady play
    int ActiveCars();
};
