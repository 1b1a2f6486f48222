/*
 * Builds the shop's card templates and fills its panel. BuildShopPanel creates the Shop controller
 * first, then the tabs, the wallet line, the scrolling card grid and the booster window, storing
 * pointers to them in the controller so that it can recolour tabs and switch windows. The hero and
 * toilet templates share BuildCard, which wires a card component to its widgets and its buy
 * button. Templates are function-local statics, so references and pointers to them stay valid
 * while the program runs.
 */
#include "content/ui/ShopPanel.h"

#include "content/data/Data.h"
#include "content/ui/HeroPictures.h"
#include "content/ui/MenuLayout.h"
#include "content/ui/Ui.h"
#include "platform/core/GameObject.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Prefab.h"
#include "platform/core/World.h"
#include "platform/ui/Widgets.h"
#include "run/MoneyText.h"
#include "shop/CardShelf.h"
#include "shop/RowsHost.h"
#include "shop/Shop.h"
#include "shop/ShopItemUI.h"
#include "shop/UiBurst.h"

namespace content {

namespace {

using C = UiColours;
constexpr glm::vec2 CARD{480, 620};
constexpr glm::vec4 CARD_INSIDE{0.1f, 0.11f, 0.18f, 1};
constexpr glm::vec4 INACTIVE_TAB{0.3f, 0.32f, 0.42f, 1};
constexpr glm::vec4 ACTIVE_TAB{0.95f, 0.55f, 0.15f, 1};
constexpr glm::vec4 CAN_PAY{0.2f, 0.72f, 0.35f, 1};
constexpr glm::vec4 CANNOT_PAY{0.42f, 0.42f, 0.48f, 1};
constexpr float GRID_HEIGHT = 1480;

// The position in the list is the rarity number, 0 to 4, so the order must match what RarityColour
// expects.
std::vector<glm::vec4> RarityColours() {
    std::vector<glm::vec4> colours;
    for (int r = 0; r < 5; ++r) colours.push_back(RarityColour(r));
    return colours;
}

// The card's pieces, for either kind of card.
template <class Card> Card& BuildCard(eng::GameObject& root) {
    root.AddComponent<eng::UiRect>().Place({0, 0}, CARD);
    auto& frame = root.AddComponent<eng::Image>();
    frame.raycastTarget = false;
    auto& card = root.AddComponent<Card>();
    card._backgroundImage = &frame;
    card._rarityColor = RarityColours();
    card._buttonPriceActiveColor = CAN_PAY;
    card._buttonPriceInactiveColor = CANNOT_PAY;
    card._particlesBuy = &PurchaseBurst();

    // The inside is 20 units smaller than the card each way, which leaves a 10-unit border of the
    // frame image visible around it.
    eng::GameObject& inside = Panel(root, "CardInside", {0, 0}, CARD - glm::vec2(20), CARD_INSIDE);
    eng::GameObject& ribbon = Panel(inside, "RarityRibbon", {0, 262}, {440, 56}, glm::vec4(1));
    card._rarityImage = ribbon.GetComponent<eng::Image>();
    card._rarityText = &Text(ribbon, "RarityText", "", {0, 0}, {420, 56}, 36, {0.08f, 0.08f, 0.1f, 1});
    eng::GameObject& icon = Panel(inside, "CardIcon", {0, 70}, {300, 300}, {1, 1, 1, 0.06f});
    ShowPictures(icon, Data().heroes);
    card._icon = icon.GetComponent<eng::Image>();
    eng::Label& name = Text(inside, "CardName", "", {0, -118}, {440, 70}, 42);
    // Room for the longest name in either language, so a card shown again takes no heap.
    name.text.reserve(64);
    card._nameText = &name;
    eng::Button& buy = MakeButton(inside, "CardBuy", "", {0, -222}, {360, 110}, CAN_PAY);
    card._priceButton = &buy;
    card._backgroundButtonPriceText = buy.GetGameObject().GetComponent<eng::Image>();
    // At this point the caption made by MakeButton is the button's only label. The coin sign is
    // added further down, so the search cannot pick it up by mistake.
    eng::Label& price = *buy.GetGameObject().GetComponentInChildren<eng::Label>(true);
    // The caption moves right to make room for the coin sign. Its font size is then set to 52 in
    // place of the 49.5 that MakeButton derives from the button's height of 110.
    price.GetGameObject().GetComponent<eng::UiRect>()->Place({30, 0}, {260, 100});
    price.fontSize = 52;
    card._priceText = &price;
    Text(buy.GetGameObject(), "CardCoin", "$", {-120, 0}, {60, 100}, 52, {1, 0.82f, 0.2f, 1});
    using Base = typename Card::CardBase;
    // Buy is bound through the card's base class, so the object is cast to that base and the same
    // line serves both kinds of card.
    buy.onClick.Add(static_cast<Base*>(&card), &Base::Buy);
    return card;
}

// Returns the tab's image, not its button, because the shop needs something to recolour when the
// selection changes. The tab starts in the inactive colour.
eng::Image& Tab(eng::GameObject& parent, const char* name, const char* key, const char* english, float x, Shop& shop,
                void (Shop::*open)()) {
    eng::Button& tab = Localized(MakeButton(parent, name, english, {x, 0}, {320, 120}, INACTIVE_TAB), key);
    tab.onClick.Add(&shop, open);
    return *tab.GetGameObject().GetComponent<eng::Image>();
}

} // namespace

const eng::Prefab& HeroShopCard() {
    static const eng::Prefab prefab{"HeroShopCard", [](eng::GameObject& root) { BuildCard<ShopItemUI>(root); }};
    return prefab;
}

const eng::Prefab& ToiletShopCard() {
    static const eng::Prefab prefab{"ToiletShopCard", [](eng::GameObject& root) { BuildCard<ShopToiletUI>(root); }};
    return prefab;
}

// Takes the same size as a card, so it fills one cell of the grid like any other item.
const eng::Prefab& ShopPlaceholder() {
    static const eng::Prefab prefab{"ShopAllOwned", [](eng::GameObject& root) {
                                        root.AddComponent<eng::UiRect>().Place({0, 0}, CARD);
                                        root.AddComponent<eng::Image>().color = {1, 1, 1, 0.06f};
                                        Localized(Text(root, "AllOwnedTitle", "All yours!", {0, 120}, {440, 120}, 64, C::GOLD), "shop.all_owned");
                                        Localized(Text(root, "AllOwnedText", "New items are on their way.", {0, -60}, {420, 220}, 40), "shop.new_items");
                                    }};
    return prefab;
}

const eng::Prefab& PurchaseBurst() {
    static const eng::Prefab prefab{"PurchaseBurst", [](eng::GameObject& root) {
                                        root.AddComponent<eng::UiRect>().Place({0, 0}, {10, 10});
                                        const glm::vec4 colours[] = {{1, 0.82f, 0.2f, 1}, {1, 1, 1, 1}, {0.3f, 0.9f, 0.5f, 1}};
                                        // The colours repeat every three bits: 0, 3, 6 and 9 are
                                        // gold, and the twelve bits split into four of each
                                        // colour. They start stacked at the centre.
                                        for (int i = 0; i < 12; ++i) {
                                            eng::GameObject& bit = Panel(root, "BurstBit", {0, 0}, {34, 34}, colours[i % 3]);
                                            bit.GetComponent<eng::Image>()->shape = eng::ImageShape::Circle;
                                        }
                                        root.AddComponent<UiBurst>();
                                        // The object lives a tenth of a second longer than the
                                        // burst's own duration, so it is not removed before the
                                        // burst has finished.
                                        root.AddComponent<eng::Lifetime>().seconds = UiBurst::SECONDS + 0.1f;
                                    }};
    return prefab;
}

// The slot must be tall enough for everything stacked in it. The wallet ends 237 below the top,
// and the grid takes 1480 plus 10 at the bottom, so a slot under 1727 tall would make them
// overlap.
void BuildShopPanel(const MenuPanel& panel, eng::GameObject& boosterRows) {
    eng::GameObject& window = *panel.window;
    eng::GameObject& content = *panel.content;
    const glm::vec2 size = panel.contentSize;
    // The shop sets itself up at the menu's load (the default items owned, the hero tab filled)
    // from an object of its own, so the set-up runs while the window is still hidden.
    auto& shop = window.GetWorld().CreateObject("ShopController").AddComponent<Shop>();
    // The order is inactive, then active.
    shop._colorsButton = {INACTIVE_TAB, ACTIVE_TAB};
    shop._newItems = &ShopPlaceholder();

    eng::GameObject& tabs = Panel(content, "ShopTabs", {0, size.y / 2 - 70}, {size.x, 130}, glm::vec4(0));
    shop._skinsButton = &Tab(tabs, "ShopHeroesTab", "shop.heroes", "Heroes", -340, shop, &Shop::OpenShop);
    shop._toiletsButton = &Tab(tabs, "ShopToiletsTab", "shop.toilets", "Toilets", 0, shop, &Shop::OpenToilets);
    shop._boostersButton = &Tab(tabs, "ShopBoostersTab", "shop.boosters", "Boosters", 340, shop, &Shop::OpenBoosters);
    // The hero tab is the one open at the start, matching the booster window being inactive below.
    shop._skinsButton->color = ACTIVE_TAB;

    // Opaque, and as wide and tall as the menu's best score line right under it, behind the window's
    // veil, so no letter of that line shows round the balance in either language.
    eng::GameObject& wallet = Panel(content, "ShopWallet", {0, size.y / 2 - 187}, {720, 100}, {0.05f, 0.06f, 0.1f, 1});
    Text(wallet, "ShopCoin", "$", {-150, 0}, {60, 90}, 48, {1, 0.82f, 0.2f, 1});
    eng::Label& balance = Text(wallet, "ShopBalance", "0", {30, 0}, {300, 90}, 48);
    wallet.AddComponent<MoneyText>()._text = &balance;

    // Places the centre so that the area's lower edge is 10 units above the slot's bottom. The
    // grid and the booster window share this place, since they take turns.
    const float areaY = -size.y / 2 + GRID_HEIGHT / 2 + 10;
    // The cards' grid lies right under the content slot, which lies right under the window: the
    // shop hides the window two levels above its scroll content.
    eng::GameObject& grid = Panel(content, "ShopGrid", {0, areaY}, {size.x, GRID_HEIGHT}, glm::vec4(0));
    auto& layout = grid.AddComponent<eng::LayoutGroup>();
    layout.kind = eng::LayoutKind::Grid;
    layout.constraintCount = 2;
    layout.cellSize = CARD;
    layout.spacing = 24;
    // The first value centres the two columns: cards and gap take 984, so a slot 1080 wide leaves
    // 48 at the side. The 24 here repeats the spacing above and must change with it.
    layout.padding = {(size.x - 2 * CARD.x - 24) / 2, 0, 10, 40};
    layout.scrollable = true;
    grid.AddComponent<CardShelf>();
    shop._itemsParent = &grid;
    shop._scroll = &layout;
    shop._skinsWindow = &grid;

    eng::GameObject& boosters = Panel(content, "ShopBoosterWindow", {0, areaY}, {size.x, GRID_HEIGHT}, glm::vec4(0));
    // The booster rows are built elsewhere and only lent to this host, so this window stays
    // without rows of its own.
    auto& host = boosters.AddComponent<RowsHost>();
    host.rows = &boosterRows;
    host.at = {0, GRID_HEIGHT / 2 - 500};
    boosters.SetActive(false);
    shop._boosterWindow = &boosters;
}

} // namespace content
