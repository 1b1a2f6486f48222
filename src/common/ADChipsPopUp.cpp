/*
 * Fills one reward pop-up in either of two layouts, coins or an accessory. Init and InitAccessory
 * each set all four optional parts on or off, so neither depends on how the prefab was saved, and
 * both open the object through PopUp. Close hands it back to PopUp to be destroyed.
 */
#include "common/ADChipsPopUp.h"

#include "common/AudioController.h"
#include "common/PopUp.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Widgets.h"

namespace {

// A component is switched through the object that carries it. The branch is chosen at compile
// time, so a type needs only the calls of its own branch.
template <class T> void Show(const eng::Ref<T>& ref, bool shown) {
    if (T* t = ref.Get()) {
        if constexpr (std::is_same_v<T, eng::GameObject>)
            t->SetActive(shown);
        else
            t->GetGameObject().SetActive(shown);
    }
}

} // namespace

void ADChipsPopUp::Init(const std::string& coins) {
    Show(chipsImage, true);
    Show(heroPanel, false);
    Show(ItemSprite, false);
    Show(heroSprite, false);
    PopUp::Open(GetGameObject());
    // The sign is added here, so callers pass the bare amount: "150" reads "+150".
    if (eng::Label* label = _text.Get()) label->text = "+" + coins;
}

void ADChipsPopUp::InitAccessory(const std::string& item, const std::string& heroicon, const std::string& heroName) {
    Show(chipsImage, false);
    Show(heroPanel, true);
    Show(ItemSprite, true);
    Show(heroSprite, true);
    if (eng::GameObject* panel = heroPanel.Get())
        if (eng::Label* name = panel->GetComponentInChildren<eng::Label>()) name->text = heroName;
    PopUp::Open(GetGameObject());
    if (eng::Image* image = ItemSprite.Get()) image->sprite = item;
    if (eng::Image* image = heroSprite.Get()) image->sprite = heroicon;
    // The words follow the language; the English ones stand until the tables are in.
    if (eng::Label* label = _text.Get()) {
        label->text = "Unlocked accessory";
        label->SetLocalizationKey(UNLOCKED_KEY);
    }
}

void ADChipsPopUp::Close() {
    PopUp::CloseAndDestroy(GetGameObject());
    if (AudioController::Instance) AudioController::Instance->PlayPressButton();
}
