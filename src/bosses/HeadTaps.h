#pragma once
#include <glm/glm.hpp>

#include "platform/core/Component.h"

// Takes the player's taps on the spawner's heads: a press on the game (not on a widget) casts a
// ray from the camera through the finger and hands the tap to the head it meets first. Taps
// while the game stands still (paused, the revive offer) or behind the scene transition go to
// nothing.
class HeadTaps : public eng::Component {
public:
    static constexpr int HEAD_LAYER = 6;

    // One tap at a screen point (pixels, y up); true when a head took it.
    static bool TapAt(glm::vec2 pixel);
    static bool TapsAllowed();

    void Update() override;
};
