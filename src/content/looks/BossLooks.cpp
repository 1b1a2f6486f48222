/*
 * Turns animator states into visible motion, and builds the controllers that supply those states.
 * The Make functions define the graphs; each frame the look components read the current state by
 * its name hash and set visibility, position or scale from it. HealthBarLook and PulseLook need no
 * animator: one copies a slider's value, the other follows game time. The components that offset
 * or scale from a resting pose record it on their first update and compute from it afresh, so
 * nothing builds up over the frames.
 */
#include "content/looks/BossLooks.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/Widgets.h"

namespace content {

namespace {

std::shared_ptr<const eng::AnimatorController> Checked(std::shared_ptr<eng::AnimatorController> controller) {
    if (std::string problem = controller->Validate(); !problem.empty())
        throw std::logic_error("animator controller " + controller->Name() + ": " + problem);
    return controller;
}

// Hashed once and compared with shortNameHash every frame. These must equal the state names used
// in the controllers; SHOOT serves both the markers and the boss models.
const std::int32_t SHOOT = eng::Animator::StringToHash("Shoot");
const std::int32_t SHOW = eng::Animator::StringToHash("Show");
const std::int32_t START = eng::Animator::StringToHash("Start");
const std::int32_t END = eng::Animator::StringToHash("End");

} // namespace

std::shared_ptr<const eng::AnimatorController> MakeAimController() {
    auto c = std::make_shared<eng::AnimatorController>("AimMarker");
    c->AddTrigger("Shoot");
    c->AddState("Idle", 1, true);
    c->AddState("Shoot", 1.1f);
    c->AddTransition(std::string(eng::ANY_STATE), "Shoot").WhenTrigger("Shoot").CanTransitionToSelf();
    c->AddTransition("Shoot", "Idle").ExitTime(1);
    return Checked(c);
}

std::shared_ptr<const eng::AnimatorController> MakeBossModelController() {
    auto c = std::make_shared<eng::AnimatorController>("BossModel");
    for (const char* trigger : {"Start", "End", "Shoot"}) c->AddTrigger(trigger);
    c->AddState("Start", 1.0f);
    c->AddState("Idle", 1.6f, true);
    c->AddState("Shoot", 0.35f);
    c->AddState("End", 1.5f);
    c->AddTransition("Start", "Idle").ExitTime(1);
    c->AddTransition("Idle", "Shoot").WhenTrigger("Shoot");
    c->AddTransition("Shoot", "Idle").ExitTime(1);
    c->AddTransition(std::string(eng::ANY_STATE), "End").WhenTrigger("End");
    return Checked(c);
}

std::shared_ptr<const eng::AnimatorController> MakeShowController(float showSeconds) {
    auto c = std::make_shared<eng::AnimatorController>("ShowOnStart");
    c->AddTrigger("Start");
    c->AddState("Hidden", 1, true);
    c->AddState("Show", showSeconds);
    c->AddTransition(std::string(eng::ANY_STATE), "Show").WhenTrigger("Start").CanTransitionToSelf();
    c->AddTransition("Show", "Hidden").ExitTime(1);
    return Checked(c);
}

std::shared_ptr<const eng::AnimatorController> MakeAnglerController() {
    auto c = std::make_shared<eng::AnimatorController>("Angler");
    c->AddBool("Spawner", false);
    c->AddTrigger("Shoot");
    c->AddState("Idle", 1, true);
    c->AddState("Shoot", 0.3f);
    c->AddTransition(std::string(eng::ANY_STATE), "Shoot").WhenTrigger("Shoot");
    c->AddTransition("Shoot", "Idle").ExitTime(1);
    return Checked(c);
}

// Shows something only during a Shoot or Show state. With `shown` set, that object is switched on
// and off and pulsed; without it, the label on this object is enabled and disabled instead.
// Switching happens only when the answer differs from `_showing`, so the starting visibility has
// to agree with that field.
void StateShowLook::LateUpdate() {
    const eng::Animator* animator = GetGameObject().GetComponent<eng::Animator>();
    const eng::AnimatorStateInfo state = animator ? animator->CurrentState() : eng::AnimatorStateInfo{};
    const bool showing = state.shortNameHash == SHOOT || state.shortNameHash == SHOW;
    eng::GameObject* target = shown.Get();
    if (!target) {
        if (eng::Label* label = GetGameObject().GetComponent<eng::Label>(); label && showing != _showing)
            label->SetEnabled(showing);
        _showing = showing;
        return;
    }
    if (showing != _showing) {
        _showing = showing;
        target->SetActive(showing);
    }
    if (showing) {
        // Normalized time times length gives seconds in the state, so the pulse runs at 18 radians
        // a second, nearly three beats, whatever the state's length. A `pulse` of 0.1 swings the
        // scale between 0.9 and 1.1, replacing the target's own scale.
        const float beat = 1 + pulse * std::sin(state.normalizedTime * state.length * 18.0f);
        target->GetTransform().SetLocalScale(glm::vec3(beat));
    }
}

void BossModelLook::LateUpdate() {
    eng::Transform& t = GetTransform();
    // The resting place is taken before the first offset is applied; taken later, it would include
    // part of the motion.
    if (!_rested) {
        _rest = t.LocalPosition();
        _rested = true;
    }
    const eng::Animator* animator = GetGameObject().GetComponent<eng::Animator>();
    if (!animator) return;
    const eng::AnimatorStateInfo state = animator->CurrentState();
    // Held at 1 once a state has run its length, which keeps the model in its final End pose.
    const float p = std::clamp(state.normalizedTime, 0.0f, 1.0f);
    glm::vec3 offset{0};
    float scale = 1;
    // Tested before `recoilOnly`, so a group with that flag still kicks sideways: 0 at the start,
    // 0.45 halfway, 0 again at the end.
    if (state.shortNameHash == SHOOT) {
        offset.x = 0.45f * std::sin(p * 3.14159f);
    } else if (recoilOnly) {
        // The group stays put; its models rise, bob and sink on their own.
    } else if (state.shortNameHash == START) {
        // Eases out: halfway through, `rise` is already 0.75, leaving the model 1 above its place
        // at scale 0.85. It begins 4 above at scale 0.4.
        const float rise = 1 - (1 - p) * (1 - p);
        offset.y = (1 - rise) * 4;
        scale = 0.4f + 0.6f * rise;
    } else if (state.shortNameHash == END) {
        // Sinks slowly at first, then faster: 0.875 down at the halfway point and 3.5 at the end,
        // where the scale is 0.4.
        offset.y = -3.5f * p * p;
        scale = 1 - 0.6f * p;
    } else {
        offset.y = 0.12f * std::sin(static_cast<float>(eng::Time::GameTime()) * 3);
    }
    t.SetLocalPosition(_rest + offset);
    t.SetLocalScale(glm::vec3(scale));
}

// Does nothing while either the slider or the image is absent, leaving the last fill as it was.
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
    // Multiplying the recorded scale keeps uneven proportions: with `amount` 0.1, a side of 2
    // swings between 1.8 and 2.2.
    t.SetLocalScale(_rest * (1 + amount * std::sin(static_cast<float>(eng::Time::GameTime()) * rate)));
}

} // namespace content
