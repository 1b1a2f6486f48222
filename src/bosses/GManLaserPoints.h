#pragma once
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace eng {
class GameObject;
}

// Where the boss's beams and guns point for each lane.
class GManLaserPoints : public eng::Component {
public:
    static inline GManLaserPoints* Instance = nullptr;

    eng::Ref<eng::GameObject> left;
    eng::Ref<eng::GameObject> mid;
    eng::Ref<eng::GameObject> right;

    // The left and right aim of an attack on the flagged lanes; false for no lane at all.
    bool SweepTargets(bool l, bool m, bool r, glm::vec3& leftTarget, glm::vec3& rightTarget) const;

    void Start() override;
    void OnDestroy() override;
};

// A sweep of the beams or guns onto the attacked lanes: each side starts at its lane's point less
// the offset and closes on the point plus the offset, by a growing fraction per step; the 34th
// step lands on it exactly.
struct LaneSweep {
    static constexpr float STEP = 0.03f;

    glm::vec3 leftTarget{0}, rightTarget{0};
    glm::vec3 leftNow{0}, rightNow{0};
    glm::vec3 offset{0};
    float progress = 0;

    // False when no lane is attacked or there are no lane points.
    bool Begin(bool l, bool m, bool r, glm::vec3 offsetBy);
    void Step();
    bool Done() const { return progress >= 1; }
};
