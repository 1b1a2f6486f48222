#pragma once

#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace eng {
class GameObject;
}
class Inventory;

// The menu's stage, where the inventory stands the current hero's menu model (or the toilet
// while the inventory's toilet tab is open).
class MenuHeroStage : public eng::Component {
public:
    eng::Ref<Inventory> inventory;
    // Shows the current hero again after a change made elsewhere.
    void Show();
    eng::GameObject* Model() const;
};
