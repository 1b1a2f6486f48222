/*
 * Fills one card grid with the heroes or toilets the player does not own yet, and swaps it for the
 * booster window. Awake copies the catalogues and prewarms the shelf; Start marks the default
 * items as owned and schedules the first hero fill. Opening a card tab puts the old cards away,
 * sorts the tab's list and takes a card for each item left to sell. A purchase comes back through
 * the card's ItemBought event, which drops the card from its list and brings out the placeholder
 * once that list is empty. Cards point into _shopItems and _toiletItems, so those vectors must not
 * be reordered or resized while cards show.
 */
#include "shop/Shop.h"

#include <algorithm>

#include "common/SavedKey.h"
#include "heroes/Heroes.h"
#include "heroes/SavedValues.h"
#include "heroes/ToiletSkins.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/services/KeyValueStore.h"
#include "platform/ui/Widgets.h"
#include "shop/CardShelf.h"
#include "shop/ShopItemUI.h"
#include "common/AudioController.h"

namespace {

// Matches on the item's own Index rather than its place in the vector, so removing one item does
// not shift which others are meant.
template <class Item, std::size_t N> void RemoveNeverSold(std::vector<Item>& items, const int (&indexes)[N]) {
    std::erase_if(items, [&](const Item& item) { return std::find(std::begin(indexes), std::end(indexes), item.Index) != std::end(indexes); });
}

// Cheapest first; equal prices keep catalogue order. An insertion sort: stable, and the lists
// are short, so it needs no buffer.
template <class Item> void SortByPrice(std::vector<Item>& items) {
    // Prices 300, 100, 100 become 100, 300, 100 and then 100, 100, 300. The strict comparison
    // stops the last item behind its equal, which is what keeps catalogue order.
    for (std::size_t i = 1; i < items.size(); ++i)
        for (std::size_t j = i; j > 0 && items[j].FinalPrice() < items[j - 1].FinalPrice(); --j) std::swap(items[j], items[j - 1]);
}

// A resting card for every item of each card template the catalogue names.
template <class Item> void PrewarmCards(CardShelf& shelf, const std::vector<Item>& items) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        const eng::Prefab* prefab = items[i].ShopItemUI;
        const auto first = std::find_if(items.begin(), items.end(), [prefab](const Item& it) { return it.ShopItemUI == prefab; });
        // Goes on just for the first item that names a template, so each template is prewarmed
        // once with its full count. With templates A, B, A it asks for two of A at index 0 and one
        // of B at index 1, then skips index 2.
        if (!prefab || static_cast<std::size_t>(first - items.begin()) != i) continue;
        shelf.Prewarm(*prefab, static_cast<int>(std::count_if(items.begin(), items.end(), [prefab](const Item& it) { return it.ShopItemUI == prefab; })));
    }
}

void PressSound() {
    if (AudioController::Instance) AudioController::Instance->PlayPressButton();
}

void Show(const eng::Ref<eng::GameObject>& o, bool shown) {
    if (eng::GameObject* g = o.Get()) g->SetActive(shown);
}

} // namespace

// The lists are copied when the menu is built, with every card a tab can show, so a tab opened in
// play spawns and copies nothing.
void Shop::Awake() {
    if (Heroes::Instance) {
        _shopItems = Heroes::Instance->HeroesList();
        // The removal works on the shop's copy; the catalogue keeps these items for its other
        // users.
        RemoveNeverSold(_shopItems, NEVER_SOLD_HEROES);
    }
    if (ToiletSkins::Instance) {
        _toiletItems = ToiletSkins::Instance->Skins();
        RemoveNeverSold(_toiletItems, NEVER_SOLD_TOILETS);
    }
    CardShelf* shelf = _itemsParent ? _itemsParent->GetComponent<CardShelf>() : nullptr;
    // The item lists are filled by now; without a shelf there is nothing to prewarm, and the spawn
    // methods take no cards either.
    if (!shelf) return;
    if (Heroes::Instance) {
        const std::vector<Hero>& heroes = Heroes::Instance->HeroesList();
        // Counts the whole catalogue, items never sold included, so the number covers however many
        // heroes the tab can list.
        PrewarmCards(*shelf, heroes);
        _shopItemList.reserve(heroes.size());
    }
    if (ToiletSkins::Instance) {
        const std::vector<Toilet>& toilets = ToiletSkins::Instance->Skins();
        PrewarmCards(*shelf, toilets);
        _shopToiletsList.reserve(toilets.size());
    }
    if (_newItems) shelf->Prewarm(*_newItems, 1);
}

void Shop::Start() {
    // The default hero and toilet are always the player's.
    if (Heroes::Instance && !Heroes::Instance->HeroesList().empty())
        eng::Prefs::SetInt(SavedKey(ShopItemUI::OWNED_KEY, Heroes::Instance->HeroesList().front().Name), 1);
    if (ToiletSkins::Instance && !ToiletSkins::Instance->Skins().empty())
        eng::Prefs::SetInt(SavedKey(ShopToiletUI::OWNED_KEY, ToiletSkins::Instance->Skins().front().Name), 1);
    // Fills the hero tab without touching windows, tab colours or sound, which OpenShop would also
    // do. It comes after the ownership writes above because the fill reads those keys.
    Invoke(&Shop::SpawnSkins, FILL_DELAY);
    Invoke(&Shop::PlaceScroll, FILL_DELAY);
}

