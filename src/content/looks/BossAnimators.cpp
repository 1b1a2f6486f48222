/*
 * Builds the state graphs for the fight's animated pieces in code. Each Make function declares
 * parameters, then states with their lengths in seconds, then transitions, and passes the result
 * through Checked before handing it out as a shared read-only controller.
 */
#include "content/looks/BossAnimators.h"

#include <stdexcept>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"

namespace content {

namespace {

// Throws with the controller's name when validation reports a problem. Returning a pointer to
// const keeps callers from altering a graph that has passed.
std::shared_ptr<const eng::AnimatorController> Checked(std::shared_ptr<eng::AnimatorController> controller) {
    if (std::string problem = controller->Validate(); !problem.empty())
        throw std::logic_error("animator controller " + controller->Name() + ": " + problem);
    return controller;
}

} // namespace

std::shared_ptr<const eng::AnimatorController> MakeAimController() {
    auto c = std::make_shared<eng::AnimatorController>("AimMarker");
    c->AddTrigger("Shoot");
    c->AddState("Idle", 1, true);
    c->AddState("Shoot", 1.1f);
    // May re-enter itself, so a second shot within the 1.1 seconds restarts the marker.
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
    // Shots start only from Idle, so they cannot cut into the entrance or the exit.
    c->AddTransition("Idle", "Shoot").WhenTrigger("Shoot");
    c->AddTransition("Shoot", "Idle").ExitTime(1);
    // End has no transition out: once begun, it is final.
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

// Unlike the aim marker, Shoot here does not restart itself while it is playing.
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

} // namespace content
