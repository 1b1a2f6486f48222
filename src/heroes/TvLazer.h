#pragma once
#include "platform/core/Component.h"

// Sweeps a beam from side to side, in step with the game clock.
class TvLazer : public eng::Component {
public:
    float speed = 1;
    float minRotationY = 55;
    float maxRotationY = 109;
    void Update() override;
};
