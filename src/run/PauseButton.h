#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace eng {
class GameObject;
}

// Shows the run's pause button only while the run can be paused (GameManager::CanPause): never
// under the revive offer, a rewarded video, the catch or the end window. It sits on an object
// that stays active, since the button's own object is the one it hides.
class PauseButton : public eng::Component {
public:
    eng::Ref<eng::GameObject> button;
    void LateUpdate() override;
};
