/*
 * Fills and animates one description window for the chosen hero, and shows or hides the buttons
 * that lead to it. Start passes the current hero's index to SetHeroName, which keeps it in
 * heroIndex; OpenDesctiption later uses that index to pick the text and icon. Both opening methods
 * end in Open, which shares isWindowOpen with CloseDescription so that the growing tween starts
 * once per opening.
 */
#include "heroes/DescriptionController.h"

#include "common/LanguageController.h"
#include "heroes/Heroes.h"
#include "platform/core/GameObject.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Tally.h"
#include "platform/tweens/Tween.h"
#include "platform/ui/Widgets.h"

namespace {

void SetActive(const eng::Ref<eng::GameObject>& object, bool active) {
    if (eng::GameObject* o = object.Get()) o->SetActive(active);
}

// An index outside the list gives an empty string, so hero 10 with a ten-entry list shows blank
// text instead of reading past the end. The string is static because the function returns a
// reference, which must outlive the call.
const std::string& At(const std::vector<std::string>& list, int index) {
    static const std::string none;
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)] : none;
}

} // namespace

void DescriptionController::Start() {
    languageId = eng::Prefs::GetInt(_languageKey);
    SetActive(abilityDescriptionButton, false);
    SetActive(superAilityDescriptionButton, false);
    if (Heroes::Instance) SetHeroName(Heroes::Instance->CurrentHero().Index);
}

void DescriptionController::SetHeroName(int index) {
    // The window may still show the former hero's text, so it is closed whichever branch follows.
    CloseDescription();
    heroIndex = index;
    if (!HasAbility(index)) {
        SetActive(abilityDescriptionButton, false);
        SetActive(superAilityDescriptionButton, false);
        return;
    }
    SetActive(abilityDescriptionButton, true);
    SetActive(superAilityDescriptionButton, index == SUPER_ABILITY_HERO);
    if (eng::Image* icon = buttonIcon.Get()) icon->sprite = At(abilitySprite, index);
}

// "Language" holds 1 for English and 0 for Russian. Before anything saved it, the texts follow
// the language the game is showing, rather than falling to Russian by the key's default.
bool DescriptionController::EnglishSaved() const {
    if (eng::Prefs::HasKey(_languageKey)) return eng::Prefs::GetInt(_languageKey) != 0;
    return !LanguageController::IsRussian();
}

void DescriptionController::OpenDesctiption() {
    languageId = eng::Prefs::GetInt(_languageKey);
    const bool english = EnglishSaved();
    Open(At(english ? englishDescriptionArray : russianDescriptionArray, heroIndex), At(abilitySprite, heroIndex));
}

void DescriptionController::OpenSuperAbilityDesctiption() {
    languageId = eng::Prefs::GetInt(_languageKey);
    const bool english = EnglishSaved();
    Open(english ? enSpeakeranTitanSuperAbilityDescription : ruSpeakeranTitanSuperAbilityDescription,
         speakeranTitanSuperAbilityIcon);
}

void DescriptionController::Open(const std::string& text, const std::string& icon) {
    eng::Tally::Count("heroes.description");
    if (eng::Label* label = descriptionText.Get()) label->text = text;
    if (eng::Image* image = descriptionIcon.Get()) image->sprite = icon;
    // A window already open has had its text and icon replaced above; returning here keeps it from
    // dropping to zero size and growing again.
    if (isWindowOpen) return;
    if (eng::GameObject* window = descriptionWindow.Get()) {
        window->SetActive(true);
        // The tween runs from the current scale to 1, so the window has to be at zero first to be
        // seen growing.
        window->GetTransform().SetLocalScale(glm::vec3(0));
        eng::Tweens::Scale(window->GetTransform(), 1.0f, TWEEN_SECONDS).SetEase(eng::Ease::OutBack);
    }
    isWindowOpen = true;
}

void DescriptionController::CloseDescription() {
    if (eng::GameObject* window = descriptionWindow.Get())
        eng::Tweens::Scale(window->GetTransform(), 0.0f, TWEEN_SECONDS).SetEase(eng::Ease::InBack);
    // The flag drops at once, while the shrinking still takes TWEEN_SECONDS. The window object is
    // scaled to zero here, not deactivated.
    isWindowOpen = false;
}
