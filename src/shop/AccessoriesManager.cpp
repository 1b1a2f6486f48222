/*
 * Keeps the set of owned accessories and lets two holders put the current hero's pair on and off.
 * The owned ids load when the manager wakes and are stored as comma-separated text on purchase;
 * whether an accessory is worn is saved separately, under its name, by AccesoryProp. The flags on
 * and on2 mirror the worn state of the first and second holder: UpdateItems fills them and Equip
 * flips them, so after a holder's item changes it needs UpdateItems before the next press. An id
 * is also the position in Accessories, so that list must stay in ID order.
 */
#include "shop/AccessoriesManager.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <string_view>

#include "heroes/SavedValues.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Log.h"
#include "platform/ui/Widgets.h"
#include "shop/AccesoryCharacter.h"
#include "shop/AccessoryItem.h"

namespace {

// The accessories each hero's two holders show, by the hero's index; -1 keeps what they had
// (hero 8 and any hero past the list).
constexpr int HOLDER_ITEMS[][2] = {{0, 1},   {2, 3},   {4, 5},   {6, 7},   {8, 9},   {10, 11}, {12, 13},
                                   {14, 15}, {-1, -1}, {16, 17}, {20, 21}, {22, 23}, {24, 25}, {26, 27}};

// Update calls this every frame, so an object already in the wanted state is left alone.
void Show(const eng::Ref<eng::GameObject>& o, bool shown) {
    if (eng::GameObject* g = o.Get(); g && g->ActiveSelf() != shown) g->SetActive(shown);
}

} // namespace

void AccessoryHolder::Awake() { UpdateItems(); }

void AccessoryHolder::UpdateItems() {
    if (!item) return;
    if (eng::Image* picture = image.Get()) picture->sprite = item->icon;
    _name = item->name;
    id = item->ID;
    _AccessoriesManager* m = manager.Get();
    // A flag that is neither 0 nor 1 comes back as UNREADABLE and matches no branch, so the mark
    // and the manager's flag stay as they were.
    const int worn = AccesoryProp::ReadWorn(_name);
    if (worn == 0) {
        Show(Selected, false);
        if (m) (order ? m->on : m->on2) = false;
    } else if (worn == 1) {
        Show(Selected, true);
        if (m) (order ? m->on : m->on2) = true;
    }
}

// Puts the accessory on or takes it off; the purchase itself is BuyItem, and Equip ignores an item
// that is not owned.
void AccessoryHolder::Buy() {
    _AccessoriesManager* m = manager.Get();
    if (!m || !item) return;
    if (order)
        m->EquipItem1(item->ID, Selected.Get());
    else
        m->EquipItem2(item->ID, Selected.Get());
}

void _AccessoriesManager::Awake() {
    currentId = eng::Prefs::GetInt("CurrentHero", 0);
    ownedItems.reserve(Accessories.size() + 8);
    OwnedAccessoryItems.reserve(Accessories.size());
    LoadOwnedItems();
}

bool _AccessoriesManager::Owns(int id) const { return std::find(ownedItems.begin(), ownedItems.end(), id) != ownedItems.end(); }

// Each part that reads as a whole number is kept; one that does not costs only itself, with a
// line in the log.
void _AccessoriesManager::LoadOwnedItems() {
    ownedItems.clear();
    const std::string saved = eng::Prefs::GetString(OWNED_ITEMS_KEY, "");
    // Kept as another type (a damaged or hand-edited save): a whole number is the one id it names,
    // and the set is stored back as text, so the next purchase does not write over it.
    if (saved.empty() && eng::Prefs::HasKey(OWNED_ITEMS_KEY) && eng::Prefs::GetString(OWNED_ITEMS_KEY, "-") == "-") {
        const int id = SavedValues::ReadInt(OWNED_ITEMS_KEY, -1, 0, INT_MAX);
        eng::Debug::LogWarning(std::string("Saved \"OwnedItems\" is not text; ") +
                               (id >= 0 ? "reading it as accessory " + std::to_string(id) : std::string("nothing in it reads")));
        if (id >= 0) ownedItems.push_back(id);
        SaveOwnedItems();
        RebuildOwned();
        return;
    }
    std::string_view rest(saved);
    // The text "3,x,3,7" gives 3 and 7: x is logged and skipped, and the second 3 is already
    // owned. A comma at the very end adds no part.
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        const std::string_view part = rest.substr(0, comma);
        // Without the npos test, adding 1 would wrap to 0 and the last part would be read again
        // forever.
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        int id = 0;
        const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), id);
        // Parsing stops at the first character that is no digit, so the end has to be checked as
        // well, or "12a" would pass as 12. A number too large for an int fails through ec.
        if (part.empty() || ec != std::errc() || end != part.data() + part.size()) {
            eng::Debug::LogWarning("Saved \"OwnedItems\" holds \"" + std::string(part) + "\", which is no accessory number; skipped");
            continue;
        }
        if (!Owns(id)) ownedItems.push_back(id);
    }
    RebuildOwned();
}

