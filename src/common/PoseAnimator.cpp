/*
 * Turns the Animator's current state into limb rotations and a torso height once per LateUpdate.
 * The base layer's clip is sampled first, then eased from the pose last shown, then overlaid by
 * layer 1, and only the finished pose is kept and written to the limbs. That kept pose is also
 * where the next ease starts, so the order of these steps matters.
 */
#include "common/PoseAnimator.h"

#include <algorithm>

#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

void PoseAnimator::LateUpdate() {
    // Bound on the first pose rather than in Awake, so fields set after adding the component count.
    if (!_posed) {
        _animator = GetGameObject().GetComponent<eng::Animator>();
        if (eng::GameObject* torso = limbs[static_cast<std::size_t>(Limb::Torso)].Get())
            _torsoRest = torso->GetTransform().LocalPosition();
    }
    eng::Animator* animator = _animator.Get();
    // Leaving here keeps _posed false on a figure not yet posed, so the binding above is tried
    // again next frame.
    if (!animator || !clips) return;
    const eng::AnimatorStateInfo state = animator->CurrentState(0);
    // Normalized time only grows within one entry, so a drop means the state was entered again.
    if (!_posed || state.shortNameHash != _state || state.normalizedTime < _stateTime) {
        // The very first pose has nothing to ease from, so _blend stays 1 and it shows at once.
        if (_posed) {
            _from = _shown;
            _blend = 0;
        }
        _state = state.shortNameHash;
        _clip = clips->Find(_state);
    }
    _stateTime = state.normalizedTime;

    Pose target;
    if (_clip) _clip->Sample(state.normalizedTime, target);
    const float dt = animator->UpdateMode() == eng::AnimatorUpdateMode::UnscaledTime ? eng::Time::UnscaledDeltaTime()
                                                                                     : eng::Time::DeltaTime();
    if (_blend < 1) {
        // At speed 1 and 0.05 s into the ease, _blend is 0.5 and w is 0.5; at 0.025 s they are
        // 0.25 and about 0.16.
        _blend = std::min(1.0f, _blend + dt * animator->Speed() / BLEND_SECONDS);
        const float w = _blend * _blend * (3 - 2 * _blend);
        for (std::size_t i = 0; i < target.rotations.size(); ++i)
            target.rotations[i] = glm::slerp(_from.rotations[i], target.rotations[i], w);
        target.torsoHeight = glm::mix(_from.torsoHeight, target.torsoHeight, w);
    }
    if (animator->LayerCount() > 1) Overlay(*animator, dt, target);
    _shown = target;
    _posed = true;
    Apply();
}

void PoseAnimator::Overlay(eng::Animator& animator, float dt, Pose& target) {
    const eng::AnimatorStateInfo state = animator.CurrentState(1);
    const PoseClip* clip = clips->Find(state.shortNameHash);
    Pose pose;
    if (clip) clip->Sample(state.normalizedTime, pose);
    const float weight = std::clamp(animator.GetLayerWeight(1), 0.0f, 1.0f);
    const float step = dt * animator.Speed() / BLEND_SECONDS;
    for (int i = 0; i < LIMB_COUNT; ++i) {
        const auto l = static_cast<std::size_t>(i);
        const bool keyed = clip && clip->Keyed(static_cast<Limb>(i));
        // The last keyed rotation is kept, so a limb the clip no longer keys eases out from it
        // instead of snapping.
        if (keyed) _overlay.rotations[l] = pose.rotations[l];
        _overlaid[l] = std::clamp(_overlaid[l] + (keyed ? step : -step), 0.0f, 1.0f);
        const float e = _overlaid[l] * _overlaid[l] * (3 - 2 * _overlaid[l]);
        if (e > 0) target.rotations[l] = glm::slerp(target.rotations[l], _overlay.rotations[l], e * weight);
    }
}

void PoseAnimator::Apply() const {
    for (std::size_t i = 0; i < limbs.size(); ++i)
        if (eng::GameObject* limb = limbs[i].Get()) limb->GetTransform().SetLocalRotation(_shown.rotations[i]);
    // The height is added to the stored rest position, not the current one, so it never
    // accumulates over frames.
    if (eng::GameObject* torso = limbs[static_cast<std::size_t>(Limb::Torso)].Get())
        torso->GetTransform().SetLocalPosition(_torsoRest + glm::vec3(0, _shown.torsoHeight, 0));
}

