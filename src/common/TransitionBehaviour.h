#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace eng {
class GameObject;
}

// On each transition overlay template: its animation calls Destroy() when it ends, which removes
// the overlay.
class TransitionBehaviour : public eng::Component {
public:
    eng::Ref<eng::GameObject> _objectToDestroy;
    void Destroy();
};
