/*
 * Turns the hero and toilet data into the records that the game's catalogues hold.
 * FillHeroCatalogues adds both catalogue components to the managers' object and fills each with
 * one record per data entry, in data order. A record joins plain values from the data with
 * pointers to prefabs owned by the library and with pictures looked up by index. The library
 * therefore has to outlive the records.
 */
#include "content/HeroRecords.h"

#include "content/HeroTemplates.h"
#include "content/Templates.h"
#include "content/ui/HeroPictures.h"
#include "content/ui/InventoryPanel.h"
#include "content/ui/ShopPanel.h"
#include "heroes/Heroes.h"
#include "heroes/ToiletSkins.h"
#include "platform/core/GameObject.h"

namespace content {

void FillHeroCatalogues(eng::GameObject& managers, const Library& library) {
    const HeroCatalogue& data = library.Data().heroes;
    const HeroTemplates& templates = library.Heroes();

    auto& heroes = managers.AddComponent<Heroes>();
    heroes._popUp = &templates.CoinPopUp();
    for (std::size_t i = 0; i < data.heroes.size(); ++i) {
        const HeroData& d = data.heroes[i];
        Hero hero;
        // The position in the data is the hero's identity: entry 2 gets the third menu model, run
        // body and picture, because HeroTemplates stores its models in the same order.
        hero.Index = static_cast<int>(i);
        hero.Prefab = &templates.MenuModel(hero.Index);
        hero.Offset = d.Offset;
        hero.GamePrefab = &templates.RunBody(hero.Index);
        hero.ShopItemUI = &HeroShopCard();
        hero.InventoryItemUI = &InventoryCard();
        hero.Name = d.Name;
        hero.RussianName = d.RussianName;
        hero.Price = d.Price;
        hero.ShopIcon = hero.InventoryIcon = HeroPicture(hero.Index);
        hero.Rarity = RarityPicture(static_cast<int>(d.rarity));
        hero.ItemRarity = d.rarity;
        hero.XPTarget = d.XPTarget;
        hero.XPMaxPerCase = d.XPMaxPerCase;
        heroes._heroes.push_back(std::move(hero));
    }

    auto& toilets = managers.AddComponent<ToiletSkins>();
    for (std::size_t i = 0; i < data.toilets.size(); ++i) {
        const ToiletData& d = data.toilets[i];
        Toilet toilet;
        toilet.Name = d.Name;
        toilet.Index = static_cast<int>(i);
        toilet.Price = d.Price;
        // The picture is looked up by the rarity's number, while ItemRarity keeps the enum value
        // itself.
        toilet.Rarity = RarityPicture(static_cast<int>(d.rarity));
        toilet.ItemRarity = d.rarity;
        toilet.Prefab = &templates.ToiletModel(toilet.Index);
        toilet.ShopItemUI = &ToiletShopCard();
        toilet.InventoryItemUI = &InventoryCard();
        toilet.ShopIcon = toilet.InventoryIcon = ToiletPicture(toilet.Index);
        toilets._toilets.push_back(std::move(toilet));
    }
}

} // namespace content
