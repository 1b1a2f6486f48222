#pragma once
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace eng {
class GameObject;
class VirtualCamera;
}

// The catch close-up looks back at the hero from a little ahead, across the very stretch of road
// where the barrier the hero ran into stands. When the close-up comes on, the road's items that
// stand between it and the hero (barriers, cars, ramps, coins) are put away, so the catch is seen.
// The run is over by then, and the cut to the close-up hides their going.
class CatchSightline : public eng::Component {
public:
    static constexpr int MAX_CLEARED = 16;
    // Points the close-up must see, from the hero's feet: knees, chest and head, each at the
    // middle and at both sides of the figure, for the hero and for the pursuer who stands behind.
    static constexpr float HEIGHTS[] = {0.4f, 1.1f, 1.7f};
    static constexpr float SIDES[] = {-0.5f, 0.0f, 0.5f};
    static constexpr float BEHIND[] = {0.0f, 1.2f};

    eng::Ref<eng::VirtualCamera> camera;

    void OnEnable() override;

private:
    int ClearLine(glm::vec3 eye, glm::vec3 point, int budget);
    // The road item a collider belongs to, or null for anything else (the hero, the zones).
    static eng::GameObject* RoadItemOf(eng::GameObject& hit);
};

