#pragma once
#include <cmath>
#include <string>

#include "common/Enums.h"
#include "platform/core/Prefab.h"

// A hero of the catalogue: its run body, names, price and levelling data.
struct Hero {
    int Index = 0;
    const eng::Prefab* Prefab = nullptr;
    float Offset = 0;
    const eng::Prefab* GamePrefab = nullptr;
    const eng::Prefab* ShopItemUI = nullptr;
    const eng::Prefab* InventoryItemUI = nullptr;
    std::string Name;
    std::string RussianName;
    int Price = 0;
    std::string ShopIcon;
    std::string InventoryIcon;
    std::string Rarity;
    ::ItemRarity ItemRarity = ::ItemRarity::Common;
    int Level = 0;
    int XPCount = 0;
    int XPTarget = 0;
    int XPMaxPerCase = 0;

    // Heroes sell at 80 %, rounded to the nearest coin with ties to even.
    int FinalPrice() const { return static_cast<int>(std::nearbyint(static_cast<float>(Price) * 0.8f)); }
};
