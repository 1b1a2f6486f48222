#pragma once
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace eng {
class GameObject;
}

// One set of rows shown in more than one window (the booster upgrade rows: their own pop-up and
// the shop's boosters tab). Whichever host is on screen takes the rows under itself, so there is
// never a second copy whose prices could disagree with the first.
class RowsHost : public eng::Component {
public:
    eng::Ref<eng::GameObject> rows;
    glm::vec2 at{0}; // where the rows stand in this host

    // Moves the rows here when they are elsewhere (after the activation that showed the host).
    void LateUpdate() override;
};
