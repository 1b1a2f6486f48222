#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace eng {
class GameObject;
}
class Boost;

// Shows the weapon in the run body's hand while the blaster booster is on.
class HideWeaponHero : public eng::Component {
public:
    eng::Ref<eng::GameObject> _weapon;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void OnGunActive(bool active);
    void Subscribe();
    eng::Ref<Boost> _boost; // the controller listened to
};
