#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace eng {
class Label;
}

// The inventory controller the menu calls when the inventory view opens and closes. The hero and
// toilet cards come with the inventory itself; until then the view names the current hero in the
// player's language.
class Inventory : public eng::Component {
public:
    eng::Ref<eng::Label> _currentHeroText;

    void UpdateInventory();
    void OnCloseInventory();
    int Updates() const { return _updates; }

private:
    int _updates = 0;
};
