#pragma once
#include <string>

#include "common/Enums.h"
#include "platform/core/Prefab.h"

// A toilet skin of the catalogue.
struct Toilet {
    std::string Name;
    int Index = 0;
    int Price = 0;
    std::string Rarity;
    ::ItemRarity ItemRarity = ::ItemRarity::Common;
    const eng::Prefab* Prefab = nullptr;
    float Offset = 0;
    const eng::Prefab* ShopItemUI = nullptr;
    const eng::Prefab* InventoryItemUI = nullptr;
    std::string InventoryIcon;
    std::string ShopIcon;

    // Toilets carry no discount: the price as it stands, at any size.
    int FinalPrice() const { return Price; }
};
