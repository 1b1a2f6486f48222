#pragma once

namespace eng {
class GameObject;
class Prefab;
}

namespace content {

struct MenuPanel;

// The shop's card templates: a hero card (ShopItemUI), a toilet card (ShopToiletUI), the
// "everything is yours" placeholder and the burst a purchase leaves.
const eng::Prefab& HeroShopCard();
const eng::Prefab& ToiletShopCard();
const eng::Prefab& ShopPlaceholder();
const eng::Prefab& PurchaseBurst();

// Fills the shop's panel: the three tabs, the card grid and the boosters tab, which shows the
// booster panel's own rows (`boosterRows`) while it is open.
void BuildShopPanel(const MenuPanel& panel, eng::GameObject& boosterRows);

} // namespace content
