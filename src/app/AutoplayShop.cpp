#include "app/AutoplayShop.h"

#include <algorithm>
#include <type_traits>

#include "app/Autoplay.h"
#include "content/data/Data.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/services/KeyValueStore.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/Widgets.h"
#include "boosters/BoosterConfig.h"
#include "boosters/BoosterUpgrade.h"
#include "common/SavedKey.h"
#include "heroes/HeroProgress.h"
#include "heroes/Heroes.h"
#include "heroes/SavedValues.h"
#include "run/Money.h"
#include "shop/AccessoriesManager.h"
#include "shop/AccessoryItem.h"
#include "shop/Inventory.h"
#include "shop/InventoryItemUI.h"
#include "shop/PromocodeHandler.h"
#include "shop/ShopItemUI.h"

namespace app {

namespace {

constexpr int LOOK = 24;   // a pop-up opens in 0.2 s, then a moment to look
constexpr int FAREWELL = 40; // a bought card goes in half a second
constexpr int VIDEO_FRAMES = 60 * 12;
// The shop's grid is dragged at most this far at a time (canvas units), this many times a card.
constexpr float DRAG_STRIDE = 800;
constexpr int BEST_DRAGS = 12;

// A button or a text field that a finger can press now.
bool OnScreen(eng::World& world, const char* name) {
    const eng::GameObject* o = world.Find(name);
    if (!o) return false;
    if (const eng::InputField* field = o->GetComponent<eng::InputField>()) return field->interactable;
    const eng::Button* button = o->GetComponent<eng::Button>();
    return button && button->interactable;
}

bool TapObject(eng::World& world, Autoplay& bot, const eng::GameObject& o) {
    const eng::UiRect* rect = o.GetComponent<eng::UiRect>();
    if (!rect) return false;
    bot.TapAt(world, world.Ui().CanvasToScreen(rect->CanvasRect().Center()));
    return true;
}

// The cheapest card on show that the wallet pays, if its button lies inside the grid's view.
template <class Card> const eng::GameObject* AffordableCard(eng::World& world) {
    const eng::GameObject* grid = world.Find("ShopGrid");
    const Money* money = Money::Instance;
    if (!grid || !money) return nullptr;
    const eng::Rect view = grid->GetComponent<eng::UiRect>()->CanvasRect();
    for (eng::Transform* t : grid->GetTransform().Children()) {
        const Card* card = t->GetGameObject().ActiveSelf() ? t->GetGameObject().GetComponent<Card>() : nullptr;
        if (!card || card->Bought() || !card->_item || card->_item->FinalPrice() > money->Coins()) continue;
        const eng::Button* buy = card->_priceButton.Get();
        if (!buy || !view.Contains(buy->GetGameObject().GetComponent<eng::UiRect>()->CanvasRect().Center())) return nullptr;
        return &buy->GetGameObject();
    }
    return nullptr;
}

// Types into the focused field as a keyboard does.
bool Type(eng::World& world, const std::string& text) {
    eng::InputField* field = world.Ui().FocusedField();
    if (!field) return false;
    field->AppendText(text);
    return true;
}

// The dearest hero card on show that is not bought yet.
const eng::GameObject* DearestCard(eng::World& world) {
    const eng::GameObject* grid = world.Find("ShopGrid");
    const ShopItemUI* best = nullptr;
    if (!grid) return nullptr;
    for (eng::Transform* t : grid->GetTransform().Children()) {
        const ShopItemUI* card = t->GetGameObject().ActiveSelf() ? t->GetGameObject().GetComponent<ShopItemUI>() : nullptr;
        if (card && !card->Bought() && card->_item && (!best || card->_item->FinalPrice() > best->_item->FinalPrice())) best = card;
    }
    return best ? &best->GetGameObject() : nullptr;
}

} // namespace

// An owned hero whose experience has reached its next level and whose level the wallet pays,
// first in catalogue order; empty when there is none.
std::string HeroReadyToLevel() {
    const Money* money = Money::Instance;
    if (!Heroes::Instance || !money) return {};
    for (const Hero& hero : Heroes::Instance->HeroesList()) {
        if (!SavedValues::ReadOwned(SavedKey(ShopItemUI::OWNED_KEY, hero.Name))) continue;
        const int level = std::max(1, eng::Prefs::GetInt(HeroProgress::LevelKey(hero), 1));
        if (level < HeroProgress::MAX_LEVEL && HeroProgress::Experience(hero) >= HeroProgress::ExperienceTarget(hero, level) &&
            money->CanSpendMoney(HeroProgress::UpgradePrice(level)))
            return hero.Name;
    }
    return {};
}

bool EveryShopHeroOwned() {
    if (!Heroes::Instance) return false;
    for (const Hero& hero : Heroes::Instance->HeroesList())
        if (hero.ShopItemUI && !SavedValues::ReadOwned(SavedKey(ShopItemUI::OWNED_KEY, hero.Name))) return false;
    return true;
}

void ShopTrip::Restart() {
    _started = false;
    _saving = false;
    _steps.clear();
    _wait = 0;
}

void ShopTrip::Then(Act act, int waitFrames, int tries) { _steps.insert(_steps.begin(), {std::move(act), waitFrames, tries}); }

// Buys the cheapest card of the tab the wallet pays, then comes back for the next one once the
// bought card's farewell is over; done when none is left.
template <class Card> bool ShopTrip::BuyCheapest(eng::World& world, Autoplay& bot) {
    const eng::GameObject* buy = AffordableCard<Card>(world);
    if (!buy) return false;
    if (const Card* card = buy->GetComponentInParent<Card>()) (std::is_same_v<Card, ShopItemUI> ? _newestHero : _newestToilet) = card->_item->Name;
    TapObject(world, bot, *buy);
    _steps.push_back({[this](eng::World& w, Autoplay& b) { return BuyCheapest<Card>(w, b); }, FAREWELL, 1});
    return true;
}

bool ShopTrip::BuyBest(eng::World& world, Autoplay& bot, int drags) {
    const eng::GameObject* card = DearestCard(world);
    const ShopItemUI* item = card ? card->GetComponent<ShopItemUI>() : nullptr;
    const Money* money = Money::Instance;
    if (!item || !money) return false;
    _saving = item->_item->FinalPrice() > money->Coins();
    const eng::Button* buy = item->_priceButton.Get();
    const eng::GameObject* grid = world.Find("ShopGrid");
    if (_saving || !buy || !grid) return false;
    const eng::Rect view = grid->GetComponent<eng::UiRect>()->CanvasRect();
    const glm::vec2 at = buy->GetGameObject().GetComponent<eng::UiRect>()->CanvasRect().Center();
    _newestHero = item->_item->Name;
    if (view.Contains(at)) {
        TapObject(world, bot, buy->GetGameObject());
        _steps.push_back({[this](eng::World& w, Autoplay& b) { return BuyBest(w, b, BEST_DRAGS); }, FAREWELL, 1});
        return true;
    }
    if (drags <= 0) return false;
    // A card below the view: the grid is dragged up, as a finger does, and the card looked for again.
    const glm::vec2 from = world.Ui().CanvasToScreen(view.Center());
    const float stride = std::min(DRAG_STRIDE, std::max(at.y < view.min.y ? view.min.y - at.y : at.y - view.max.y, 0.0f) + 200);
    const glm::vec2 to = world.Ui().CanvasToScreen(view.Center() + glm::vec2(0, at.y < view.min.y ? stride : -stride));
    _steps.push_back({[this, drags](eng::World& w, Autoplay& b) { return BuyBest(w, b, drags - 1); }, LOOK, 1});
    _steps.push_back({[to](eng::World& w, Autoplay&) { return w.GetInput().QueuePointerUp(to), true; }, 2, 1});
    _steps.push_back({[to](eng::World& w, Autoplay&) { return w.GetInput().QueuePointerMove(to), true; }, 1, 1});
    world.GetInput().QueuePointerDown(from);
    return true;
}

// The cheapest booster level the wallet pays, then the next once the press has been taken.
bool ShopTrip::BuyBoosterLevel(eng::World& world, Autoplay& bot) {
    const eng::GameObject* rows = world.Find("BoosterRows");
    const Money* money = Money::Instance;
    if (!rows || !money || _saving) return false;
    const BoosterUpgrade* cheapest = nullptr;
    for (eng::Transform* t : rows->GetTransform().Children()) {
        const BoosterUpgrade* row = t->GetGameObject().GetComponent<BoosterUpgrade>();
        if (!row || !row->_booster || row->Level() >= row->_booster->MaxLevel || row->CurrentPrice() > money->Coins()) continue;
        if (!cheapest || row->CurrentPrice() < cheapest->CurrentPrice()) cheapest = row;
    }
    const eng::Image* buy = cheapest ? cheapest->_buyButton.Get() : nullptr;
    if (!buy) return false;
    TapObject(world, bot, buy->GetGameObject());
    _steps.push_back({[this](eng::World& w, Autoplay& b) { return BuyBoosterLevel(w, b); }, LOOK, 1});
    return true;
}

bool BuysLevels(const Autoplay& bot) {
    const BuyPolicy policy = bot.GetOptions().buy;
    return policy == BuyPolicy::Cheapest || (policy == BuyPolicy::SaveForBest && EveryShopHeroOwned());
}

bool ShopTrip::Spends(const Autoplay& bot) const {
    const BuyPolicy policy = bot.GetOptions().buy;
    return policy == BuyPolicy::Cheapest || (policy == BuyPolicy::SaveForBest && !_saving);
}

bool ShopTrip::Step(eng::World& world, Autoplay& bot) {
    if (!_started) {
        _started = true;
        ++_visits;
        Plan();
        _wait = LOOK;
    }
    if (_wait > 0) {
        --_wait;
        return true;
    }
    if (_steps.empty()) return false;
    Planned next = std::move(_steps.back());
    _steps.pop_back();
    if (next.act(world, bot)) {
        _wait = next.waitFrames;
    } else if (--next.tries > 0) {
        _steps.push_back(std::move(next));
        _wait = 10;
    }
    return true;
}

// Presses the inventory card of `name`; one further along the row is first brought into view by
// dragging the row, as a finger does.
bool ShopTrip::Choose(eng::World& world, Autoplay& bot, const std::string& name, int drags) {
    const eng::GameObject* row = world.Find("InventoryCards");
    if (name.empty() || !row) return false;
    const eng::Rect view = row->GetComponent<eng::UiRect>()->CanvasRect();
    for (eng::Transform* t : row->GetTransform().Children()) {
        const InventoryItemUI* card = t->GetGameObject().ActiveSelf() ? t->GetGameObject().GetComponent<InventoryItemUI>() : nullptr;
        const std::string* cardName = card ? (card->Hero() ? &card->Hero()->Name : card->Toilet() ? &card->Toilet()->Name : nullptr) : nullptr;
        if (!cardName || *cardName != name || card->IsSelected()) continue;
        const glm::vec2 at = card->GetGameObject().GetComponent<eng::UiRect>()->CanvasRect().Center();
        if (view.Contains(at)) return TapObject(world, bot, card->GetGameObject());
        if (drags <= 0) return false;
        const glm::vec2 from = world.Ui().CanvasToScreen(view.Center());
        const glm::vec2 to = world.Ui().CanvasToScreen(view.Center() - glm::vec2(at.x > view.max.x ? 400 : -400, 0));
        // Next: down, a move, up, then the card is looked for again.
        _steps.push_back({[this, name, drags](eng::World& w, Autoplay& b) { return Choose(w, b, name, drags - 1); }, LOOK, 1});
        _steps.push_back({[to](eng::World& w, Autoplay&) { return w.GetInput().QueuePointerUp(to), true; }, 2, 1});
        _steps.push_back({[to](eng::World& w, Autoplay&) { return w.GetInput().QueuePointerMove(to), true; }, 1, 1});
        world.GetInput().QueuePointerDown(from);
        return true;
    }
    return false;
}

void ShopTrip::Plan() {
    const auto tap = [](const char* name) {
        return [name](eng::World& world, Autoplay& bot) { return OnScreen(world, name) && bot.TapWidget(world, name); };
    };
    // Whatever greets a menu's load goes first.
    for (const char* greeting : {"NoticeOk", "NoInternetOk", "PromoLater", "DailyClaimButton", "PopUpClose", "HeroPopUpClose", "DailyClose"})
        Then(tap(greeting), LOOK);
    Then(tap("ShopButton"), LOOK);
    Then(tap("ShopHeroesTab"), LOOK);
    Then([this](eng::World& w, Autoplay& b) {
             switch (b.GetOptions().buy) {
             case BuyPolicy::Cheapest: return BuyCheapest<ShopItemUI>(w, b);
             case BuyPolicy::SaveForBest: return BuyBest(w, b, BEST_DRAGS);
             case BuyPolicy::Never: return false;
             }
             return false;
         },
         FAREWELL);
    Then(tap("ShopToiletsTab"), LOOK);
    Then([this](eng::World& w, Autoplay& b) { return Spends(b) && BuyCheapest<ShopToiletUI>(w, b); }, FAREWELL);
    Then(tap("ShopClose"), LOOK);
    Then([this, tap](eng::World& w, Autoplay& b) { return Spends(b) && tap("BoostersButton")(w, b); }, LOOK);
    Then([this](eng::World& w, Autoplay& b) { return Spends(b) && BuyBoosterLevel(w, b); }, LOOK);
    Then(tap("BoostersCloseButton"), LOOK);
    if (!_promoUsed) {
        _promoUsed = true;
        Then(tap("PromoButton"), LOOK);
        Then(tap("PromoField"), 2);
        Then([](eng::World& world, Autoplay&) {
                 const std::vector<Promocode>& codes = content::Data().shop.promocodes;
                 const auto coins = std::find_if(codes.begin(), codes.end(), [](const Promocode& c) { return c.GiveChips && !c.OpenAccessory; });
                 return coins != codes.end() && Type(world, coins->Key);
             },
             LOOK);
        Then(tap("PromoOk"), LOOK);
        Then(tap("PopUpClose"), LOOK);
        Then(tap("PromoClose"), LOOK);
    }
    Then(tap("InventoryButton"), LOOK);
    // The newest hero and toilet bought, if there are any; a hero ready for its next level goes
    // first when the policy buys levels, so the next visit to the hero screen buys it.
    const auto choose = [this](bool toilets) {
        return [this, toilets](eng::World& world, Autoplay& bot) {
            if (toilets) return Choose(world, bot, _newestToilet, 6);
            const std::string ready = BuysLevels(bot) ? HeroReadyToLevel() : std::string();
            return Choose(world, bot, ready.empty() ? _newestHero : ready, 6);
        };
    };
    Then(tap("InventoryToiletsTab"), LOOK);
    Then(choose(true), LOOK);
    Then(tap("InventoryHeroesTab"), LOOK);
    Then(choose(false), LOOK);
    // The hero's first accessory: put on when it is owned and off, unlocked with its code when not.
    Then([](eng::World& world, Autoplay& bot) {
             const eng::GameObject* holder = world.Find("AccessoryHolder1");
             const AccessoryHolder* h = holder ? holder->GetComponent<AccessoryHolder>() : nullptr;
             if (h && h->Selected && !h->Selected->ActiveSelf()) return bot.TapWidget(world, "AccessoryHolder1");
             return OnScreen(world, "AccessoryHolder1Locked") && bot.TapWidget(world, "AccessoryHolder1Locked");
         },
         LOOK);
    Then(tap("AccessoryCodeField"), 2);
    Then([](eng::World& world, Autoplay&) {
             const eng::GameObject* window = world.Find("AccessoryCodeWindow");
             const AccesoryPromocode* code = window ? window->GetComponent<AccesoryPromocode>() : nullptr;
             return code && code->item && Type(world, code->item->promo);
         },
         LOOK);
    Then(tap("AccessoryCodeOk"), LOOK);
    // The first time, the code's unlock pop-up.
    Then(tap("PopUpClose"), LOOK);
    Then(tap("InventoryClose"), LOOK);
    if (_visits % 3 == 1) {
        Then(tap("ChipsButton"), LOOK);
        Then(tap("ChipsWatch1"), LOOK);
        Then(tap("AdWindowWatch"), VIDEO_FRAMES / 2);
        // The video plays; the coins' pop-up comes after it.
        Then([](eng::World& world, Autoplay& bot) { return OnScreen(world, "PopUpClose") && bot.TapWidget(world, "PopUpClose"); }, LOOK,
             VIDEO_FRAMES / 10);
        Then(tap("ChipsClose"), LOOK);
    }
}

} // namespace app
