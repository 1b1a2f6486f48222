#include "shop/PromocodeHandler.h"

#include "common/CaseFold.h"
#include "heroes/Heroes.h"
#include "heroes/SavedValues.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Log.h"
#include "platform/services/Tally.h"
#include "platform/ui/Widgets.h"
#include "run/Money.h"
#include "common/ADChipsPopUp.h"
#include "shop/AccessoriesManager.h"
#include "shop/AccessoryItem.h"

namespace {

ADChipsPopUp* SpawnPopUp(const eng::Prefab* prefab, const eng::Ref<eng::GameObject>& canvas) {
    eng::GameObject* parent = canvas.Get();
    if (!prefab || !parent) return nullptr;
    return eng::World::Current().Instantiate(*prefab, &parent->GetTransform()).GetComponent<ADChipsPopUp>();
}

} // namespace

void PromocodeHandler::Awake() {
    for (const Promocode& code : _promocodes)
        if (!code.Key.empty() && !eng::Prefs::HasKey(Key(code))) eng::Prefs::SetInt(Key(code), 0);
}

// A used mark saved as another type still reads as used (with a line in the log), so a damaged
// store never pays a code twice; anything but 1 is an unused code.
bool PromocodeHandler::Redeemed(const Promocode& code) const { return SavedValues::ReadInt(Key(code), 0, 0, 1) == 1; }

void PromocodeHandler::CheckPromo() {
    eng::InputField* field = _inputField.Get();
    const std::string typed = field ? field->Text() : std::string();
    for (const Promocode& code : _promocodes) {
        // An empty code would match an empty field.
        if (code.Key.empty() || !CaseFold::EqualsIgnoreCase(code.Key, typed) || Redeemed(code)) continue;
        // Marked used before anything is paid, and in the same commit: a crash in between can
        // never pay the code twice.
        eng::Prefs::SetInt(Key(code), 1);
        if (code.GiveChips && Money::Instance) {
            Money::Instance->AddMoney(code.ChipsAmount, CoinSource::PromoCodes);
            eng::Tally::Count("shop.promo.coins", code.ChipsAmount);
        }
        if (code.OpenAccessory) {
            _AccessoriesManager* manager = acsManager.Get();
            if (manager) manager->BuyItem(code.AccessoryID);
            const AccessoryItem* item = manager && code.AccessoryID >= 0 && code.AccessoryID < static_cast<int>(manager->Accessories.size())
                                            ? manager->Accessories[static_cast<std::size_t>(code.AccessoryID)]
                                            : nullptr;
            if (ADChipsPopUp* popUp = SpawnPopUp(_promocodeActivated, _canvas); popUp && item) {
                const std::vector<Hero>* list = Heroes::Instance ? &Heroes::Instance->HeroesList() : nullptr;
                const Hero* hero = list && item->hero >= 0 && item->hero < static_cast<int>(list->size()) ? &(*list)[static_cast<std::size_t>(item->hero)] : nullptr;
                popUp->InitAccessory(item->icon, hero ? hero->ShopIcon : std::string(), hero ? DisplayName(*hero) : std::string());
            }
        }
        if (code.GiveChips)
            if (ADChipsPopUp* popUp = SpawnPopUp(_promocodeActivated, _canvas)) popUp->Init(std::to_string(code.ChipsAmount));
        eng::Tally::Count("shop.promo.redeemed");
        break;
    }
    if (field) field->SetText("");
}

void AccesoryPromocode::SetItem(const AccessoryItem* _item, AccessoryHolder* _holder) {
    item = _item;
    holder = _holder;
}

// The accessory's own code puts an owned accessory on or takes it off, as its holder's press
// does; it unlocks nothing (the promo table's codes do).
void AccesoryPromocode::CheckPromo() {
    eng::InputField* field = _inputField.Get();
    if (field && item && !item->promo.empty() && CaseFold::EqualsIgnoreCase(field->Text(), item->promo))
        if (AccessoryHolder* h = holder.Get()) h->Buy();
    if (field) field->SetText("");
    GetGameObject().SetActive(false);
}

void PromocodeCanvasHandler::Initialize(const std::string& text) {
    if (eng::Label* label = _description.Get()) label->text = text;
}

void PromocodeCanvasHandler::Close() { eng::Destroy(GetGameObject()); }
