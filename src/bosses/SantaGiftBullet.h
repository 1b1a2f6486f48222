#pragma once
#include "platform/core/Component.h"

// A projectile with several looks as its children: each time it appears it shows one of them.
class SantaGiftBullet : public eng::Component {
public:
    void OnEnable() override;
    int ShownLook() const { return _shown; }

private:
    int _shown = -1;
};
