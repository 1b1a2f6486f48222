#pragma once
#include "platform/core/Component.h"

// A burst of bits flying out from a UI point and fading (a purchase's): each child flies out along
// its own direction and shrinks away; the object's Lifetime removes it afterwards.
class UiBurst : public eng::Component {
public:
    static constexpr float SECONDS = 0.5f;
    float distance = 220;
    void Start() override;
};
