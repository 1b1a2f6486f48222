/*
 * Redraws one upgrade row from the saved level, the config's tables and the wallet, and carries
 * out a purchase. The level is not cached here: Level() asks the config each time, so Upgrade
 * saves the new level first and UpdateLevel then paints it. Enabling and disabling the row add and
 * remove its handlers on the locale and wallet events, and both events lead to UpdateLevel.
 */
#include "boosters/BoosterUpgrade.h"

#include <algorithm>

#include "boosters/BoosterConfig.h"
#include "common/AudioController.h"
#include "platform/core/GameObject.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Localization.h"
#include "platform/services/Tally.h"
#include "platform/ui/Widgets.h"
#include "run/Money.h"

namespace {

// _levelKey returns a reference, so the case without a booster needs a string that outlives the
// call.
const std::string NO_KEY;

// An entry of a table that may be shorter than its level says; 0 past its end.
int Entry(const std::vector<int>& table, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < table.size() ? table[static_cast<std::size_t>(i)] : 0;
}

} // namespace

const std::string& BoosterUpgrade::_levelKey() const { return _booster ? _booster->LevelKey() : NO_KEY; }

int BoosterUpgrade::Level() const { return _booster ? _booster->GetCurrentLevel() : 0; }

int BoosterUpgrade::CurrentPrice() const { return _booster ? Entry(_booster->Price, Level()) : 0; }

// This is the duration the next purchase would give, hence the + 1: at level 2 it reads
// Duration[3]. At the top that index lies past the table and Entry gives 0, but UpdateLevel
// returns before showing it.
int BoosterUpgrade::CurrentDuration() const { return _booster ? Entry(_booster->Duration, Level() + 1) : 0; }

void BoosterUpgrade::Start() { UpdateLevel(); }

// The row also redraws when the language changes (its texts) and when the wallet does (another
// row's purchase can make this one unaffordable), and whenever it shows again: the wallet may have
// changed while the panel was closed.
void BoosterUpgrade::OnEnable() {
    Subscribe(true);
    UpdateLevel();
}

void BoosterUpgrade::OnDisable() { Subscribe(false); }

void BoosterUpgrade::Subscribe(bool on) {
    // A repeated call with the same state does nothing, so the handlers are not added twice.
    if (on == _subscribed) return;
    _subscribed = on;
    if (on) {
        _localization = eng::Localization::Current();
        if (_localization) _localization->SelectedLocaleChanged.Add(this, &BoosterUpgrade::UpdateLevel);
        if (Money::Instance) Money::Instance->MoneyChanged.Add(this, &BoosterUpgrade::UpdateLevel);
        return;
    }
    // The remembered pointer is only compared until it proves to be the current service; one
    // replaced since then may no longer exist and must not be dereferenced.
    if (_localization && _localization == eng::Localization::Current())
        _localization->SelectedLocaleChanged.Remove(this, &BoosterUpgrade::UpdateLevel);
    _localization = nullptr;
    if (Money::Instance) Money::Instance->MoneyChanged.Remove(this, &BoosterUpgrade::UpdateLevel);
}

glm::vec4 BoosterUpgrade::ColourOf(const std::vector<glm::vec4>& colours, std::size_t i) const {
    // A colour list that is too short gives opaque white instead of reading past its end.
    return i < colours.size() ? colours[i] : glm::vec4(1);
}

void BoosterUpgrade::UpdateLevel() {
    if (!_booster) return;
    const int level = Level();
    const int top = _booster->MaxLevel;
    for (std::size_t i = 0; i < _levelsImage.size(); ++i) {
        eng::Image* pip = _levelsImage[i].Get();
        if (!pip) continue;
        const int at = static_cast<int>(i);
        // At level 2, pips 0 and 1 are painted as bought and pips from 3 on as beyond. Pip 2 is
        // left for the code below the top-level branch, which paints it as the next one.
        if (at < level) pip->color = ColourOf(_colorLevel, 1);
        if (at > level) pip->color = ColourOf(_colorLevel, 2);
    }
    eng::Label* price = _priceButton.Get();
    eng::Label* duration = _durationText.Get();
    eng::Image* buy = _buyButton.Get();
    if (eng::GameObject* coin = _priceCoin.Get()) coin->SetActive(level < top);
    if (buy)
        if (eng::Button* press = buy->GetGameObject().GetComponent<eng::Button>()) press->interactable = level < top;
    if (eng::Label* reached = _topDurationText.Get()) {
        reached->GetGameObject().SetActive(level >= top);
        if (level >= top) reached->text = SecondsText(Entry(_booster->Duration, top));
    }
    if (level >= top) {
        if (duration) duration->GetGameObject().SetActive(false);
        if (price) price->SetLocalizationKey("boosters.max_level");
        if (buy) buy->color = ColourOf(_colorButtonBuy, 1);
        return;
    }
    eng::Image* next = static_cast<std::size_t>(level) < _levelsImage.size() ? _levelsImage[static_cast<std::size_t>(level)].Get() : nullptr;
    if (next) next->color = ColourOf(_colorLevel, 0);
    if (duration) {
        _durationBuffer = SecondsText(CurrentDuration());
        duration->text = _durationBuffer;
        duration->GetGameObject().SetActive(true);
        if (next) {
            // The label moves onto the next pip, so its offsets are zeroed to centre it there
            // after each purchase.
            duration->GetTransform().SetParent(&next->GetTransform(), false);
            if (auto* rect = duration->GetGameObject().GetComponent<eng::UiRect>()) rect->anchoredPosition = glm::vec2(0);
            duration->GetTransform().SetLocalPosition(glm::vec3(0));
        }
    }
    if (buy) buy->color = ColourOf(_colorButtonBuy, Money::Instance && Money::Instance->CanSpendMoney(CurrentPrice()) ? 1 : 0);
    if (price) {
        price->SetLocalizationKey("");
        price->text = std::to_string(CurrentPrice());
    }
}

std::string BoosterUpgrade::SecondsText(int seconds) const {
    eng::Localization* loc = eng::Localization::Current();
    return std::to_string(seconds) + (loc && loc->IsInitialized() ? loc->Get("boosters.seconds") : "s");
}

void BoosterUpgrade::Upgrade() {
    // Tested here as well as on the button, because interactable only governs presses and this
    // method is public.
    if (!_booster || Level() >= _booster->MaxLevel) return;
    const int cost = CurrentPrice();
    if (!Money::Instance || !Money::Instance->CanSpendMoney(cost)) return;
    const int level = Level();
    Money::Instance->SpendMoney(cost, CoinSink::BoosterLevels);
    eng::Prefs::SetInt(_levelKey(), level + 1);
    eng::Tally::Count("boosters.upgrade");
    if (AudioController::Instance) AudioController::Instance->PlayPressButton();
    // Drawn again after the save, since a redraw set off by the wallet change above would still
    // read the old level.
    UpdateLevel();
}
