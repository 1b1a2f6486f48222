/*
 * Builds the objects the abilities spawn out of primitive parts. MakeAbilityTemplates pairs a name
 * with a builder for each template; a builder gets an empty root and hangs on it the visible
 * parts, a trigger collider, a kinematic body and the component that acts on what is met. The
 * television also needs an animator controller, which is made once and shared by its copies.
 * EffectVolume stands apart: it adds a bare collision child to an object that already exists.
 */
#include "content/looks/AbilityEffects.h"
#include "common/StateLooks.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "content/looks/Shapes.h"
#include "heroes/AbilityDestroyers.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderers.h"
#include "run/Projectiles.h"

namespace content {

namespace {

using eng::Primitive;

std::shared_ptr<const eng::AnimatorController> TelevisionController() {
    auto c = std::make_shared<eng::AnimatorController>("FlyingTv");
    c->AddTrigger("VanishTv");
    c->AddState("Appear", 0.4f);
    c->AddState("Hover", 1.0f, true);
    c->AddState("Vanish", 1.0f);
    c->AddTransition("Appear", "Hover").ExitTime(1);
    // Leaving is allowed from any state, so a television told to vanish while still appearing does
    // not have to reach Hover first.
    c->AddTransition(std::string(eng::ANY_STATE), "Vanish").WhenTrigger("VanishTv");
    // A broken state graph stops the program's setup here with its reason, instead of showing up
    // later as a television that never moves on.
    if (std::string problem = c->Validate(); !problem.empty()) throw std::logic_error("FlyingTv: " + problem);
    return c;
}

// Rings of sound rolling down the road, with the trigger that wrecks what they meet.
void BuildWave(eng::GameObject& root) {
    for (int i = 0; i < 3; ++i) {
        // Each ring is larger, fainter and further back than the last: widths 1.6, 2.5, 3.4,
        // alphas 0.55, 0.43, 0.31, at z 0, -0.5, -1. The 90 degree pitch stands the flat cylinder
        // upright across the road, so its z scale becomes its height.
        const float size = 1.6f + 0.9f * static_cast<float>(i);
        WithMaterial(Part(root, "Ring", Primitive::Cylinder, Rgb(0.35f, 0.9f, 1.0f, 0.55f - 0.12f * static_cast<float>(i)),
                  {0, 1.2f, -0.5f * static_cast<float>(i)}, {size, 0.06f, size * 0.8f}, {90, 0, 0}), "glow");
    }
    root.AddComponent<eng::BoxCollider>(glm::vec3(5.5f, 2.6f, 1.5f), glm::vec3(0, 1.2f, 0), true);
    root.AddComponent<eng::Rigidbody>().SetKinematic(true);
    root.AddComponent<ObjectDestroyer>();
}

// A television that floats beside the road and burns a stripe ahead of itself.
void BuildTelevision(eng::GameObject& root, std::shared_ptr<const eng::AnimatorController> controller) {
    root.AddComponent<eng::Animator>(std::move(controller));
    auto& scaler = root.AddComponent<ScaleByState>();
    // The keys are hashes of the state names in TelevisionController, so a state renamed there has
    // to be renamed here too.
    scaler.scales = {{eng::Animator::StringToHash("Appear"), 1}, {eng::Animator::StringToHash("Hover"), 1},
                     {eng::Animator::StringToHash("Vanish"), 0}};
    // Starts at a twentieth of full size, so that there is something to grow from while Appear
    // calls for scale 1.
    root.GetTransform().SetLocalScale(glm::vec3(0.05f));
    Part(root, "Case", Primitive::Box, Rgb(0.16f, 0.32f, 0.38f), {0, 0, 0}, {0.9f, 0.66f, 0.46f});
    WithMaterial(Part(root, "Screen", Primitive::Box, Rgb(0.4f, 1.0f, 0.9f), {0, 0, 0.235f}, {0.72f, 0.5f, 0.02f}), "glow");
    // The back glows too, so the television reads as one from the camera behind the hero.
    WithMaterial(Part(root, "BackScreen", Primitive::Box, Rgb(0.4f, 1.0f, 0.9f), {0, 0, -0.235f}, {0.6f, 0.4f, 0.02f}), "glow");
    // The roll takes the opposite sign of the side, which tips both rods outwards.
    for (float side : {-1.0f, 1.0f})
        Part(root, "Antenna", Primitive::Cylinder, Rgb(0.1f, 0.1f, 0.12f), {0.16f * side, 0.5f, 0}, {0.035f, 0.4f, 0.035f},
             {0, 0, -30 * side});
    eng::GameObject& beam = Child(root, "Beam", {0, 0, 0.4f});
    auto& line = beam.AddComponent<eng::LineBeam>();
    // Measured from the beam's own object at z 0.4, so the line ends 22.4 ahead of the television
    // and 3 below it, close to the far bottom edge of the collider added further down.
    line.localEnd = {0, -3.0f, 22};
    line.width = 0.35f;
    line.color = {0.4f, 1.0f, 0.9f, 0.7f};
    // The burnt stripe reaches from the television down the road ahead.
    root.AddComponent<eng::BoxCollider>(glm::vec3(1.8f, 3.2f, 22), glm::vec3(0, -1.6f, 11), true);
    root.AddComponent<eng::Rigidbody>().SetKinematic(true);
    root.AddComponent<ObjectDestroyer>();
}

// A crack opened in the road, glowing at its edges.
void BuildFault(eng::GameObject& root) {
    Part(root, "Hole", Primitive::Box, Rgb(0.05f, 0.03f, 0.04f), {0, -0.9f, 0}, {1.9f, 0.04f, 2.2f});
    for (float side : {-1.0f, 1.0f}) {
        WithMaterial(Part(root, "Edge", Primitive::Box, Rgb(1.0f, 0.4f, 0.1f), {0.95f * side, -0.88f, 0}, {0.08f, 0.05f, 2.3f}), "glow");
        Part(root, "Rubble", Primitive::Box, Rgb(0.4f, 0.38f, 0.36f), {1.1f * side, -0.75f, 0.5f * side}, {0.3f, 0.3f, 0.3f},
             {20, 35, 10});
    }
    // The root floats above the road: a box 1.8 tall centred on it reaches down to -0.9, the
    // height of the hole. Moving the hole means resizing this box.
    root.AddComponent<eng::BoxCollider>(glm::vec3(1.8f, 1.8f, 2.2f), glm::vec3(0), true);
    root.AddComponent<eng::Rigidbody>().SetKinematic(true);
    root.AddComponent<VantuzTrigger>();
}

// The knife points along +z with its trail behind. It keeps `explosion` as a plain pointer, so
// that prefab must outlive the knives.
void BuildKnife(eng::GameObject& root, const eng::Prefab* explosion) {
    Part(root, "Blade", Primitive::Box, Rgb(0.85f, 0.88f, 0.92f), {0, 0, 0.35f}, {0.1f, 0.22f, 0.8f});
    Part(root, "Handle", Primitive::Box, Rgb(0.15f, 0.1f, 0.08f), {0, 0, -0.18f}, {0.14f, 0.18f, 0.3f});
    WithMaterial(Part(root, "Trail", Primitive::Box, Rgb(0.95f, 0.5f, 0.8f, 0.5f), {0, 0, -0.9f}, {0.05f, 0.1f, 1.3f}), "glow");
    root.AddComponent<eng::SphereCollider>(0.35f, glm::vec3(0), true);
    root.AddComponent<eng::Rigidbody>().SetKinematic(true);
    auto& knife = root.AddComponent<Knife>();
    knife.explosionParticle = explosion;
    knife.spawnTrasnform = &root;
}

} // namespace

// The entries follow the field order of AbilityTemplates, since they are matched by position and
// not by name. The lambdas hold the shared controller by value, which keeps it alive as long as
// the television template, but they hold only the address of `explosion`.
AbilityTemplates MakeAbilityTemplates(const eng::Prefab* explosion) {
    auto controller = TelevisionController();
    return {{"SoundWave", BuildWave},
            {"FlyingTv", [controller](eng::GameObject& root) { BuildTelevision(root, controller); }},
            {"RoadFault", BuildFault},
            {"ThrownKnife", [explosion](eng::GameObject& root) { BuildKnife(root, explosion); }}};
}

// `centre` shifts the box inside the new child, while `position` places the child itself. The
// result has no behaviour yet; the caller adds the component that reacts to contacts.
eng::GameObject& EffectVolume(eng::GameObject& parent, std::string_view name, glm::vec3 position, glm::vec3 size, glm::vec3 centre) {
    eng::GameObject& o = Child(parent, std::string(name), position);
    o.AddComponent<eng::BoxCollider>(size, centre, true);
    o.AddComponent<eng::Rigidbody>().SetKinematic(true);
    return o;
}

} // namespace content
