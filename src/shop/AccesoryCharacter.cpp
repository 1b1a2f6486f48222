#include "shop/AccesoryCharacter.h"

#include "heroes/SavedValues.h"
#include "platform/core/GameObject.h"
#include "platform/services/KeyValueStore.h"
#include "shop/AccessoryItem.h"

int AccesoryProp::ReadWorn(std::string_view name) { return eng::Prefs::HasKey(name) ? SavedValues::ReadInt(name, UNREADABLE, 0, 1) : 0; }

// A worn flag of any value but 0 and 1 leaves the model as the template built it.
void AccesoryProp::Awake() {
    if (!item) return;
    const int worn = ReadWorn(item->name);
    if (worn == 0) GetGameObject().SetActive(false);
    if (worn == 1) GetGameObject().SetActive(true);
}

void AccesoryProp::Equip() {
    if (!item) return;
    eng::Prefs::SetInt(item->name, 1);
    eng::Prefs::Flush();
}

void AccesoryProp::Unequip() {
    if (!item) return;
    eng::Prefs::SetInt(item->name, 0);
    eng::Prefs::Flush();
}
