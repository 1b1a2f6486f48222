/*
 * Builds a row of cards for the owned heroes or toilets and keeps the matching model on the menu's
 * stage. SetUp must run before a tab is built, because the cards point into the lists it copies.
 * Opening a tab compares the owned count with the cards in the row, and on a difference returns
 * the cards to the shelf and takes new ones. A pressed card calls SelectHero or SelectToilet,
 * which stores the choice first and then refreshes the model and the mark from it. The hero's
 * model is hidden, not destroyed, while a toilet stands in its place.
 */
#include "shop/Inventory.h"

#include <algorithm>

#include "common/SavedKey.h"
#include "heroes/DescriptionController.h"
#include "heroes/Heroes.h"
#include "heroes/SavedValues.h"
#include "heroes/ToiletSkins.h"
#include "heroes/UpgradeController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/services/Tally.h"
#include "platform/ui/Widgets.h"
#include "common/AudioController.h"
#include "shop/AccessoriesManager.h"
#include "shop/CardShelf.h"
#include "shop/InventoryItemUI.h"

namespace {

constexpr std::string_view HERO_OWNED = "Skin";
constexpr std::string_view TOILET_OWNED = "Toilet";

void PressSound() {
    if (AudioController::Instance) AudioController::Instance->PlayPressButton();
}

// Each template is handled once, at the first item that uses it, with a count of all its users.
// For templates A, B, A, index 0 prewarms two of A, index 1 one of B, and index 2 is skipped
// because the search finds A at 0. A template used by both lists gets copies for each, as Prewarm
// adds to what is there.
template <class Item> void PrewarmCards(CardShelf& shelf, const std::vector<Item>& items) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        const eng::Prefab* prefab = items[i].InventoryItemUI;
        const auto same = [prefab](const Item& it) { return it.InventoryItemUI == prefab; };
        if (!prefab || static_cast<std::size_t>(std::find_if(items.begin(), items.end(), same) - items.begin()) != i) continue;
        shelf.Prewarm(*prefab, static_cast<int>(std::count_if(items.begin(), items.end(), same)));
    }
}

template <class Item> int CountOwned(const std::vector<Item>& items, std::string_view prefix) {
    int n = 0;
    for (const Item& item : items) n += SavedValues::ReadOwned(SavedKey(prefix, item.Name)) ? 1 : 0;
    return n;
}

} // namespace

void Inventory::Awake() { SetUp(); }

void Inventory::Start() { Invoke(&Inventory::LateSetUp, LATE_SET_UP_DELAY); }

// The lists are copied and the cards made once, when the menu is built; UpdateInventory calls it
// too, so an inventory opened before it woke is never empty.
void Inventory::SetUp() {
    // The guard also keeps the lists from being assigned again, which could leave the cards with
    // dangling pointers to their heroes and toilets.
    if (_setUp) return;
    _setUp = true;
    if (Heroes::Instance) _skins = Heroes::Instance->HeroesList();
    PlaceCurrentHero();
    if (ToiletSkins::Instance) _toilets = ToiletSkins::Instance->Skins();
    // Only one tab's cards are in the row at a time, so the longer list is the limit.
    _inventoryItemsUI.reserve(std::max(_skins.size(), _toilets.size()));
    if (eng::GameObject* parent = _parentItems.Get())
        if (CardShelf* shelf = parent->GetComponent<CardShelf>()) {
            PrewarmCards(*shelf, _skins);
            PrewarmCards(*shelf, _toilets);
        }
}

void Inventory::LateSetUp() {
    SelectedItem();
    MarkSelected(true);
    if (_AccessoriesManager* m = acsmanager.Get()) m->UpdateAccessoryHolders();
    UpdateAccessories();
}

// Compares by Index, since the cards point to the inventory's copies and not to the current entry
// itself. With no match the selection stays empty and MarkSelected does nothing.
void Inventory::SelectedItem() {
    _inventoryItemSelected = {};
    for (const eng::Ref<InventoryItemUI>& ref : _inventoryItemsUI) {
        const InventoryItemUI* card = ref.Get();
        if (!card) continue;
        const bool match = _isToilets ? card->Toilet() && ToiletSkins::Instance && card->Toilet()->Index == ToiletSkins::Instance->CurrentToilet().Index
                                      : card->Hero() && Heroes::Instance && card->Hero()->Index == Heroes::Instance->CurrentHero().Index;
        if (match) {
            _inventoryItemSelected = ref;
            return;
        }
    }
}

