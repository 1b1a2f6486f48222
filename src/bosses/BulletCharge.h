#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

class SummonBullet;

// Holds a spawner's head still where it appeared until its template lets it go.
class bulletcharge : public eng::Component {
public:
    static constexpr float RELEASE_SPEED = 3;

    eng::Ref<SummonBullet> bullet;
    // How long the head charges before it flies; the head template's own timing.
    float chargeSeconds = 0.35f;

    void Go();

    void OnEnable() override;
    void OnDisable() override;
};
