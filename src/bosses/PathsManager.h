#pragma once
#include <array>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"

class BossTypeManager;
class Movement;
namespace eng {
class Animator;
}

// Moves the boss across the road after the player's lane: it glides from stop to stop (the three
// lane centres and the two points between them), pausing at each.
class PathsManager final : public eng::Component {
public:
    static constexpr float X = 14.55f;
    static constexpr float Y = 1.8f;
    static constexpr float LEFT_Z = 2.677111f;
    static constexpr float LEFT_MID_Z = 1.6771121f;
    static constexpr float MID_Z = 0.6771131f;
    static constexpr float MID_RIGHT_Z = -0.32288644f;
    static constexpr float RIGHT_Z = -1.322886f;
    static constexpr float LASER_PAUSE = 1.1f;
    static constexpr float PAUSE = 1.7f;

    eng::Ref<BossTypeManager> bossTypeManager;
    eng::Ref<eng::Animator> animator;
    float moveSpeed = 100;
    eng::Ref<Movement> movement;
    std::array<float, 3> positions{MID_Z, RIGHT_Z, LEFT_Z};
    float LineOrder = 0;
    glm::vec3 currentPosition{0};
    glm::vec3 nextPosition{X, Y, MID_Z};
    float changeInterval = PAUSE;

    void Boss_Shoot();

    // The lane order (-1, 0, 1) of a stop's z, or `fallback` between stops.
    static float LaneOrderOf(float z, float fallback);

    void Start() override;
    void Update() override;

private:
    eng::Routine MoveSequence();
    float DrawZ(float a, float b) const;
};