void Inventory::MarkSelected(bool selected) {
    if (InventoryItemUI* card = _inventoryItemSelected.Get()) card->Selected(selected);
}

void Inventory::ClearCards() {
    if (eng::GameObject* parent = _parentItems.Get())
        if (CardShelf* shelf = parent->GetComponent<CardShelf>()) shelf->PutAll();
    _inventoryItemsUI.clear();
    _inventoryItemSelected = {};
}

// Removes the toilet only; the hero's model stays on the stage, possibly hidden.
void Inventory::DestroyModels() {
    if (eng::GameObject* toilet = _currentToilet.Get()) eng::Destroy(*toilet);
    _currentToilet = {};
}

void Inventory::PlaceHero(const Hero& hero) {
    // The same hero's model already standing there is kept: it looks the same, and the stage
    // spawns nothing when nothing changed.
    if (_currentHero && _heroModelIndex == hero.Index) {
        // PlaceToilet may have hidden this model, so it is switched on again.
        if (eng::GameObject* model = _currentHero.Get(); model && !model->ActiveSelf()) model->SetActive(true);
        return;
    }
    if (eng::GameObject* old = _currentHero.Get()) eng::Destroy(*old);
    _currentHero = {};
    // Reset before the early return below, so a hero without a model leaves no stale index behind.
    _heroModelIndex = -1;
    eng::GameObject* stage = _stage.Get();
    if (!stage || !hero.Prefab) return;
    eng::GameObject& model = eng::World::Current().Instantiate(*hero.Prefab, &stage->GetTransform());
    model.SetName("MenuHero");
    // The height comes from the stored current hero when there is one, so SelectHero must set the
    // current hero before placing the model.
    const float height = Heroes::Instance ? Heroes::Instance->CurrentHero().Offset : hero.Offset;
    glm::vec3 at = model.GetTransform().LocalPosition();
    at.y = height;
    model.GetTransform().SetLocalPosition(at);
    _currentHero = &model;
    _heroModelIndex = hero.Index;
}

void Inventory::PlaceCurrentHero() {
    if (Heroes::Instance) PlaceHero(Heroes::Instance->CurrentHero());
}

// The old toilet is destroyed even if the same one is chosen again. Without a stage or a prefab it
// returns before touching the hero's model.
void Inventory::PlaceToilet(const Toilet& toilet) {
    if (eng::GameObject* old = _currentToilet.Get()) eng::Destroy(*old);
    _currentToilet = {};
    eng::GameObject* stage = _stage.Get();
    if (!stage || !toilet.Prefab) return;
    eng::GameObject& model = eng::World::Current().Instantiate(*toilet.Prefab, &stage->GetTransform());
    model.SetName("MenuToilet");
    _currentToilet = &model;
    // The toilet stands on the stage in the hero's place.
    if (eng::GameObject* hero = _currentHero.Get()) hero->SetActive(false);
}

// Colour 1 goes to the open tab and colour 0 to the other; with fewer than two colours the buttons
// keep what they have.
void Inventory::ColourTabs(bool toilets) {
    if (_colorsButton.size() < 2) return;
    if (eng::Image* image = _skinsButton.Get()) image->color = _colorsButton[toilets ? 0 : 1];
    if (eng::Image* image = _toiletsButton.Get()) image->color = _colorsButton[toilets ? 1 : 0];
}

void Inventory::UpdateInventory() {
    SetUp();
    const int n = CountOwned(_skins, HERO_OWNED);
    // With three heroes owned and three cards in the row nothing is rebuilt; a fourth makes 4
    // against 3 and the row is made anew. _tabShown lets the first call through even when nothing
    // is owned, where 0 would equal the empty row's size.
    if (_tabShown && !_isToilets && n == static_cast<int>(_inventoryItemsUI.size())) return;
    _tabShown = true;
    _isToilets = false;
    // The menu opens the inventory on the hero tab by this call alone, so the tabs follow it here.
    ColourTabs(false);
    DestroyModels();
    ClearCards();
    eng::GameObject* parent = _parentItems.Get();
    CardShelf* shelf = parent ? parent->GetComponent<CardShelf>() : nullptr;
    for (const Hero& hero : _skins) {
        if (!shelf || !hero.InventoryItemUI || !SavedValues::ReadOwned(SavedKey(HERO_OWNED, hero.Name))) continue;
        InventoryItemUI* card = shelf->Take(*hero.InventoryItemUI).GetComponent<InventoryItemUI>();
        if (!card) continue;
        // A card from the shelf still has the handlers of its last showing. Left in place, one
        // press would call the selection twice, or the one for the other tab.
        card->Select.Clear();
        card->SelectToilet.Clear();
        card->Init(hero);
        card->Select.Add(this, &Inventory::SelectHero);
        _inventoryItemsUI.emplace_back(card);
    }
    // The row's start: the first card in view.
    if (eng::LayoutGroup* scroll = _scroll.Get()) scroll->scrollOffset = 0;
    SelectedItem();
    MarkSelected(true);
    PlaceCurrentHero();
    if (eng::GameObject* panel = _heroOnlyPanel.Get()) panel->SetActive(true);
}

