/*
 * Switches the weapon object whenever the booster controller raises GunActive, listening from
 * enable, or from Start if the controller came later, until disable.
 */
#include "heroes/HideWeaponHero.h"

#include "boosters/Boost.h"
#include "platform/core/GameObject.h"

void HideWeaponHero::OnEnable() { Subscribe(); }

// The body may wake before the booster controller of its scene does.
void HideWeaponHero::Start() { Subscribe(); }

void HideWeaponHero::Subscribe() {
    // OnEnable and Start both come here; the first test prevents a double subscription.
    if (_boost || !Boost::Instance) return;
    Boost::Instance->GunActive.Add(this, &HideWeaponHero::OnGunActive);
    _boost = Boost::Instance;
}

void HideWeaponHero::OnDisable() {
    if (Boost* boost = _boost.Get()) boost->GunActive.Remove(this, &HideWeaponHero::OnGunActive);
    // Cleared so that the next OnEnable can subscribe again.
    _boost = {};
}

void HideWeaponHero::OnGunActive(bool active) {
    if (eng::GameObject* weapon = _weapon.Get()) weapon->SetActive(active);
}
