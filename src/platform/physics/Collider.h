#pragma once
#include <cstddef>
#include <cstdint>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Transform.h"

namespace eng {

class Rigidbody;
class PhysicsWorld;

struct Aabb {
    glm::vec3 min{0};
    glm::vec3 max{0};
    bool Overlaps(const Aabb& o) const {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y && min.z <= o.max.z &&
               max.z >= o.min.z;
    }
};

// A collider's volume in world space: always its bounds, and for spheres the true sphere, so
// overlap tests and ray casts can be exact where a sphere is involved.
struct WorldShape {
    Aabb bounds;
    bool sphere = false;
    glm::vec3 centre{0};
    float radius = 0;
};

// A contact volume. Triggers report contacts; solid colliders also stop falling bodies.
// A disabled collider (or one on an inactive object) takes part in nothing.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool trigger) { _isTrigger = trigger; }
    glm::vec3 Center() const { return _center; }
    void SetCenter(glm::vec3 c) {
        _center = c;
        ShapeChanged();
    }
    // World-space bounds of the volume this step.
    virtual Aabb WorldBounds() const = 0;
    // Bounds plus the exact sphere for sphere colliders; boxes are their bounds.
    WorldShape ComputeWorldShape() const;
    // The same from the object's world matrix, when the caller already has it.
    virtual WorldShape ShapeFromMatrix(const glm::mat4& localToWorld) const;
    // The body this collider belongs to: on its own object or the nearest parent's.
    Rigidbody* AttachedRigidbody() const;

protected:
    void ShapeChanged() { _shapeStamp = Transform::Epoch(); }
    // Taking part again (enabled, or its object activated): the physics world looks at it from
    // its next step on. Colliders that take no part cost a step nothing until then.
    void OnEnable() override;

private:
    friend class PhysicsWorld;
    bool _isTrigger = false;
    glm::vec3 _center{0};
    std::uint64_t _shapeStamp = 0; // when the centre, size or radius last changed
    PhysicsWorld* _physics = nullptr;
    std::uint32_t _proxy = 0;
};

class BoxCollider final : public Collider {
public:
    BoxCollider() = default;
    explicit BoxCollider(glm::vec3 size, glm::vec3 center = glm::vec3(0), bool trigger = false) : _size(size) {
        SetCenter(center);
        SetTrigger(trigger);
    }
    glm::vec3 Size() const { return _size; }
    void SetSize(glm::vec3 s) {
        _size = s;
        ShapeChanged();
    }
    // The box turned by the object's world matrix, taken as the box around its eight corners.
    Aabb WorldBounds() const override;
    WorldShape ShapeFromMatrix(const glm::mat4& localToWorld) const override;

private:
    glm::vec3 _size{1};
};

class SphereCollider final : public Collider {
public:
    SphereCollider() = default;
    explicit SphereCollider(float radius, glm::vec3 center = glm::vec3(0), bool trigger = false) : _radius(radius) {
        SetCenter(center);
        SetTrigger(trigger);
    }
    float Radius() const { return _radius; }
    void SetRadius(float r) {
        _radius = r;
        ShapeChanged();
    }
    // The radius grows with the largest absolute scale axis, so the sphere stays a sphere.
    Aabb WorldBounds() const override;
    WorldShape ShapeFromMatrix(const glm::mat4& localToWorld) const override;

private:
    float _radius = 0.5f;
};

// A physics body: kinematic bodies move only when code moves them; others fall under gravity
// and rest on solid colliders.
class Rigidbody final : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;
    bool IsKinematic() const { return _kinematic; }
    void SetKinematic(bool k) { _kinematic = k; }
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool g) { _useGravity = g; }
    glm::vec3 Velocity() const { return _velocity; }
    void SetVelocity(glm::vec3 v) { _velocity = v; }

private:
    friend class PhysicsWorld;
    bool _kinematic = true;
    bool _useGravity = true;
    glm::vec3 _velocity{0};
    PhysicsWorld* _physics = nullptr;
    std::size_t _slot = 0;
};

} // namespace eng
