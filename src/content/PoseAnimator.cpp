/*
 * Poses a jointed figure each frame from the animator's current state. LateUpdate picks the clip
 * for that state, samples it, eases from the last shown pose after a state change, and hands the
 * result to Apply, which writes it to the limbs.
 */
#include "content/PoseAnimator.h"

#include <algorithm>

#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace content {

void PoseAnimator::LateUpdate() {
    // Bound on the first pose rather than in Awake, so fields set after adding the component count.
    if (!_posed) {
        _animator = GetGameObject().GetComponent<eng::Animator>();
        // The rest position is read before Apply first moves the torso. Apply offsets from it, so
        // the height does not add up frame after frame.
        if (eng::GameObject* torso = limbs[static_cast<std::size_t>(Limb::Torso)].Get())
            _torsoRest = torso->GetTransform().LocalPosition();
    }
    eng::Animator* animator = _animator.Get();
    // Leaving here keeps _posed unchanged, so before the first pose the binding is tried again
    // next frame.
    if (!animator || !clips) return;
    const eng::AnimatorStateInfo state = animator->CurrentState(0);
    // Normalized time only grows within one entry, so a drop means the state was entered again.
    if (!_posed || state.shortNameHash != _state || state.normalizedTime < _stateTime) {
        // Blending starts from the pose on screen, even one half way through an earlier blend, so
        // an interrupted change does not jump.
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
    if (_blend < 1) {
        const float dt = animator->UpdateMode() == eng::AnimatorUpdateMode::UnscaledTime ? eng::Time::UnscaledDeltaTime()
                                                                                         : eng::Time::DeltaTime();
        // Animator speed scales the blend too: at speed 2 it takes half of BLEND_SECONDS. The next
        // line eases it, so a _blend of 0.25 gives a weight of about 0.16, and 0.5 gives 0.5.
        _blend = std::min(1.0f, _blend + dt * animator->Speed() / BLEND_SECONDS);
        const float w = _blend * _blend * (3 - 2 * _blend);
        for (std::size_t i = 0; i < target.rotations.size(); ++i)
            target.rotations[i] = glm::slerp(_from.rotations[i], target.rotations[i], w);
        target.torsoHeight = glm::mix(_from.torsoHeight, target.torsoHeight, w);
    }
    _shown = target;
    _posed = true;
    Apply();
}

void PoseAnimator::Apply() const {
    for (std::size_t i = 0; i < limbs.size(); ++i)
        if (eng::GameObject* limb = limbs[i].Get()) limb->GetTransform().SetLocalRotation(_shown.rotations[i]);
    if (eng::GameObject* torso = limbs[static_cast<std::size_t>(Limb::Torso)].Get())
        torso->GetTransform().SetLocalPosition(_torsoRest + glm::vec3(0, _shown.torsoHeight, 0));
}

} // namespace content
