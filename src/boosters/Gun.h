#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

class SpawnProjectilesScript;

// The blaster's trigger volume ahead of the hero: while the blaster is on, every barrier that
// enters it draws a homing shot.
class Gun : public eng::Component {
public:
    eng::Ref<SpawnProjectilesScript> _spawnProjectilesScript;

    void OnTriggerEnter(eng::Collider& other) override;
};
