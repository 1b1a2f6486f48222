/*
 * Opens the popup through PopUp and fills in the hero's display name and inventory icon; closing
 * hands the object to PopUp::CloseAndDestroy and plays the button sound.
 */
#include "heroes/HeroPopUp.h"

#include "common/AudioController.h"
#include "common/PopUp.h"
#include "heroes/Heroes.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Widgets.h"

void HeroPopUp::Init(const Hero& hero) {
    PopUp::Open(GetGameObject());
    if (eng::Label* label = _textName.Get()) label->text = DisplayName(hero);
    if (eng::Image* image = _image.Get()) image->sprite = hero.InventoryIcon;
}

void HeroPopUp::Close() {
    PopUp::CloseAndDestroy(GetGameObject());
    if (AudioController::Instance) AudioController::Instance->PlayPressButton();
}
