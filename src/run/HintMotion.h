#pragma once
#include <glm/glm.hpp>

#include "platform/core/Component.h"

// Moves a hint's finger along its swipe again and again, and makes a text breathe, in real time.
class HintMotion : public eng::Component {
public:
    glm::vec2 travel{0}; // canvas units the finger covers in one swipe
    float period = 1.1f;
    float pulse = 0; // scale swing of a breathing text
    void Update() override;
};
