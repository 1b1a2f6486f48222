/*
 * Shows the current hero's progress and sells the next level. SetHero loads level and xp into the
 * panel, UpdateUI works out the price and target from them, and BuyUpgrade checks against those
 * results, stores the new progress and refreshes. UpdateUI must therefore run after each change of
 * level or xp.
 */
#include "heroes/UpgradeController.h"

#include "heroes/HeroProgress.h"
#include "heroes/Heroes.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/services/Localization.h"
#include "platform/ui/Widgets.h"
#include "run/Money.h"

namespace {

void Show(const eng::Ref<eng::Label>& label, std::string text) {
    if (eng::Label* l = label.Get()) l->text = std::move(text);
}

// " level" after the number, in the language the game speaks.
std::string LevelSuffix() {
    eng::Localization* localization = eng::Localization::Current();
    if (localization && localization->HasKey("heroes_level_suffix")) return localization->Get("heroes_level_suffix");
    return " level";
}

} // namespace

void UpgradeController::Start() { SetHero(); }

void UpgradeController::SetHero() {
    currentHero = Heroes::Instance ? &Heroes::Instance->CurrentHero() : nullptr;
    // Without a hero the labels keep their text and BuyUpgrade does nothing.
    if (!currentHero) return;
    Show(heroName, DisplayName(*currentHero));
    level = HeroProgress::Level(*currentHero);
    xp = HeroProgress::Experience(*currentHero);
    UpdateUI();
}

void UpgradeController::UpdateUI() {
    price = HeroProgress::UpgradePrice(level);
    Show(priceText, std::to_string(price));
    xpTarget = currentHero ? HeroProgress::ExperienceTarget(*currentHero, level) : 0;
    if (eng::Slider* s = slider.Get()) {
        s->maxValue = static_cast<float>(xpTarget);
        // The range is set before the value, and the slider is moved without notifying its
        // listeners.
        s->SetValueWithoutNotify(static_cast<float>(xp));
    }
    Show(levelText, std::to_string(level) + LevelSuffix());
    Show(xpText, std::to_string(xp) + " / " + std::to_string(xpTarget));
}

void UpgradeController::BuyUpgrade() {
    if (!currentHero || !Money::Instance) return;
    // Coins, experience and the level cap are all checked before anything is taken, so a refused
    // purchase changes nothing.
    if (!Money::Instance->CanSpendMoney(price) || xp < xpTarget || level >= HeroProgress::MAX_LEVEL) return;
    Money::Instance->SpendMoney(price);
    ++level;
    // Surplus experience carries over: 130 against a target of 100 leaves 30 for the next level.
    xp -= xpTarget;
    HeroProgress::Store(*currentHero, level, xp);
    UpdateUI();
    // The effect is a UI one, so it is drawn where the panel is: as the panel's child, unturned.
    if (_buyEffect) eng::Instantiate(*_buyEffect, &GetTransform());
}
