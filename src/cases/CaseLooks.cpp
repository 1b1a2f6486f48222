/*
 * Builds the two state machines of the opening window and turns their current state into poses in
 * code. Each LateUpdate looks up its animator once, then reads the state's name and normalized
 * time. The names given to AddState must therefore match the strings compared below.
 */
#include "cases/CaseLooks.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace {

constexpr float OPEN_SECONDS = 0.9f;
constexpr float SHOW_SECONDS = 0.35f;

} // namespace

std::shared_ptr<const eng::AnimatorController> MakeCaseModelController() {
    auto c = std::make_shared<eng::AnimatorController>("CaseModel");
    c->AddTrigger("Open");
    c->AddState("Closed", 1, true);
    c->AddState("Open", OPEN_SECONDS);
    c->AddState("Opened", 1, true);
    c->AddTransition("Closed", "Open").WhenTrigger("Open");
    c->AddTransition("Open", "Opened").ExitTime(1);
    return c;
}

std::shared_ptr<const eng::AnimatorController> MakeCaseCardController() {
    auto c = std::make_shared<eng::AnimatorController>("CaseCard");
    c->AddTrigger("Show");
    c->AddState("Hidden", 1, true);
    c->AddState("Show", SHOW_SECONDS);
    c->AddState("Shown", 1, true);
    // Any state as the source, with self-transition allowed, lets a new trigger restart the growth
    // even while "Show" is still playing.
    c->AddTransition(std::string(eng::ANY_STATE), "Show").WhenTrigger("Show").CanTransitionToSelf();
    c->AddTransition("Show", "Shown").ExitTime(1);
    return c;
}

void CaseModelLook::LateUpdate() {
    if (!_animator) _animator = GetGameObject().GetComponent<eng::Animator>();
    const eng::Animator* animator = _animator.Get();
    if (!animator) return;
    eng::Transform& t = GetTransform();
    eng::GameObject* lidObject = lid.Get();
    // The rest pose is taken once, before the first offset is applied. Later frames add to this
    // stored pose, so sway and shake do not pile up.
    if (!_rested) {
        _rested = true;
        _rest = t.LocalPosition();
        if (lidObject) _lidRest = lidObject->GetTransform().LocalPosition();
    }
    const eng::AnimatorStateInfo state = animator->CurrentState();
    const float clock = static_cast<float>(eng::Time::RealTime());
    float lidAngle = 0, lift = 0, shake = 0;
    if (state.name == "Closed") {
        lift = 0.03f * std::sin(clock * 2.0f);
    } else if (state.name == "Open") {
        // The first half only shakes; the lid then takes 0.4 of the progress to open. At k = 0.7
        // it is at 110 * 0.5 = 55 degrees, and from k = 0.9 it stays at 110.
        const float k = std::clamp(state.normalizedTime, 0.0f, 1.0f);
        shake = k < 0.5f ? 0.04f * std::sin(clock * 60.0f) : 0;
        lidAngle = k < 0.5f ? 0 : 110.0f * std::min(1.0f, (k - 0.5f) * 2.5f);
    } else {
        lidAngle = 110;
    }
    t.SetLocalPosition(_rest + glm::vec3(0, lift, shake));
    if (lidObject) {
        // The lid turns about its back edge (towards +x, away from the camera).
        lidObject->GetTransform().SetLocalEulerAngles({0, 0, -lidAngle});
        // Turning alone would swing the back edge away, so the lid is also shifted to keep the
        // point 0.16 along +x in place. At 90 degrees the shift is (0.16, 0.16).
        const float r = glm::radians(lidAngle);
        lidObject->GetTransform().SetLocalPosition(_lidRest + glm::vec3(0.16f * (1 - std::cos(r)), 0.16f * std::sin(r), 0));
    }
    if (eng::GameObject* g = glow.Get()) {
        // The glow comes on just as the lid starts to lift, past half of "Open".
        const bool lit = state.name == "Opened" || (state.name == "Open" && state.normalizedTime > 0.5f);
        if (g->ActiveSelf() != lit) g->SetActive(lit);
    }
}

void CaseCardLook::LateUpdate() {
    if (!_animator) _animator = GetGameObject().GetComponent<eng::Animator>();
    const eng::Animator* animator = _animator.Get();
    if (!animator) return;
    const eng::AnimatorStateInfo state = animator->CurrentState();
    float scale = 1;
    if (state.name == "Show") {
        const float k = std::clamp(state.normalizedTime, 0.0f, 1.0f);
        // Grows to 1.1 at k = 0.7, then settles back to 1 at k = 1; at k = 0.35 the scale is 0.55.
        scale = k < 0.7f ? 1.1f * k / 0.7f : 1.1f - 0.1f * (k - 0.7f) / 0.3f;
    } else if (state.name == "Hidden") {
        scale = 0;
    }
    GetTransform().SetLocalScale(glm::vec3(scale));
}
