#pragma once
#include <array>

#include <glm/glm.hpp>

#include "platform/core/Component.h"

// Lets a boss model wander across the lanes: every 0.1 to 2 s it picks a lane's z and glides to it.
class BossRandomPosition : public eng::Component {
public:
    std::array<float, 3> positions{0.6771131f, -1.322886f, 2.677111f};
    glm::vec3 targetPosition{0};
    float moveSpeed = 1;
    float changeInterval = 0;

    void Start() override;
    void Update() override;

private:
    eng::Routine Wander();
};
