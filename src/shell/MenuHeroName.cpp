/*
 * Gives the label the current hero's names on enable, calling Set only when one of them differs.
 */
#include "shell/MenuHeroName.h"

#include "heroes/Heroes.h"
#include "shell/LocalizedName.h"

void MenuHeroName::OnEnable() {
    LocalizedName* name = _name.Get();
    if (!name || !Heroes::Instance) return;
    const Hero& hero = Heroes::Instance->CurrentHero();
    if (name->Name != hero.Name || name->RussianName != hero.RussianName) name->Set(hero.Name, hero.RussianName);
}

