/*
 * Ties colliders and bodies to the physics world that is current when they are built, and turns a
 * collider's local volume into a world-space shape. WorldBounds of a box or sphere goes through
 * ComputeWorldShape to its ShapeFromMatrix, which does the maths. The physics world calls
 * ShapeFromMatrix directly with a matrix it has built.
 */
#include "platform/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/Geometry.h"
#include "platform/physics/PhysicsWorld.h"

namespace eng {

namespace {
PhysicsWorld* CurrentPhysics() {
    World* world = World::CurrentOrNull();
    return world ? &world->Physics() : nullptr;
}
} // namespace

// Components are built before they are attached to their object, so registration keeps only
// the pointer; the physics world reads the object when it steps.
Collider::Collider() : _physics(CurrentPhysics()) {
    if (_physics) _physics->Register(*this);
}

Collider::~Collider() {
    if (_physics) _physics->Unregister(*this);
}

void Collider::OnEnable() {
    if (_physics) _physics->Wake(*this);
}

WorldShape Collider::ComputeWorldShape() const { return ShapeFromMatrix(GetTransform().LocalToWorld()); }

// Takes its bounds from WorldBounds, so a subclass whose WorldBounds calls ComputeWorldShape must
// override this too, or the calls recurse without end.
WorldShape Collider::ShapeFromMatrix(const glm::mat4&) const {
    WorldShape shape;
    shape.bounds = WorldBounds();
    return shape;
}

Rigidbody* Collider::AttachedRigidbody() const { return GetGameObject().GetComponentInParent<Rigidbody>(); }

Aabb BoxCollider::WorldBounds() const { return ComputeWorldShape().bounds; }

WorldShape BoxCollider::ShapeFromMatrix(const glm::mat4& localToWorld) const {
    WorldShape shape;
    shape.bounds = geometry::TransformedBox(localToWorld, Center(), _size);
    return shape;
}

Aabb SphereCollider::WorldBounds() const { return ComputeWorldShape().bounds; }

WorldShape SphereCollider::ShapeFromMatrix(const glm::mat4& localToWorld) const {
    const glm::vec3 s = glm::abs(GetTransform().LossyScale());
    WorldShape shape;
    shape.sphere = true;
    shape.centre = glm::vec3(localToWorld * glm::vec4(Center(), 1));
    // Radius 0.5 under scale (1, -3, 2) gives 0.5 * 3 = 1.5.
    shape.radius = std::abs(_radius) * std::max({s.x, s.y, s.z});
    shape.bounds = {shape.centre - glm::vec3(shape.radius), shape.centre + glm::vec3(shape.radius)};
    return shape;
}

Rigidbody::Rigidbody() : _physics(CurrentPhysics()) {
    if (_physics) _physics->Register(*this);
}

Rigidbody::~Rigidbody() {
    // A physics world destroyed first nulls this pointer, so a body or collider that outlives it
    // skips the call.
    if (_physics) _physics->Unregister(*this);
}

} // namespace eng
