/*
 * Forwards to the inventory, which places the hero's model and holds it; without one, Model
 * returns null.
 */
#include "shell/MenuHeroStage.h"

#include "platform/core/GameObject.h"
#include "shop/Inventory.h"

void MenuHeroStage::Show() {
    if (Inventory* i = inventory.Get()) i->PlaceCurrentHero();
}

eng::GameObject* MenuHeroStage::Model() const {
    const Inventory* i = inventory.Get();
    return i ? i->_currentHero.Get() : nullptr;
}
