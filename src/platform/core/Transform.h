#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/SlabPool.h"

namespace eng {

class GameObject;

// Position, rotation and scale of a game object relative to its parent. World values are derived
// on demand. Axes follow the game's convention: y up, z forward, x right; Euler angles are in
// degrees and compose as yaw (y) * pitch (x) * roll (z).
class Transform {
public:
    explicit Transform(GameObject& owner) : _gameObject(&owner) { Reparented(); }
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& GetGameObject() const { return *_gameObject; }

    glm::vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(glm::vec3 p) {
        _localPosition = p;
        Moved();
    }
    glm::quat LocalRotation() const { return _localRotation; }
    void SetLocalRotation(glm::quat q) {
        _localRotation = glm::normalize(q);
        Turned();
    }
    // For a rotation already of unit length (a tween's, built from unit parts): no normalising.
    void SetLocalRotationUnit(glm::quat q) {
        _localRotation = q;
        Turned();
    }
    glm::vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(glm::vec3 s) {
        _localScale = s;
        Reshaped();
    }
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(glm::vec3 degrees);

    glm::vec3 Position() const;
    void SetPosition(glm::vec3 world);
    glm::quat Rotation() const;
    void SetRotation(glm::quat world);
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(glm::vec3 degrees);
    glm::vec3 LossyScale() const;

    glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }

    glm::mat4 LocalMatrix() const;
    glm::mat4 LocalToWorld() const;
    glm::vec3 TransformPoint(glm::vec3 local) const;
    glm::vec3 InverseTransformPoint(glm::vec3 world) const;

    void Translate(glm::vec3 worldDelta) { SetPosition(Position() + worldDelta); }
    // Turns the forward axis towards a world point.
    void LookAt(glm::vec3 worldTarget, glm::vec3 up = {0, 1, 0});

    Transform* Parent() const { return _parent; }
    // Keeps the world position, rotation and scale unless worldPositionStays is false.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int i) const { return _children[static_cast<std::size_t>(i)]; }
    using ChildList = std::vector<Transform*, SlabAllocator<Transform*>>;
    const ChildList& Children() const { return _children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    // Direct child by name, or a path "a/b".
    Transform* Find(std::string_view name) const;
    bool IsChildOf(const Transform& ancestor) const;
    Transform& Root();

    // Change stamps: the value of a counter that only grows, at the last local change, change of
    // rotation or scale (or parent), change of anything but the rotation, and change of parent. A cache of derived values (the physics'
    // world boxes) begins its pass with BeginStampPass(): whatever changes afterwards carries a
    // stamp above the value it returned, whatever changed before carries one at most that value.
    // Setters only store the counter, so they stay as cheap as plain assignments.
    std::uint64_t Stamp() const { return _stamp; }
    std::uint64_t BasisStamp() const { return _basisStamp; }
    std::uint64_t PlaceStamp() const { return _placeStamp; }
    std::uint64_t HierarchyStamp() const { return _hierarchyStamp; }
    static std::uint64_t Epoch() { return _epoch; }
    static std::uint64_t BeginStampPass() { return _epoch++; }

private:
    friend class GameObject;
    friend class World;
    void DetachFromParent();
    void Moved() { _stamp = _placeStamp = _epoch; }
    void Turned() { _stamp = _basisStamp = _epoch; }
    void Reshaped() { _stamp = _basisStamp = _placeStamp = _epoch; }
    void Reparented() { _stamp = _basisStamp = _placeStamp = _hierarchyStamp = _epoch; }

    GameObject* _gameObject;
    glm::vec3 _localPosition{0};
    glm::quat _localRotation{1, 0, 0, 0};
    glm::vec3 _localScale{1};
    Transform* _parent = nullptr;
    ChildList _children;
    std::uint64_t _stamp = 0;
    std::uint64_t _basisStamp = 0;
    std::uint64_t _placeStamp = 0;
    std::uint64_t _hierarchyStamp = 0;
    static inline std::uint64_t _epoch = 1;
};

// Euler helpers in the game's convention (degrees).
glm::quat QuatFromEuler(glm::vec3 degrees);
glm::vec3 EulerFromQuat(glm::quat q);

} // namespace eng
