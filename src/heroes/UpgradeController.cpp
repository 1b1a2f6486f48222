#include "heroes/UpgradeController.h"

#include "common/TextFormat.h"
#include "heroes/HeroProgress.h"
#include "heroes/Heroes.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/services/Tally.h"
#include "platform/ui/UiFrame.h"
#include "platform/ui/Widgets.h"
#include "run/Money.h"

namespace {

void Show(const eng::Ref<eng::Label>& label, std::string text) {
    if (eng::Label* l = label.Get()) l->text = std::move(text);
}

} // namespace

void UpgradeController::Start() { SetHero(); }

// The wallet may change while the screen is up (a reward) or closed.
void UpgradeController::OnEnable() {
    if (!_subscribed && Money::Instance) {
        Money::Instance->MoneyChanged.Add(this, &UpgradeController::ColourBuyButton);
        _subscribed = true;
    }
    ColourBuyButton();
}

void UpgradeController::OnDisable() {
    if (_subscribed && Money::Instance) Money::Instance->MoneyChanged.Remove(this, &UpgradeController::ColourBuyButton);
    _subscribed = false;
}

bool UpgradeController::CanBuy() const {
    return currentHero && Money::Instance && Money::Instance->CanSpendMoney(price) && xp >= xpTarget && level < HeroProgress::MAX_LEVEL;
}

void UpgradeController::ColourBuyButton() {
    eng::Image* image = buyButton.Get();
    if (!image) return;
    const std::size_t i = CanBuy() ? 1 : 0;
    if (i < _colorButtonBuy.size()) image->color = _colorButtonBuy[i];
}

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
        s->SetValueWithoutNotify(static_cast<float>(xp));
    }
    Show(levelText, HeroProgress::LevelText(level));
    Show(xpText, TextFormat::FractionSpaced(xp, xpTarget));
    ColourBuyButton();
}

void UpgradeController::BuyUpgrade() {
    if (!currentHero || !Money::Instance) return;
    if (!CanBuy()) return;
    Money::Instance->SpendMoney(price, CoinSink::HeroLevels);
    ++level;
    xp -= xpTarget;
    HeroProgress::Store(*currentHero, level, xp);
    eng::Tally::Count("heroes.levelup");
    UpdateUI();
    SpawnBuyEffect();
}

// At the panel's position with no rotation, and not as its child, so it neither takes the panel's
// turn nor goes with it: a UI effect, it goes on the panel's canvas, over the panel's middle.
void UpgradeController::SpawnBuyEffect() {
    if (!_buyEffect) return;
    eng::Transform* canvas = &GetTransform();
    while (canvas->Parent()) canvas = canvas->Parent();
    eng::GameObject& effect = eng::Instantiate(*_buyEffect, canvas);
    effect.GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    // A UI object's place is its rect: the panel's middle, in the canvas's units.
    if (eng::UiRect* rect = effect.GetComponent<eng::UiRect>()) {
        rect->anchorMin = rect->anchorMax = glm::vec2(0.5f);
        rect->anchoredPosition = eng::UiFrame::Of(GetGameObject()).CanvasRect().Center() -
                                 eng::UiFrame::Of(canvas->GetGameObject()).CanvasRect().Center();
    } else {
        effect.GetTransform().SetPosition(GetTransform().Position());
    }
}
