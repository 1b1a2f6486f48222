/*
 * Gives booster models their motion and placement: mounting on the hero's body, spinning with a
 * scale pulse, and replaying particle bursts. Each component works alone from its own callbacks
 * and timers; only the mount uses the recursive part search.
 */
#include "boosters/BoosterEffects.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Renderers.h"
#include "run/Movement.h"

eng::GameObject* FindPart(eng::GameObject& root, std::string_view name) {
    if (root.Name() == name) return &root;
    for (eng::Transform* child : root.GetTransform().Children())
        if (eng::GameObject* found = FindPart(child->GetGameObject(), name)) return found;
    return nullptr;
}

void MountOnHero::Start() {
    eng::GameObject* body = Movement::Instance ? Movement::Instance->Target() : nullptr;
    if (!body) return;
    eng::GameObject* part = bone.empty() ? body : FindPart(*body, bone);
    // A body without that part carries the model itself.
    if (!part) part = body;
    GetTransform().SetParent(&part->GetTransform(), false);
}

// Update scales from this stored value, because multiplying the current scale each frame would
// compound.
void AuraSpin::Awake() { _scale = GetTransform().LocalScale(); }

void AuraSpin::Update() {
    const float dt = eng::Time::DeltaTime();
    _time += dt;
    eng::Transform& t = GetTransform();
    t.SetLocalRotation(t.LocalRotation() * glm::angleAxis(glm::radians(degreesPerSecond * dt), glm::vec3(0, 1, 0)));
    // With pulse 0.08 the scale swings between 0.92 and 1.08 of the stored one, pulsePerSecond
    // times a second.
    t.SetLocalScale(_scale * (1 + pulse * std::sin(_time * pulsePerSecond * 6.2831853f)));
}

void BurstLoop::Update() {
    _since += eng::Time::DeltaTime();
    // _since starts at 1e9, so the first Update plays the bursts at once.
    if (_since < interval) return;
    _since = 0;
    for (const auto& component : GetGameObject().Components())
        if (auto* burst = dynamic_cast<eng::ParticleBurst*>(component.get())) burst->startTime = eng::Time::GameTime();
}

