#pragma once
#include <string>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace eng {
class GameObject;
}

// Booster models are built on the player's pivot, before the hero body exists; this moves its
// object onto the body (or the body's part named `bone`, such as a hand) once the body is there,
// keeping its local placement, so the model follows the hero across lanes, jumps and poses.
class MountOnHero : public eng::Component {
public:
    std::string bone; // empty: the body itself

    void Start() override;
};

// Turns its object about its up axis and pulses its scale: the double-coin glow and its coins.
class AuraSpin : public eng::Component {
public:
    float degreesPerSecond = 180;
    float pulse = 0.08f;     // share of the scale the pulse adds and takes
    float pulsePerSecond = 2;

    void Awake() override;
    void Update() override;

private:
    glm::vec3 _scale{1};
    float _time = 0;
};

// Plays its object's particle bursts again every `interval` seconds: the sparkles of a pickup.
class BurstLoop : public eng::Component {
public:
    float interval = 0.6f;

    void Update() override;

private:
    float _since = 1e9f;
};

// Finds a part of a figure by name, at any depth.
eng::GameObject* FindPart(eng::GameObject& root, std::string_view name);

