#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace eng {
class GameObject;
}
struct AccessoryItem;

// On each hero's menu model: the models of the hero's two accessories.
class AccesoryCharacter final : public eng::Component {
public:
    eng::Ref<eng::GameObject> prop1;
    eng::Ref<eng::GameObject> prop2;
    bool prop1equipped = false;
    bool prop2equipped = false;
};

// On each accessory model (the menu model's and the run body's): shows it while it is worn.
class AccesoryProp final : public eng::Component {
public:
    static constexpr int UNREADABLE = -1;
    const AccessoryItem* item = nullptr;

    // The worn flag saved under an accessory's name: 0 when none is saved, UNREADABLE (with a log
    // line) for anything but 0 or 1; a 0 or 1 saved as another type reads for what it says.
    static int ReadWorn(std::string_view name);

    // Stores 1 (worn) or 0 under the item's name and flushes the store.
    void Equip();
    void Unequip();

    void Awake() override;
};
