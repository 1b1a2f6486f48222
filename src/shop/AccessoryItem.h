#pragma once
#include <string>
#include <vector>

#include "platform/core/Prefab.h"

// An accessory of the catalogue (data/accessories.json): a prop one hero wears in the menu and in
// runs once it is owned and switched on.
struct AccessoryItem {
    std::string name;        // the asset name: the saved key of its worn state
    int hero = 0;            // the index of the hero who wears it
    const eng::Prefab* model = nullptr;
    int ID = 0;              // its position in the accessory list
    std::vector<const eng::Prefab*> items;
    std::string icon;        // the picture of its holder button and of the unlock pop-up
    std::string promo;       // its own code (AccesoryPromocode)
    std::string Name;        // display names
    std::string RussianName;
};

// One code of the promo table (data/promocodes.json).
struct Promocode {
    std::string Key;
    const AccessoryItem* Accessory = nullptr;
    std::string Description;
    std::string RussianDescription;
    bool OpenSkin = false;
    bool OpenAccessory = false;
    int AccessoryID = 0;
    std::string SkinId;
    bool GiveChips = false;
    int ChipsAmount = 0;
};
