#pragma once

namespace eng {
class GameObject;
class Prefab;
}
class Inventory;

namespace content {

struct HeroScreenParts;
struct MenuPanel;

// The inventory's card template (an InventoryItemUI, for heroes and toilets alike).
const eng::Prefab& InventoryCard();

// Fills the inventory view: the two tabs, the row of cards, the button to the hero's level
// panel and the accessory holders with the window that takes an accessory's own code. The
// accessories' manager is made here too, on an object of its own, so it wakes with the menu.
// `canvas` takes the reward pop-up (`coinPopUp`, an ADChipsPopUp) of a code typed there.
void BuildInventoryPanel(const MenuPanel& panel, Inventory& inventory, eng::GameObject& stage, const HeroScreenParts& heroScreen,
                         eng::GameObject& canvas, const eng::Prefab& coinPopUp);

} // namespace content