// The scroll rect's content, moved to its start; the grid keeps its place as a scroll offset.
void Shop::PlaceScroll() {
    if (eng::LayoutGroup* scroll = _scroll.Get()) scroll->scrollOffset = 0;
}

// Both lists are emptied whichever tab comes next, because the two share one grid. Clearing a
// vector keeps its capacity, so the space reserved in Awake serves later fills.
void Shop::ClearCards() {
    if (eng::GameObject* parent = _itemsParent.Get())
        if (CardShelf* shelf = parent->GetComponent<CardShelf>()) shelf->PutAll();
    _shopItemList.clear();
    _shopToiletsList.clear();
}

// The placeholder is entered in neither card list, so a list stays empty while it shows.
void Shop::PlaceNewItems() {
    eng::GameObject* parent = _itemsParent.Get();
    CardShelf* shelf = parent ? parent->GetComponent<CardShelf>() : nullptr;
    if (shelf && _newItems) shelf->Take(*_newItems);
}

void Shop::SpawnSkins() {
    // The cards go away before the sort, since sorting swaps the very entries that their _item
    // pointers refer to.
    ClearCards();
    SortByPrice(_shopItems);
    eng::GameObject* parent = _itemsParent.Get();
    CardShelf* shelf = parent ? parent->GetComponent<CardShelf>() : nullptr;
    for (const Hero& hero : _shopItems) {
        // Ownership is read afresh on each fill, so a hero gained outside the shop since the last
        // one gets no card.
        if (!shelf || !hero.ShopItemUI || SavedValues::ReadOwned(SavedKey(ShopItemUI::OWNED_KEY, hero.Name))) continue;
        ShopItemUI* card = shelf->Take(*hero.ShopItemUI).GetComponent<ShopItemUI>();
        if (!card) continue;
        // The shelf hands cards out again, so a card may still carry the handler from an earlier
        // fill. Without the clear, one purchase would call OnItemBought once for each time the
        // card had been taken.
        card->ItemBought.Clear();
        // The card keeps the address of this list entry, which is why the loop runs by reference:
        // a loop copy would be gone after this pass.
        card->Init(hero);
        _shopItemList.emplace_back(card);
        card->ItemBought.Add(this, &Shop::OnItemBought);
    }
    // Empty when every hero is owned, and also when no card could be made.
    if (_shopItemList.empty()) PlaceNewItems();
}

// Follows the same steps as SpawnSkins, with the toilets' own list, saved key and card type; an
// order that matters there matters here too.
void Shop::SpawnToilets() {
    ClearCards();
    SortByPrice(_toiletItems);
    eng::GameObject* parent = _itemsParent.Get();
    CardShelf* shelf = parent ? parent->GetComponent<CardShelf>() : nullptr;
    for (const Toilet& toilet : _toiletItems) {
        if (!shelf || !toilet.ShopItemUI || SavedValues::ReadOwned(SavedKey(ShopToiletUI::OWNED_KEY, toilet.Name))) continue;
        ShopToiletUI* card = shelf->Take(*toilet.ShopItemUI).GetComponent<ShopToiletUI>();
        if (!card) continue;
        // Drops handlers left from the card's earlier use, as for heroes.
        card->ItemBought.Clear();
        card->Init(toilet);
        _shopToiletsList.emplace_back(card);
        card->ItemBought.Add(this, &Shop::OnToiletBought);
    }
    if (_shopToiletsList.empty()) PlaceNewItems();
}

// Called from inside the card's Buy, after ownership is saved and before its farewell starts. The
// card leaves the list at once but stays in the grid until that animation ends, so after the last
// sale the placeholder arrives while the card is still shrinking.
void Shop::OnItemBought(ShopItemUI& card) {
    std::erase_if(_shopItemList, [&card](const eng::Ref<ShopItemUI>& c) { return c.Get() == &card; });
    if (_shopItemList.empty()) PlaceNewItems();
}

// The toilet tab's counterpart of OnItemBought; it looks at the toilet list alone, as the hero
// list is empty while this tab is filled.
void Shop::OnToiletBought(ShopToiletUI& card) {
    std::erase_if(_shopToiletsList, [&card](const eng::Ref<ShopToiletUI>& c) { return c.Get() == &card; });
    if (_shopToiletsList.empty()) PlaceNewItems();
}

// Needs both colours, so a shorter list leaves the tabs as they are. With the toilets tab active,
// its image gets entry 1 and the other two get entry 0; a tab without an image is passed over.
void Shop::ColourTabs(const eng::Ref<eng::Image>& active) {
    if (_colorsButton.size() < 2) return;
    for (const eng::Ref<eng::Image>* tab : {&_skinsButton, &_toiletsButton, &_boostersButton})
        if (eng::Image* image = tab->Get()) image->color = tab->Get() == active.Get() ? _colorsButton[1] : _colorsButton[0];
}

void Shop::OpenShop() {
    Show(_skinsWindow, true);
    Show(_boosterWindow, false);
    ColourTabs(_skinsButton);
    SpawnSkins();
    PressSound();
}

// Heroes and toilets share the skins window, so moving between them changes the cards and tab
// colours, not the window.
void Shop::OpenToilets() {
    Show(_skinsWindow, true);
    Show(_boosterWindow, false);
    ColourTabs(_toiletsButton);
    SpawnToilets();
    PressSound();
}

// The cards stay in the hidden window; the next visit to a card tab clears and refills them.
void Shop::OpenBoosters() {
    Show(_skinsWindow, false);
    Show(_boosterWindow, true);
    ColourTabs(_boostersButton);
    PressSound();
}