// The toilet tab's counterpart of UpdateInventory, with the same early return and the same
// clearing of handlers.
void Inventory::UpdateToilets() {
    SetUp();
    const int n = CountOwned(_toilets, TOILET_OWNED);
    if (_tabShown && _isToilets && n == static_cast<int>(_inventoryItemsUI.size())) return;
    _tabShown = true;
    _isToilets = true;
    ColourTabs(true);
    DestroyModels();
    ClearCards();
    eng::GameObject* parent = _parentItems.Get();
    CardShelf* shelf = parent ? parent->GetComponent<CardShelf>() : nullptr;
    for (const Toilet& toilet : _toilets) {
        if (!shelf || !toilet.InventoryItemUI || !SavedValues::ReadOwned(SavedKey(TOILET_OWNED, toilet.Name))) continue;
        InventoryItemUI* card = shelf->Take(*toilet.InventoryItemUI).GetComponent<InventoryItemUI>();
        if (!card) continue;
        card->Select.Clear();
        card->SelectToilet.Clear();
        card->Init(toilet);
        card->SelectToilet.Add(this, &Inventory::SelectToilet);
        _inventoryItemsUI.emplace_back(card);
    }
    if (eng::LayoutGroup* scroll = _scroll.Get()) scroll->scrollOffset = 0;
    SelectedItem();
    MarkSelected(true);
    // Comes after DestroyModels, which would otherwise remove the new toilet; placing it also
    // hides the hero.
    if (ToiletSkins::Instance) PlaceToilet(ToiletSkins::Instance->CurrentToilet());
    if (eng::GameObject* panel = _heroOnlyPanel.Get()) panel->SetActive(false);
}

void Inventory::OpenSkins() {
    ColourTabs(false);
    UpdateInventory();
}

void Inventory::OpenToilets() {
    ColourTabs(true);
    UpdateToilets();
}

void Inventory::SelectHero(const Hero& hero) {
    if (Heroes::Instance) Heroes::Instance->SetCurrentHero(hero);
    PlaceHero(hero);
    // The old card must lose its mark before SelectedItem replaces the reference to it, or two
    // cards would look chosen. SelectedItem in turn relies on the current hero set above.
    MarkSelected(false);
    SelectedItem();
    MarkSelected(true);
    PressSound();
    if (DescriptionController* d = _descriptionController.Get()) d->SetHeroName(hero.Index);
    if (UpgradeController* u = upgradeController.Get()) u->SetHero();
    if (_AccessoriesManager* m = acsmanager.Get()) m->UpdateAccessoryHolders();
    UpdateAccessories();
    eng::Tally::Count("shop.choose.hero");
}

// Follows the order of SelectHero: store, place, unmark, search, mark. The accessories are left
// alone, as they belong to the hero.
void Inventory::SelectToilet(const Toilet& toilet) {
    if (ToiletSkins::Instance) ToiletSkins::Instance->SetCurrentToilet(toilet);
    PlaceToilet(toilet);
    MarkSelected(false);
    SelectedItem();
    MarkSelected(true);
    PressSound();
    eng::Tally::Count("shop.choose.toilet");
}

// Both callers refresh the accessories manager first and the two holders after it.
void Inventory::UpdateAccessories() {
    if (AccessoryHolder* h = AccessoryHolder1.Get()) h->UpdateItems();
    if (AccessoryHolder* h = AccessoryHolder2.Get()) h->UpdateItems();
}

void Inventory::OnCloseInventory() {
    // With no toilet on the stage there is nothing to restore. Otherwise the current hero is shown
    // again, reusing the hidden model if its index still matches, and then the toilet is removed.
    if (!_currentToilet) return;
    PlaceCurrentHero();
    DestroyModels();
}