// An id with no entry in Accessories is left out of this list but stays in ownedItems, so saving
// again does not drop it from the store.
void _AccessoriesManager::RebuildOwned() {
    OwnedAccessoryItems.clear();
    for (int id : ownedItems) {
        if (id >= 0 && id < static_cast<int>(Accessories.size()) && Accessories[static_cast<std::size_t>(id)])
            OwnedAccessoryItems.push_back(Accessories[static_cast<std::size_t>(id)]);
    }
}

void _AccessoriesManager::SaveOwnedItems() {
    std::string joined;
    for (std::size_t i = 0; i < ownedItems.size(); ++i) {
        if (i) joined += ',';
        joined += std::to_string(ownedItems[i]);
    }
    eng::Prefs::SetString(OWNED_ITEMS_KEY, joined);
}

// Takes no payment and checks no price; the caller settles that first. A repeated purchase changes
// nothing.
void _AccessoriesManager::BuyItem(int itemId) {
    if (Owns(itemId)) {
        eng::Debug::Log("Item " + std::to_string(itemId) + " is already owned.");
        return;
    }
    ownedItems.push_back(itemId);
    SaveOwnedItems();
    eng::Prefs::Flush();
    RebuildOwned();
}

// The search runs again only once some object or component has come, gone, shown or hidden
// since the last one: the menu often has no wearer shown for many frames.
void _AccessoriesManager::FindPlayer() {
    // A wearer that is still shown is kept without a search.
    if (AccesoryCharacter* p = player.Get(); p && p->GetGameObject().ActiveInHierarchy()) return;
    eng::World& world = eng::World::Current();
    if (world.ObjectsVersion() == _searchedAt) return;
    player = world.FindObjectOfType<AccesoryCharacter>();
    _searchedAt = world.ObjectsVersion();
}

// The hero is read when the manager wakes and whenever the holders follow a new choice.
void _AccessoriesManager::Update() {
    FindPlayer();
    for (const eng::Ref<AccessoryHolder>* h : {&holder1, &holder2}) {
        AccessoryHolder* holder = h->Get();
        if (!holder || !holder->item) continue;
        const bool owned = Owns(holder->item->ID);
        // Hides the holder's own object while its item is not owned, which is why the manager does
        // this and not the holder.
        Show(eng::Ref<eng::GameObject>(&holder->GetGameObject()), owned);
        Show(holder->locked, !owned);
    }
}

void _AccessoriesManager::UpdateAccessoryHolders() {
    const int hero = eng::Prefs::GetInt("CurrentHero", 0);
    currentId = hero;
    // Hero 9 gets accessories 16 and 17. Hero 8, with -1 twice, and heroes from 14 up leave both
    // holders with their old items. Only item changes here; the picture, the name and the worn
    // flag follow in UpdateItems.
    if (hero >= 0 && hero < static_cast<int>(std::size(HOLDER_ITEMS))) {
        const int first = HOLDER_ITEMS[hero][0];
        const int second = HOLDER_ITEMS[hero][1];
        const auto entry = [this](int id) -> const AccessoryItem* {
            return id >= 0 && id < static_cast<int>(Accessories.size()) ? Accessories[static_cast<std::size_t>(id)] : nullptr;
        };
        if (AccessoryHolder* h = holder1.Get(); h && first >= 0 && entry(first)) h->item = entry(first);
        if (AccessoryHolder* h = holder2.Get(); h && second >= 0 && entry(second)) h->item = entry(second);
    }
    // The old hero's model may still be shown, and FindPlayer would keep it; dropping it together
    // with the remembered version lets the search run anew.
    player = {};
    _searchedAt = 0;
    FindPlayer();
}

void _AccessoriesManager::EquipItem1(int id, eng::GameObject* selected) { Equip(id, selected, on, true); }

void _AccessoriesManager::EquipItem2(int id, eng::GameObject* selected) { Equip(id, selected, on2, false); }

// The worn argument refers to on or on2 itself, so flipping it here changes the manager's flag.
// The prop's AccesoryProp writes the matching 1 or 0 to the store, so the choice lasts beyond this
// menu.
void _AccessoriesManager::Equip(int id, eng::GameObject* selected, bool& worn, bool first) {
    if (!Owns(id)) return;
    AccesoryCharacter* character = player.Get();
    eng::GameObject* prop = character ? (first ? character->prop1 : character->prop2).Get() : nullptr;
    AccesoryProp* accessory = prop ? prop->GetComponent<AccesoryProp>() : nullptr;
    if (worn) {
        worn = false;
        if (accessory) accessory->Unequip();
        if (selected) selected->SetActive(false);
        if (prop) prop->SetActive(false);
    } else {
        worn = true;
        if (prop) prop->SetActive(true);
        if (selected) selected->SetActive(true);
        if (accessory) accessory->Equip();
    }
}
