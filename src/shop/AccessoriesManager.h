#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace eng {
class GameObject;
class Image;
}
struct AccessoryItem;
class AccesoryCharacter;
class _AccessoriesManager;

// One of the inventory's two holder buttons: the current hero's accessory of that slot, pressed to
// put it on or take it off; its mark shows while the accessory is worn.
class AccessoryHolder : public eng::Component {
public:
    eng::Ref<eng::GameObject> promoField; // the window that takes the accessory's own code
    bool order = true;                    // true for holder 1
    eng::Ref<_AccessoriesManager> manager;
    eng::Ref<eng::GameObject> Prop;
    const AccessoryItem* item = nullptr;
    std::string_view _name; // the item's asset name (the catalogue keeps the text)
    int id = 0;
    eng::Ref<eng::Image> image;
    eng::Ref<eng::GameObject> holder;
    eng::Ref<eng::GameObject> currentSelectedItem;
    eng::Ref<eng::GameObject> Selected;
    eng::Ref<eng::GameObject> locked; // shown instead of the holder while its accessory is not owned

    void UpdateItems();
    void Buy();

    void Awake() override;
};

// The menu's accessories: which the player owns ("OwnedItems"), which the inventory's holders
// show for the current hero, and switching them on and off on the hero's menu model.
class _AccessoriesManager : public eng::Component {
public:
    static constexpr const char* OWNED_ITEMS_KEY = "OwnedItems";

    std::vector<const AccessoryItem*> Accessories; // by ID
    eng::Ref<AccesoryCharacter> player;
    eng::Ref<AccessoryHolder> holder1;
    eng::Ref<AccessoryHolder> holder2;
    bool on = false;
    bool on2 = false;
    int currentId = 0;
    std::vector<int> ownedItems; // a set, in the order the ids came in
    std::vector<const AccessoryItem*> OwnedAccessoryItems;

    bool Owns(int id) const;
    void LoadOwnedItems();
    void SaveOwnedItems();
    void BuyItem(int itemId);
    void EquipItem1(int id, eng::GameObject* selected);
    void EquipItem2(int id, eng::GameObject* selected);
    void UpdateAccessoryHolders();

    void Awake() override;
    void Update() override;

private:
    void RebuildOwned();
    void Equip(int id, eng::GameObject* selected, bool& worn, bool first);
    void FindPlayer();
    std::uint64_t _searchedAt = 0; // the world's objects version at the last wearer search
};
