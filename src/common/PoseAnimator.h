#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "common/PoseClip.h"
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace eng {
class Animator;
class GameObject;
}

// Poses a figure's limbs after the state its Animator is in: each LateUpdate samples the state's
// clip at the state's normalized time (as of the animator's last evaluation) and eases over from
// the pose on show when the state changes, so a switch never pops. A second layer's clip, when the
// controller has one, turns the limbs it keys towards its own pose by the layer's weight, easing
// in and out as its states start and stop moving them.
class PoseAnimator : public eng::Component {
public:
    static constexpr float BLEND_SECONDS = 0.1f;

    std::shared_ptr<const PoseClipSet> clips;
    std::array<eng::Ref<eng::GameObject>, LIMB_COUNT> limbs;

    void LateUpdate() override;

    const Pose& Shown() const { return _shown; }

private:
    void Apply() const;
    void Overlay(eng::Animator& animator, float dt, Pose& target);

    eng::Ref<eng::Animator> _animator;
    glm::vec3 _torsoRest{0};
    Pose _shown;
    Pose _from;
    const PoseClip* _clip = nullptr;
    std::int32_t _state = 0;
    float _stateTime = 0;
    float _blend = 1; // progress of the ease from _from, 1 once over
    bool _posed = false;
    Pose _overlay;                             // the overlay layer's last pose of each limb
    std::array<float, LIMB_COUNT> _overlaid{}; // how far each limb has eased into it, 0..1
};

