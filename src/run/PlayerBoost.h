#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"
#include "platform/core/SlabPool.h"

namespace eng {
class GameObject;
}

// The booster models mounted on the player, by booster index (0 toilet, 1 blaster, 2 jetpack,
// 3 double coins).
struct BoostItem {
    eng::PooledVector<eng::Ref<eng::GameObject>> boostItems;
};

// Holds the booster models and the toilet skins mounted on the player.
class PlayerBoost : public eng::Component {
public:
    BoostItem _boostItems;
    eng::PooledVector<eng::Ref<eng::GameObject>> _toiletSkins; // by toilet index

    const BoostItem& BoostItems() const { return _boostItems; }
    void ShowToilet();
    void HideToilet();

private:
    void SetToiletVisible(bool visible);
};
