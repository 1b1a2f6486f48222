/*
 * Per-frame looks driven by an animator state, a slider or game time. Each component recomputes
 * its result in LateUpdate, and those that offset or throb do so from a rest value captured on
 * their first update. Animators are looked up on first use and again while none is found.
 */
#include "common/StateLooks.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/Widgets.h"

namespace {

// Hashed once at start-up, so each frame compares integers only.
const std::int32_t SHOOT = eng::Animator::StringToHash("Shoot");
const std::int32_t SHOW = eng::Animator::StringToHash("Show");
const std::int32_t START = eng::Animator::StringToHash("Start");
const std::int32_t END = eng::Animator::StringToHash("End");

} // namespace

void StateShowLook::LateUpdate() {
    if (!_animator) _animator = GetGameObject().GetComponent<eng::Animator>();
    const eng::Animator* animator = _animator.Get();
    const eng::AnimatorStateInfo state = animator ? animator->CurrentState() : eng::AnimatorStateInfo{};
    const bool showing = state.shortNameHash == SHOOT || state.shortNameHash == SHOW;
    eng::GameObject* target = shown.Get();
    if (!target) {
        if (eng::Label* label = GetGameObject().GetComponent<eng::Label>(); label && showing != _showing)
            label->SetEnabled(showing);
        _showing = showing;
        return;
    }
    // Activity is written on a change only, while the pulse below is written every frame.
    if (showing != _showing) {
        _showing = showing;
        target->SetActive(showing);
    }
    if (showing) {
        // Normalized time times length gives seconds into the state; the default pulse swings the
        // scale between 0.88 and 1.12.
        const float beat = 1 + pulse * std::sin(state.normalizedTime * state.length * 18.0f);
        target->GetTransform().SetLocalScale(glm::vec3(beat));
    }
}

void BossModelLook::LateUpdate() {
    eng::Transform& t = GetTransform();
    // Taken before the first offset is applied; read later, the position would already include
    // one.
    if (!_rested) {
        _rest = t.LocalPosition();
        _rested = true;
    }
    if (!_animator) _animator = GetGameObject().GetComponent<eng::Animator>();
    const eng::Animator* animator = _animator.Get();
    if (!animator) return;
    const eng::AnimatorStateInfo state = animator->CurrentState();
    const float p = std::clamp(state.normalizedTime, 0.0f, 1.0f);
    glm::vec3 offset{0};
    float scale = 1;
    if (state.shortNameHash == SHOOT) {
        // Half a sine wave: 0 at the start, 0.45 halfway and back to about 0 at the end.
        offset.x = 0.45f * std::sin(p * 3.14159f);
    } else if (recoilOnly) {
        // The group stays put; its models rise, bob and sink on their own.
    } else if (state.shortNameHash == START) {
        // Fast at first, then slowing: at p = 0.5 rise is 0.75, the model sits 1 above its rest
        // and its scale is 0.85.
        const float rise = 1 - (1 - p) * (1 - p);
        offset.y = (1 - rise) * 4;
        scale = 0.4f + 0.6f * rise;
    } else if (state.shortNameHash == END) {
        // Sinks ever faster: at p = 0.5 it is 0.875 down at scale 0.7. The clamp on p holds the
        // final 3.5 and 0.4.
        offset.y = -3.5f * p * p;
        scale = 1 - 0.6f * p;
    } else {
        offset.y = 0.12f * std::sin(static_cast<float>(eng::Time::GameTime()) * 3);
    }
    t.SetLocalPosition(_rest + offset);
    // The scale is set outright, replacing the one the object was placed with.
    t.SetLocalScale(glm::vec3(scale));
}

void HealthBarLook::LateUpdate() {
    const eng::Slider* s = slider.Get();
    eng::Image* image = fill.Get();
    if (s && image) image->fillAmount = s->NormalizedValue();
}

void PulseLook::LateUpdate() {
    eng::Transform& t = GetTransform();
    if (!_rested) {
        _rest = t.LocalScale();
        _rested = true;
    }
    // Multiplying the stored rest scale keeps its proportions and stops the throb from
    // compounding.
    t.SetLocalScale(_rest * (1 + amount * std::sin(static_cast<float>(eng::Time::GameTime()) * rate)));
}

void ScaleByState::LateUpdate() {
    if (!_animator) _animator = GetGameObject().GetComponent<eng::Animator>();
    const eng::Animator* animator = _animator.Get();
    if (!animator) return;
    const std::int32_t state = animator->GetCurrentStateShortNameHash(0);
    for (const Entry& e : scales) {
        // The first entry for the state wins, and a state without one leaves the scale alone. The
        // x axis stands for all three.
        if (e.state != state) continue;
        eng::Transform& t = GetTransform();
        const float now = t.LocalScale().x;
        // At speed 5 and a 0.02 s frame, a tenth of the remaining gap is closed; the cap prevents
        // overshooting on long frames.
        const float k = std::min(1.0f, speed * eng::Time::DeltaTime());
        t.SetLocalScale(glm::vec3(now + (e.scale - now) * k));
        return;
    }
}
