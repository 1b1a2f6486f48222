#include "shop/InventoryItemUI.h"

#include "common/TextFormat.h"
#include "platform/ui/Widgets.h"
#include "common/AudioController.h"

void InventoryItemUI::Init(const ::Hero& hero) {
    _hero = &hero;
    _toilet = nullptr;
    if (eng::Image* icon = _icon.Get()) TextFormat::AssignIfChanged(icon->sprite, hero.InventoryIcon);
    ShowUnselected();
}

void InventoryItemUI::Init(const ::Toilet& toilet) {
    _toilet = &toilet;
    _hero = nullptr;
    if (eng::Image* icon = _icon.Get()) TextFormat::AssignIfChanged(icon->sprite, toilet.InventoryIcon);
    ShowUnselected();
}

// A card comes back from the shelf for another item as a fresh one would: unselected, and quietly
// (the mark of its last showing would otherwise stay on a second card).
void InventoryItemUI::ShowUnselected() {
    _selected = false;
    if (eng::Image* background = _backgroundImage.Get()) TextFormat::AssignIfChanged(background->sprite, _spriteUnselected);
}

void InventoryItemUI::OnSelect() {
    if (_hero)
        Select.Invoke(*_hero);
    else if (_toilet)
        SelectToilet.Invoke(*_toilet);
}

void InventoryItemUI::Selected(bool selected) {
    if (AudioController::Instance) AudioController::Instance->PlayPressButton();
    _selected = selected;
    if (eng::Image* background = _backgroundImage.Get()) TextFormat::AssignIfChanged(background->sprite, selected ? _spriteSelected : _spriteUnselected);
}
