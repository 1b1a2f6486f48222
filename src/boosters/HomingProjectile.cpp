/*
 * Sends pooled shots at barriers and returns them to rest. SpawnVFX takes a shot from the ring and
 * Launch activates it; FixedUpdate then steers it until it arrives or touches an obstacle. Hit
 * hides the barrier and starts the burst, Update counts the burst down, and Vanish deactivates the
 * object, which is how Take recognises a resting shot.
 */
#include "boosters/HomingProjectile.h"

#include <glm/gtc/quaternion.hpp>

#include "common/AudioController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderers.h"
#include "platform/services/Tally.h"
#include "run/Movement.h"
#include "run/Obstacles.h"

// Every piece of flight state is reset here, because Take may hand over a shot that is still
// flying or bursting.
void HomingProjectile::Launch(glm::vec3 from, eng::GameObject& target) {
    _target = &target;
    _flying = true;
    _age = 0;
    _burstLeft = 0;
    GetGameObject().SetActive(true);
    GetTransform().SetPosition(from);
    if (eng::GameObject* effect = _hitEffect.Get()) effect->SetActive(false);
    ShowFlight(true);
}

bool HomingProjectile::Resting() const { return !GetGameObject().ActiveSelf(); }

void HomingProjectile::ShowFlight(bool flying) {
    if (eng::GameObject* look = _flightLook.Get()) look->SetActive(flying);
    if (eng::SphereCollider* collider = _collider.Get()) collider->SetEnabled(flying);
}

// The middle of the barrier's volume, so a shot at a low board and one at a high bar both land.
glm::vec3 HomingProjectile::AimPoint(const eng::GameObject& target) const {
    if (const auto* box = target.GetComponent<eng::BoxCollider>()) {
        const eng::Aabb b = box->WorldBounds();
        return (b.min + b.max) * 0.5f;
    }
    return target.GetTransform().Position();
}

void HomingProjectile::FixedUpdate() {
    if (!_flying) return;
    eng::GameObject* target = _target.Get();
    _age += eng::Time::DeltaTime();
    // The target can disappear during the flight, for instance hidden by another shot, and the age
    // limit ends a chase that never closes. Either way the shot goes without a burst.
    if (!target || !target->ActiveInHierarchy() || _age > MAX_FLIGHT_SECONDS) {
        Vanish();
        return;
    }
    const glm::vec3 position = GetTransform().Position();
    const glm::vec3 to = AimPoint(*target) - position;
    const float distance = glm::length(to);
    // At speed 45 and a 0.02 s step this is 0.9 units.
    const float step = speed * eng::Time::DeltaTime();
    // Within a step of the target the shot arrives: at the road's top speed a thin barrier
    // could otherwise slip between two steps.
    if (distance <= step) {
        GetTransform().SetPosition(position + to);
        Hit(*target);
        return;
    }
    // The distance is greater than the step here, so a shot already on its target does not reach
    // this division with zero.
    const glm::vec3 direction = to / distance;
    GetTransform().SetPosition(position + direction * step);
    if (eng::LineBeam* trail = _trail.Get()) trail->localEnd = -direction * TRAIL_LENGTH;
}

void HomingProjectile::OnTriggerEnter(eng::Collider& other) {
    // Any tagged obstacle on the way counts, not just the target. The _flying test ignores
    // contacts during the burst, so one shot does not hit twice.
    if (_flying && other.GetGameObject().CompareTag("Obstacles")) Hit(other.GetGameObject());
}

void HomingProjectile::Hit(eng::GameObject& obstacle) {
    Obstacles* barrier = obstacle.GetComponent<Obstacles>();
    // A tagged object without an Obstacles component leaves the shot flying.
    if (!barrier) return;
    // A barrier may name another object to hide in its place; otherwise the object that was hit is
    // hidden.
    eng::GameObject* hidden = barrier->Object.Get();
    (hidden ? *hidden : obstacle).SetActive(false);
    if (AudioController::Instance) AudioController::Instance->PlayBlasterHit();
    eng::Tally::Count("boosters.blaster.shot");
    _flying = false;
    // Only the look and the collider go off; the shot's object stays active so that Update can
    // time the burst.
    ShowFlight(false);
    if (eng::GameObject* effect = _hitEffect.Get()) {
        effect->SetActive(true);
        _burstLeft = hitEffectSeconds;
    } else {
        Vanish();
    }
}

void HomingProjectile::Vanish() {
    _flying = false;
    _burstLeft = 0;
    GetGameObject().SetActive(false);
}

void HomingProjectile::Update() {
    if (_flying || _burstLeft <= 0) return;
    _burstLeft -= eng::Time::DeltaTime();
    if (_burstLeft <= 0) Vanish();
}

void SpawnProjectilesScript::Start() {
    _pool.reserve(static_cast<std::size_t>(poolSize));
    // A failed Make ends the loop, which would otherwise never finish without a template.
    while (static_cast<int>(_pool.size()) < poolSize && Make()) {
    }
}

HomingProjectile* SpawnProjectilesScript::Make() {
    if (!projectilePrefab) return nullptr;
    // Shots fly in the world, not with the hero or the road.
    eng::GameObject& shot = eng::World::Current().Instantiate(*projectilePrefab);
    HomingProjectile* projectile = shot.GetComponent<HomingProjectile>();
    shot.SetActive(false);
    if (!projectile) return nullptr;
    _pool.emplace_back(projectile);
    return projectile;
}

// The next resting shot; when every shot is out, the one sent longest ago is sent again.
HomingProjectile* SpawnProjectilesScript::Take() {
    // Covers a request made before Start has filled the pool, or a pool size of 0: one shot is
    // made on demand.
    if (_pool.empty() && !Make()) return nullptr;
    for (std::size_t tried = 0; tried < _pool.size(); ++tried) {
        HomingProjectile* p = _pool[_next].Get();
        _next = (_next + 1) % _pool.size();
        if (p && p->Resting()) return p;
    }
    // After a full lap _next is back where it began: with 8 shots and _next at 3, eight tries
    // return to 3. Shots leave in ring order, so that slot holds the oldest.
    HomingProjectile* oldest = _pool[_next].Get();
    _next = (_next + 1) % _pool.size();
    return oldest;
}

HomingProjectile* SpawnProjectilesScript::SpawnVFX(eng::GameObject& target) {
    HomingProjectile* shot = Take();
    if (!shot) return nullptr;
    const eng::GameObject* from = origin.Get();
    if (!from && Movement::Instance) from = Movement::Instance->Target();
    if (!from) from = &GetGameObject();
    shot->Launch(from->GetTransform().Position() + muzzleOffset, target);
    return shot;
}
