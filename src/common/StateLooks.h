#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"
#include "platform/core/SlabPool.h"

namespace eng {
class GameObject;
class Animator;
class Image;
class Slider;
} // namespace eng

// Looks that follow an animator's state or a slider: the fight's pieces, the menu's, the
// abilities' televisions.

// Shows `shown` while the object's animator plays "Shoot" or "Show", pulsing it; without one it
// shows the object's own label.
class StateShowLook final : public eng::Component {
public:
    eng::Ref<eng::GameObject> shown;
    float pulse = 0.12f;
    void LateUpdate() override;
    bool Showing() const { return _showing; }

private:
    eng::Ref<eng::Animator> _animator;
    bool _showing = false;
};

// Poses a boss model after its animator: it rises in on "Start", bobs in "Idle", rocks back on
// "Shoot" and sinks away on "End".
class BossModelLook : public eng::Component {
public:
    // Only the rock back of "Shoot": for the group that holds the kinds' models.
    bool recoilOnly = false;
    void LateUpdate() override;

private:
    eng::Ref<eng::Animator> _animator;
    bool _rested = false;
    glm::vec3 _rest{0};
};

// A health bar's fill follows its slider's value.
class HealthBarLook : public eng::Component {
public:
    eng::Ref<eng::Slider> slider;
    eng::Ref<eng::Image> fill;
    void LateUpdate() override;
};

// Throbs an object's scale, to catch the eye (the tap marker of a head).
class PulseLook : public eng::Component {
public:
    float amount = 0.18f;
    float rate = 7;
    void LateUpdate() override;

private:
    bool _rested = false;
    glm::vec3 _rest{1};
};

// Grows or shrinks an object to the scale its animator's current state asks for, easing there:
// the televisions appear, hover and vanish this way.
class ScaleByState : public eng::Component {
public:
    struct Entry {
        std::int32_t state;
        float scale;
    };
    eng::PooledVector<Entry> scales;
    float speed = 5; // share of the way per second
    void LateUpdate() override;

private:
    eng::Ref<eng::Animator> _animator;
};
