#pragma once
#include <glm/glm.hpp>

namespace eng {

// World-wide look the frontend reads each frame; the game writes it (road bend, sky, fog).
class RenderSettings {
public:
    glm::vec3 skyColor{0.55f, 0.78f, 0.95f};
    // The sky material's "_Tint", multiplying the sky's colour; white leaves it as it is.
    glm::vec4 skyTint{1};
    glm::vec3 fogColor{0.70f, 0.85f, 0.97f};
    float fogStart = 40.0f;
    float fogEnd = 160.0f;
    glm::vec3 lightDirection{0.5f, -1.0f, 0.25f}; // travels down and ahead, so faces turned to the camera are lit
    glm::vec3 ambient{0.45f, 0.45f, 0.5f};
    // The height of the ground the planar shadows fall on (the road's surface in a run).
    float shadowPlaneY = 0.0f;
    // Curved-world bend: the horizontal bend shifts far geometry sideways, the vertical one drops it.
    float horizontalBendSize = 0.0f;
    float verticalBendSize = 0.0f;
    float bendPivotDistance = 10.0f;
    // Screen glitches (0 = off).
    float analogScanLineJitter = 0, analogVerticalJump = 0, analogHorizontalShake = 0, analogColorDrift = 0;
    float digitalIntensity = 0;
    // The camera pose the frontend last drew with, written back by it after each frame, so that
    // taps on 3D objects are cast through what the player saw. Headless it stays unset.
    struct DrawnView {
        bool valid = false;
        glm::vec3 eye{0};
        glm::vec3 target{0, 0, 1};
        float fieldOfView = 60;
    };
    DrawnView drawnView;
};

} // namespace eng
