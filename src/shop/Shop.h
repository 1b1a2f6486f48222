#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "heroes/Hero.h"
#include "heroes/Toilet.h"
#include "platform/core/Component.h"
#include "platform/core/Prefab.h"
#include "platform/core/Registry.h"

namespace eng {
class GameObject;
class Image;
class LayoutGroup;
}
class ShopItemUI;
class ShopToiletUI;

// The shop window's three tabs: heroes and toilets on sale as cards, cheapest first, and the
// booster upgrade rows.
class Shop : public eng::Component {
public:
    // Never sold: the default hero, the daily bonus's hero; the default toilet and the two
    // seasonal events' toilets. By catalogue index, so a shorter catalogue loses nothing else.
    static constexpr int NEVER_SOLD_HEROES[] = {0, 8};
    static constexpr int NEVER_SOLD_TOILETS[] = {0, 5, 6};
    static constexpr float FILL_DELAY = 0.1f;

    eng::Ref<eng::GameObject> _itemsParent; // the grid the cards are laid out in (with a CardShelf)
    eng::Ref<eng::LayoutGroup> _scroll;      // the scrolling content area
    const eng::Prefab* _newItems = nullptr;  // shown when a tab has nothing left to sell
    std::vector<eng::Ref<ShopItemUI>> _shopItemList;
    std::vector<eng::Ref<ShopToiletUI>> _shopToiletsList;
    eng::Ref<eng::GameObject> _skinsWindow;
    eng::Ref<eng::GameObject> _boosterWindow;
    eng::Ref<eng::Image> _skinsButton, _boostersButton, _toiletsButton;
    std::vector<glm::vec4> _colorsButton{glm::vec4(0.35f, 0.38f, 0.5f, 1), glm::vec4(0.95f, 0.55f, 0.15f, 1)}; // [0] inactive, [1] active
    std::vector<Hero> _shopItems;
    std::vector<Toilet> _toiletItems;

    void OpenShop();
    void OpenToilets();
    void OpenBoosters();
    void SpawnSkins();
    void SpawnToilets();

    void Awake() override;
    void Start() override;

private:
    void OnItemBought(ShopItemUI& card);
    void OnToiletBought(ShopToiletUI& card);
    void ColourTabs(const eng::Ref<eng::Image>& active);
    void ClearCards();
    void PlaceNewItems();
    void PlaceScroll();
};
