#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace eng {
class AnimatorController;
class GameObject;
class Image;
class Slider;
}

namespace content {

// State machines of the fight's animated pieces. Aim markers: trigger "Shoot" shows the marker
// ("Shoot" state). Boss models: "Start" (the entry, played on activation), "Idle", "Shoot" and
// "End" by triggers. Banner and reward label: trigger "Start" plays "Show". The lane gunner:
// flag "Spawner", trigger "Shoot".
std::shared_ptr<const eng::AnimatorController> MakeAimController();
std::shared_ptr<const eng::AnimatorController> MakeBossModelController();
std::shared_ptr<const eng::AnimatorController> MakeShowController(float showSeconds);
std::shared_ptr<const eng::AnimatorController> MakeAnglerController();

// Shows `shown` while the object's animator plays "Shoot" or "Show", pulsing it; without one it
// shows the object's own label.
class StateShowLook : public eng::Component {
public:
    eng::Ref<eng::GameObject> shown;
    float pulse = 0.12f;
    void LateUpdate() override;
    bool Showing() const { return _showing; }

private:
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

} // namespace content
