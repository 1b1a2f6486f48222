/*
 * Fills one reward card with either coins or a hero's progress, then triggers its appearance. The
 * same card can serve both in turn, so each Init sets the visibility of the parts the other one
 * changes. Unset widget references are skipped, and NextReward passes the request on to
 * OpenCaseHandler.
 */
#include "cases/CaseCard.h"

#include "cases/CaseText.h"
#include "cases/OpenCaseHandler.h"
#include "common/TextFormat.h"
#include "heroes/Hero.h"
#include "heroes/HeroProgress.h"
#include "heroes/Heroes.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Widgets.h"

namespace {

void Write(const eng::Ref<eng::Label>& label, std::string_view text) {
    if (eng::Label* l = label.Get()) l->text = std::string(text);
}

void SetActive(eng::Component* c, bool active) {
    // Switches the widget's whole game object, not just the component.
    if (c) c->GetGameObject().SetActive(active);
}

} // namespace

void CaseCard::Init(int count) {
    SetActive(_level.Get(), false);
    SetActive(_slider.Get(), false);
    SetActive(_countSlider.Get(), false);
    if (eng::Image* icon = _icon.Get()) icon->sprite = _coinSprites.empty() ? "" : _coinSprites[0];
    Write(_name, CaseText::Chips());
    Write(_rarity, CaseText::Currency());
    if (eng::Image* q = _questionImage.Get()) q->color = _colorRarity[0];
    if (eng::Label* r = _rarity.Get()) r->color = _colorRarity[0];
    Write(_count, "x" + std::to_string(count));
    SetActive(_readyForUpgrade.Get(), false);
    Show();
}

void CaseCard::Init(const Hero& hero, int count) {
    SetActive(_name.Get(), true);
    SetActive(_level.Get(), true);
    SetActive(_slider.Get(), true);
    SetActive(_countSlider.Get(), true);
    Write(_name, DisplayName(hero));
    const int level = HeroProgress::Level(hero);
    // CaseHandler::LoadDataCase stores the gained experience before handing the reward on, so for
    // such a reward this value already includes `count`; adding it here would count it twice.
    const int xp = HeroProgress::Experience(hero);
    const int target = HeroProgress::ExperienceTarget(hero, level);
    if (eng::Image* icon = _icon.Get()) icon->sprite = hero.ShopIcon;
    Write(_rarity, RarityName(hero.ItemRarity));
    const int rarity = static_cast<int>(hero.ItemRarity);
    // _colorRarity has four entries; a rarity outside them leaves the card's current colours
    // alone.
    if (rarity >= 0 && rarity <= 3) {
        if (eng::Image* q = _questionImage.Get()) q->color = _colorRarity[static_cast<std::size_t>(rarity)];
        if (eng::Label* r = _rarity.Get()) r->color = _colorRarity[static_cast<std::size_t>(rarity)];
    }
    Write(_level, HeroProgress::LevelText(level));
    Write(_count, "x" + std::to_string(count));
    if (eng::Slider* slider = _slider.Get()) {
        // The range is set before the value, so the value is never placed against the previous
        // hero's limits. Setting it without notifying keeps this refresh from looking like a
        // change by the player.
        slider->minValue = 0;
        slider->maxValue = static_cast<float>(target);
        slider->SetValueWithoutNotify(static_cast<float>(xp));
    }
    Write(_countSlider, TextFormat::Fraction(xp, target));
    // Reaching the target exactly is enough: 50 of 50 shows the upgrade mark, 49 hides it.
    SetActive(_readyForUpgrade.Get(), target <= xp);
    Show();
}

void CaseCard::Show() {
    if (eng::Animator* animator = _animator.Get()) animator->SetTrigger("Show");
}

void CaseCard::NextReward() {
    if (OpenCaseHandler::Instance) OpenCaseHandler::Instance->NextReward();
}
