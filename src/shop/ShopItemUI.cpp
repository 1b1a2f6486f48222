/*
 * Presents one hero or toilet as a card and sells it for coins. Init binds the card to an item and
 * resets what an earlier use left behind; while enabled, the card follows the wallet for its price
 * colour and the language for its name. Buy checks ownership and balance, records the sale, raises
 * ItemBought and ends in Farewell, which animates the card and releases it to its shelf. OnEnable
 * and OnDisable must stay paired, because they add and remove the same two subscriptions.
 */
#include "shop/ShopItemUI.h"

#include <array>
#include <cmath>

#include "common/DelayTimer.h"
#include "common/SavedKey.h"
#include "common/LanguageController.h"
#include "common/TextFormat.h"
#include "heroes/Heroes.h"
#include "heroes/SavedValues.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Log.h"
#include "platform/services/Tally.h"
#include "platform/tweens/Tween.h"
#include "platform/ui/Widgets.h"
#include "run/Money.h"
#include "common/AudioController.h"
#include "shop/CardShelf.h"

// Clamps, then rounds to the nearest of 255 steps: 0.35 becomes 89.25, then 89, and returns as
// about 0.349, while 1.2 returns as 1.
glm::vec4 ToColor32(glm::vec4 c) {
    const auto channel = [](float v) { return std::round(std::clamp(v, 0.0f, 1.0f) * 255.0f) / 255.0f; };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

namespace {

// A hero's name goes through DisplayName, while the toilet overload shows the stored name as it
// is. The item type picks the overload, so the card template needs no branch.
void ShowName(eng::Label& label, const Hero& hero) { TextFormat::AssignIfChanged(label.text, DisplayName(hero)); }

void ShowName(eng::Label& label, const Toilet& toilet) { TextFormat::AssignIfChanged(label.text, toilet.Name); }

// Where a UI object stands, as the anchored position of a child of the canvas it is drawn on.
glm::vec2 CanvasPosition(const eng::GameObject& o) {
    // Measures from the middle of the reference canvas, so an object centred there gives (0, 0).
    // An object without a UiRect gives the same point.
    const eng::UiRect* rect = o.GetComponent<eng::UiRect>();
    if (!rect) return glm::vec2(0);
    return rect->CanvasRect().Center() - glm::vec2(eng::Canvas::REFERENCE_WIDTH, eng::Canvas::REFERENCE_HEIGHT) / 2.0f;
}

// Climbs to the topmost parent. The purchase burst hangs there rather than on the card, so the
// card's shrinking does not scale it.
eng::Transform& CanvasRoot(eng::GameObject& o) {
    eng::Transform* t = &o.GetTransform();
    while (t->Parent()) t = t->Parent();
    return *t;
}

} // namespace

template <class Card, class Item> void ShopCardUI<Card, Item>::Init(const Item& item) {
    _item = &item;
    // A reused card may have been sold before. Without these two resets Buy would return at its
    // guard and the button would stay off.
    _bought = false;
    if (eng::Button* button = _priceButton.Get()) button->interactable = true;
    if (eng::Image* icon = _icon.Get()) TextFormat::AssignIfChanged(icon->sprite, item.ShopIcon);
    // A 32-bit int prints in at most 11 characters with its sign, so 16 bytes hold it and the
    // terminator, and n is the true length.
    char price[16];
    const int n = std::snprintf(price, sizeof price, "%d", item.FinalPrice());
    if (eng::Label* label = _priceText.Get()) TextFormat::AssignIfChanged(label->text, std::string_view(price, static_cast<std::size_t>(n)));
    ShowName();
    const auto rarity = static_cast<std::size_t>(item.ItemRarity);
    // A rarity with no entry in the colour list leaves both images' tints alone. The cast to an
    // unsigned type turns a negative value into a huge one, which fails this test too.
    if (rarity < _rarityColor.size()) {
        const glm::vec4 tint = ToColor32(_rarityColor[rarity]);
        if (eng::Image* image = _backgroundImage.Get()) image->color = tint;
        if (eng::Image* image = _rarityImage.Get()) image->color = tint;
    }
    if (eng::Label* label = _rarityText.Get()) TextFormat::AssignIfChanged(label->text, RarityName(item.ItemRarity));
    UpdatePriceColor();
}

template <class Card, class Item> void ShopCardUI<Card, Item>::ShowName() {
    // The leading :: is needed because this member hides the free functions of the same name. The
    // _item test covers a card enabled before Init has given it an item.
    if (eng::Label* label = _nameText.Get(); label && _item) ::ShowName(*label, *_item);
}

template <class Card, class Item> void ShopCardUI<Card, Item>::UpdatePriceColor() {
    const Money* money = _money.Get();
    eng::Image* background = _backgroundButtonPriceText.Get();
    if (!money || !background || !_item) return;
    // The price is widened before the subtraction so the difference cannot overflow an int. With a
    // price of 500, a balance of 500 gives 0 and the active colour, and 499 gives -1 and the
    // inactive one; Buy applies the same test.
    background->color = money->Coins() - static_cast<long long>(_item->FinalPrice()) < 0 ? _buttonPriceInactiveColor : _buttonPriceActiveColor;
}

// The price colour is drawn when the card shows, not only when the wallet changes next: a card
// built while the balance stands still would otherwise show its template's colour, whatever the
// player can pay.
template <class Card, class Item> void ShopCardUI<Card, Item>::OnEnable() {
    _money = Money::Instance;
    // _listening records the wallet already subscribed to, so enabling again with the same wallet
    // adds no second handler.
    if (Money* money = _money.Get(); money && _listening.Get() != money) {
        money->MoneyChanged.Add(this, &ShopCardUI::UpdatePriceColor);
        _listening = money;
    }
    // A hero's name follows the language while the card shows.
    if (LanguageController::Instance && !_followsLanguage) {
        LanguageController::Instance->LanguageChanged.Add(this, &ShopCardUI::ShowName);
        _followsLanguage = true;
    }
    UpdatePriceColor();
    ShowName();
}

template <class Card, class Item> void ShopCardUI<Card, Item>::OnDisable() {
    // Unsubscribes from the wallet the card joined rather than from Money::Instance, which may be
    // a different one by now.
    if (Money* money = _listening.Get()) money->MoneyChanged.Remove(this, &ShopCardUI::UpdatePriceColor);
    _listening = {};
    if (LanguageController::Instance && _followsLanguage) LanguageController::Instance->LanguageChanged.Remove(this, &ShopCardUI::ShowName);
    _followsLanguage = false;
}

template <class Card, class Item> void ShopCardUI<Card, Item>::Buy() {
    Money* money = _money.Get();
    // _bought turns away further presses while the sold card is still playing its farewell.
    if (!money || !_item || _bought) return;
    const SavedKey key(Card::OWNED_KEY, _item->Name);
    // A card left over from before the item was had some other way sells nothing.
    if (SavedValues::ReadOwned(key)) {
        eng::Debug::Log("The item is owned already; the card sells nothing");
        return;
    }
    const int price = _item->FinalPrice();
    if (money->Coins() - static_cast<long long>(price) < 0) return;
    // Set before any coins move, so nothing called from the lines below can start a second
    // purchase on this card.
    _bought = true;
    if (eng::Button* button = _priceButton.Get()) button->interactable = false;
    if (AudioController::Instance) AudioController::Instance->PlayPressButton();
    // The coins and the item change in the same frame, so the store commits them together.
    money->SpendMoney(price, Card::SINK);
    eng::Prefs::SetInt(key, 1);
    eng::Tally::Count("shop.purchase");
    eng::Tally::Count("shop.coins.spent", price);
    // Raised once ownership is saved, so a listener that reads the key finds the item owned. The
    // cast holds because each card class derives from ShopCardUI with itself as Card.
    ItemBought.Invoke(static_cast<Card&>(*this));
    Farewell();
}

// The card swells to 1.1 until 0.2 s, shrinks to nothing by 0.5 s and is then released.
// GONE_SECONDS has to cover the other two durations, here 0.2 + 0.3, or the shrink would be cut
// short.
template <class Card, class Item> void ShopCardUI<Card, Item>::Farewell() {
    eng::GameObject& card = GetGameObject();
    if (_particlesBuy) {
        eng::GameObject& burst = eng::World::Current().Instantiate(*_particlesBuy, &CanvasRoot(card));
        if (eng::UiRect* rect = burst.GetComponent<eng::UiRect>()) rect->anchoredPosition = CanvasPosition(card);
    }
    eng::Transform& t = card.GetTransform();
    eng::Tweens::Scale(t, SWELL_SCALE, SWELL_SECONDS);
    // The delayed calls hold this reference by value and ask it for the card again when they fire,
    // doing nothing on null. A plain pointer could not tell them that the card had gone in the
    // meantime.
    const ShelvedRef self(card);
    DelayTimer::RunWithDelay(
        [self] {
            if (eng::GameObject* c = self.Get()) eng::Tweens::Scale(c->GetTransform(), 0.0f, SHRINK_SECONDS);
        },
        SWELL_SECONDS);
    DelayTimer::RunWithDelay(
        [self] {
            if (eng::GameObject* c = self.Get()) CardShelf::Release(*c);
        },
        GONE_SECONDS);
}

// The member bodies are in this source file and the header declares both instantiations extern, so
// a new card type needs a line here as well or it will not link.
template class ShopCardUI<ShopItemUI, Hero>;
template class ShopCardUI<ShopToiletUI, Toilet>;
