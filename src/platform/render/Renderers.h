#pragma once
#include <string>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace eng {

class GameObject;

enum class Primitive : unsigned char { Box, Cylinder, Sphere, Plane, Capsule };

// A primitive shape drawn with the object's transform. `material` names a look the frontend
// knows ("default", "unlit", "glow", "seeThrough"); materials are swapped by assigning it.
class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(Primitive shape, glm::vec4 color) : shape(shape), color(color) {}
    Primitive shape = Primitive::Box;
    glm::vec4 color{1};
    std::string material = "default";
    bool castShadow = true;
};

// Shake control of a virtual camera, as the camera rig's noise component exposes it.
struct CameraNoise {
    float amplitudeGain = 0;
    float frequencyGain = 0;
};

// A camera that follows one target at an offset and looks at another; the highest priority
// active camera is the one drawn.
class VirtualCamera : public Component {
public:
    Ref<GameObject> follow;
    Ref<GameObject> lookAt;
    glm::vec3 followOffset{-6.0f, 4.0f, 0.0f};
    glm::vec3 lookOffset{6.0f, 0.5f, 0.0f};
    float fieldOfView = 60.0f;
    int priority = 10;
    float damping = 8.0f; // follow smoothing per second; 0 snaps
    CameraNoise noise;
};

// A one-shot burst of particles played when the object becomes active.
class ParticleBurst : public Component {
public:
    glm::vec4 color{1, 0.8f, 0.2f, 1};
    int count = 24;
    float lifetime = 0.6f;
    float speed = 6.0f;
    float size = 0.25f;
    float gravity = -6.0f;
    double startTime = 0; // game time the burst began
    void OnEnable() override;
};

// A straight beam between the object and a local end point (lasers, light beams).
class LineBeam : public Component {
public:
    glm::vec3 localEnd{0, 0, 10};
    float width = 0.2f;
    glm::vec4 color{1, 0.2f, 0.2f, 0.9f};
};

} // namespace eng
