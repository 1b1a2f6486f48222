/*
 * Builds the widgets of the inventory view inside a panel that is already framed, and hands them
 * to the Inventory, the accessories' manager and the two holders that run them. The work goes in
 * order of need: tabs and the card row first, then the hero-only layer, where the manager comes
 * before the code window and the window before the holders, as each takes the address of the one
 * before. One code window serves both holders; a locked holder points it at its own item just
 * before showing it. The card row starts empty, and InventoryCard supplies the template for
 * filling it.
 */
#include "content/ui/InventoryPanel.h"

#include "common/BackClose.h"
#include "content/data/Data.h"
#include "content/ui/HeroPictures.h"
#include "content/ui/HeroPanels.h"
#include "content/ui/MenuLayout.h"
#include "content/ui/Ui.h"
#include "heroes/DescriptionController.h"
#include "heroes/UpgradeController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/World.h"
#include "platform/ui/Widgets.h"
#include "shop/AccessoriesManager.h"
#include "shop/AccessoryItem.h"
#include "shop/CardShelf.h"
#include "shop/Inventory.h"
#include "shop/InventoryItemUI.h"
#include "shop/PromocodeHandler.h"

namespace content {

namespace {

using C = UiColours;
constexpr glm::vec2 CARD{240, 280};
constexpr glm::vec4 INACTIVE_TAB{0.3f, 0.32f, 0.42f, 1};
constexpr glm::vec4 ACTIVE_TAB{0.95f, 0.55f, 0.15f, 1};
constexpr glm::vec2 HOLDER{180, 180};

// Returns the button's Image, not the button, because the Inventory keeps it to recolour the tab.
// The tab starts in the inactive colour. With a width of 340, centres at -180 and 180 leave a gap
// of 20 between the two tabs.
eng::Image& Tab(eng::GameObject& parent, const char* name, const char* key, const char* english, float x, Inventory& inventory,
                void (Inventory::*open)()) {
    eng::Button& tab = Localized(MakeButton(parent, name, english, {x, 0}, {340, 110}, INACTIVE_TAB), key);
    tab.onClick.Add(&inventory, open);
    return *tab.GetGameObject().GetComponent<eng::Image>();
}

// The window that takes one accessory's own code, opened from a locked holder. Its OK redeems the
// code through the promo table first (the accessory's code unlocks it there, with the reward
// pop-up), then hands the same text to the accessory's own check, which puts it on.
AccesoryPromocode& BuildCodeWindow(eng::GameObject& parent, _AccessoriesManager& manager, eng::GameObject& canvas,
                                   const eng::Prefab& coinPopUp) {
    eng::GameObject& window = Panel(parent, "AccessoryCodeWindow", {0, 150}, {860, 520}, C::PANEL);
    // Takes the presses that land between the window's own controls, so they do not reach what
    // lies under it.
    window.GetComponent<eng::Image>()->raycastTarget = true;
    Localized(Text(window, "AccessoryCodeTitle", "Type the accessory's code", {0, 180}, {800, 90}, 48, C::GOLD), "shop.accessory_code");
    eng::GameObject& fieldObject = Panel(window, "AccessoryCodeField", {0, 40}, {700, 110}, {0.95f, 0.95f, 0.97f, 1});
    fieldObject.GetComponent<eng::Image>()->raycastTarget = true;
    auto& field = fieldObject.AddComponent<eng::InputField>();
    field.characterLimit = 24;
    field.fontSize = 52;
    field.placeholder = "CODE";
    // This component and the PromocodeHandler below read the same input field, which is why the OK
    // handler has to manage the text between their two checks.
    auto& code = window.AddComponent<AccesoryPromocode>();
    code._inputField = &field;
    code.manager = &manager;
    auto& table = window.AddComponent<PromocodeHandler>();
    table._inputField = &field;
    table.acsManager = &manager;
    table._promocodes = Data().shop.promocodes;
    table._promocodeActivated = &coinPopUp;
    table._canvas = &canvas;
    // The handler holds Refs and tests all three at the press: if any of the objects is gone, the
    // press does nothing.
    Localized(MakeButton(window, "AccessoryCodeOk", "OK", {-150, -150}, {260, 110}, C::GREEN), "heroes_ok")
        .onClick.Add([typed = eng::Ref<eng::InputField>(&field), redeem = eng::Ref<PromocodeHandler>(&table),
                      wear = eng::Ref<AccesoryPromocode>(&code)] {
            eng::InputField* f = typed.Get();
            PromocodeHandler* h = redeem.Get();
            AccesoryPromocode* w = wear.Get();
            if (!f || !h || !w) return;
            // Copied before the first check, so that the second one gets exactly what was typed,
            // whatever the first leaves in the field.
            std::string text = f->Text();
            h->CheckPromo();
            f->SetText(std::move(text));
            w->CheckPromo();
        });
    const eng::Ref<eng::GameObject> shown(&window);
    eng::Button& close = Localized(MakeButton(window, "AccessoryCodeClose", "Close", {150, -150}, {260, 110}, C::GREY), "boosters.close");
    close.onClick.Add([shown] {
        if (eng::GameObject* w = shown.Get()) w->SetActive(false);
    });
    // Back closes this window before the inventory under it.
    window.AddComponent<BackClose>().button = &close;
    window.SetActive(false);
    return code;
}

// Puts two buttons of one size on the same spot: the holder proper, which calls Buy, and the lock
// made after it, which opens the code window. The holder receives the lock's object in `locked`.
// No item is set here; the caller assigns the items once both holders exist.
AccessoryHolder& BuildHolder(eng::GameObject& panel, const char* name, float y, bool first, _AccessoriesManager& manager,
                             AccesoryPromocode& codeWindow) {
    eng::Button& button = MakeButton(panel, name, "", {0, y}, HOLDER, {0.16f, 0.18f, 0.28f, 1});
    // 180 less 30 gives a picture of 150 by 150, a margin of 15 on each side.
    eng::GameObject& icon = Panel(button.GetGameObject(), std::string(name) + "Icon", {0, 0}, HOLDER - glm::vec2(30), {1, 1, 1, 0.05f});
    ShowPictures(icon, Data().heroes);
    auto& holder = button.GetGameObject().AddComponent<AccessoryHolder>();
    holder.order = first;
    holder.manager = &manager;
    holder.image = icon.GetComponent<eng::Image>();
    // The holder gets the window's object, while the lock's handler below keeps the
    // AccesoryPromocode component, since it has to set the item too.
    holder.promoField = &codeWindow.GetGameObject();
    // The worn mark: a gold frame with a tick.
    eng::GameObject& mark = Panel(button.GetGameObject(), std::string(name) + "Worn", {0, 0}, HOLDER, glm::vec4(0));
    mark.GetComponent<eng::Image>()->sprite = "card_selected";
    ShowPictures(mark, Data().heroes);
    holder.Selected = &mark;
    button.onClick.Add(&holder, &AccessoryHolder::Buy);

    // In its place while the accessory is locked: a button that asks for its code.
    eng::Button& lock = MakeButton(panel, std::string(name) + "Locked", "?", {0, y}, HOLDER, {0.25f, 0.26f, 0.32f, 1});
    eng::Label& caption = Localized(Text(lock.GetGameObject(), "LockedCaption", "Code", {0, -60}, {170, 50}, 32), "shop.code");
    caption.color = {0.85f, 0.88f, 0.95f, 1};
    const eng::Ref<AccessoryHolder> held(&holder);
    const eng::Ref<AccesoryPromocode> window(&codeWindow);
    lock.onClick.Add([held, window] {
        AccessoryHolder* h = held.Get();
        AccesoryPromocode* w = window.Get();
        if (!h || !w) return;
        // The item is read at the press, not captured: when this handler is made the holder has
        // none yet. It is set before the window is shown, so the window never opens aimed at the
        // other holder's accessory.
        w->SetItem(h->item, h);
        if (eng::InputField* field = w->_inputField.Get()) LocalizePlaceholder(*field, "shop.code_placeholder", "CODE");
        w->GetGameObject().SetActive(true);
    });
    holder.locked = &lock.GetGameObject();
    return holder;
}

// Fills the root of a new card. The references it sets point at components of that same root or
// its child, so each card is wired to itself. The icon is 200 by 240, leaving 20 on each side for
// the frame to show.
void BuildCard(eng::GameObject& root) {
    root.AddComponent<eng::UiRect>().Place({0, 0}, CARD);
    auto& background = root.AddComponent<eng::Image>();
    background.color = {0.12f, 0.13f, 0.2f, 0.92f};
    background.sprite = "card_unselected";
    ShowPictures(root, Data().heroes);
    auto& card = root.AddComponent<InventoryItemUI>();
    card._backgroundImage = &background;
    eng::GameObject& icon = Panel(root, "InventoryIcon", {0, 0}, CARD - glm::vec2(40), {1, 1, 1, 0.04f});
    ShowPictures(icon, Data().heroes);
    card._icon = icon.GetComponent<eng::Image>();
    root.AddComponent<eng::Button>().onClick.Add(&card, &InventoryItemUI::OnSelect);
}

} // namespace

// The prefab is made at the first call and shared by later ones; it lasts until the program ends,
// so callers may keep the reference.
const eng::Prefab& InventoryCard() {
    static const eng::Prefab prefab{"InventoryCard", BuildCard};
    return prefab;
}

// `panel.content` and `panel.window` must be set, as they are used unchecked; `panel.close` may be
// null.
void BuildInventoryPanel(const MenuPanel& panel, Inventory& inventory, eng::GameObject& stage, const HeroScreenParts& heroScreen,
                         eng::GameObject& canvas, const eng::Prefab& coinPopUp) {
    eng::GameObject& content = *panel.content;
    const glm::vec2 size = panel.contentSize;
    inventory._stage = &stage;
    // Index 0 is the inactive colour and index 1 the active one.
    inventory._colorsButton = {INACTIVE_TAB, ACTIVE_TAB};
    inventory._descriptionController = heroScreen.description;
    inventory.upgradeController = heroScreen.upgrade;

    // Flush with the top: for a content height of 1710 the strip's centre is at 855 - 60 = 795, so
    // it spans 735 to 855.
    eng::GameObject& tabs = Panel(content, "InventoryTabs", {0, size.y / 2 - 60}, {size.x, 120}, glm::vec4(0));
    inventory._skinsButton = &Tab(tabs, "InventoryHeroesTab", "shop.heroes", "Heroes", -180, inventory, &Inventory::OpenSkins);
    inventory._toiletsButton = &Tab(tabs, "InventoryToiletsTab", "shop.toilets", "Toilets", 180, inventory, &Inventory::OpenToilets);
    // Paints the heroes tab as chosen from the start, without running OpenSkins.
    inventory._skinsButton->color = ACTIVE_TAB;

    // The row's height is a card plus the 20 of padding above and below: 280 + 40 = 320. For a
    // content height of 1710 it spans -845 to -525.
    eng::GameObject& row = Panel(content, "InventoryCards", {0, -size.y / 2 + 170}, {size.x, CARD.y + 40}, {0, 0, 0, 0.35f});
    auto& layout = row.AddComponent<eng::LayoutGroup>();
    layout.kind = eng::LayoutKind::Horizontal;
    layout.spacing = 20;
    layout.padding = {20, 20, 20, 20};
    layout.scrollable = true;
    row.AddComponent<CardShelf>();
    inventory._parentItems = &row;
    inventory._scroll = &layout;

    // The hero tab's own pieces: the way to the level panel and the two accessory holders.
    eng::GameObject& heroOnly = Panel(content, "PropsPanel", {0, 0}, size, glm::vec4(0));
    inventory._heroOnlyPanel = &heroOnly;
    // A copy, so the button's handler does not depend on the caller's object still being there.
    const HeroScreenParts screen = heroScreen;
    Localized(MakeButton(heroOnly, "InventoryLevelButton", "Level up", {-300, -size.y / 2 + 400}, {380, 120}, C::BLUE), "shop.level_up")
        .onClick.Add([screen] { OpenHeroScreen(screen); });

    eng::GameObject& managerObject = panel.window->GetWorld().CreateObject("AccessoriesManager");
    auto& manager = managerObject.AddComponent<_AccessoriesManager>();
    // Stores addresses inside the shared data, so the loop must go by reference: a copy of `a`
    // would leave pointers to a dead local.
    for (const AccessoryData& a : Data().shop.accessories) manager.Accessories.push_back(&a.item);
    inventory.acsmanager = &manager;

    eng::GameObject& props = Panel(heroOnly, "AccessoryHolders", {390, 60}, {220, 480}, {0, 0, 0, 0.3f});
    Localized(Text(props, "AccessoryHoldersTitle", "Wear", {0, 205}, {220, 60}, 38, C::GOLD), "shop.wear");
    // Made after the holders' panel so that it lies over it; the two overlap, as the window
    // reaches x = 430 and that panel starts at 280.
    AccesoryPromocode& codeWindow = BuildCodeWindow(heroOnly, manager, canvas, coinPopUp);
    // Closing the inventory closes the window too, so it is not waiting at the next opening.
    if (panel.close)
        panel.close->onClick.Add([code = eng::Ref<eng::GameObject>(&codeWindow.GetGameObject())] {
            if (eng::GameObject* w = code.Get(); w && w->ActiveSelf()) w->SetActive(false);
        });
    // Holders are 180 high, so centres at 70 and -130 give spans of -20 to 160 and -220 to -40,
    // with 20 between them.
    AccessoryHolder& first = BuildHolder(props, "AccessoryHolder1", 70, true, manager, codeWindow);
    AccessoryHolder& second = BuildHolder(props, "AccessoryHolder2", -130, false, manager, codeWindow);
    const std::vector<const AccessoryItem*>& items = manager.Accessories;
    // Both holders get an item or neither does. Accessories after the second stay in the manager's
    // list but have no holder here.
    if (items.size() > 1) {
        first.item = items[0];
        second.item = items[1];
    }
    // Completes the link both ways: the holders got the manager's address in BuildHolder.
    manager.holder1 = &first;
    manager.holder2 = &second;
    inventory.AccessoryHolder1 = &first;
    inventory.AccessoryHolder2 = &second;
}

} // namespace content
