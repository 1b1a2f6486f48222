#include "shop/Inventory.h"

#include "common/LanguageController.h"
#include "common/TextFormat.h"
#include "heroes/Heroes.h"
#include "platform/ui/Widgets.h"

void Inventory::UpdateInventory() {
    ++_updates;
    eng::Label* label = _currentHeroText.Get();
    if (!label || !Heroes::Instance) return;
    const Hero& hero = Heroes::Instance->CurrentHero();
    TextFormat::AssignIfChanged(label->text, LanguageController::DisplayName(hero.Name, hero.RussianName));
}

// The choice is saved the moment a card is picked, so closing has nothing left to keep yet.
void Inventory::OnCloseInventory() {}
