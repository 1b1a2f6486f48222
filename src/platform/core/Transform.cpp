/*
 * Keeps only local values and derives world values by walking the parent links on each call, with
 * no cache. World setters convert their input into the parent's space, store it locally and then
 * stamp the change. A setter stamps its own transform alone, so a cache of world values has to
 * look at the ancestors' stamps too. Parent links and child lists mirror each other, and the
 * sibling searches rely on that. Euler angles are converted to and from quaternions here as well.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/GameObject.h"

namespace eng {

// yaw * pitch * roll multiplied out from the half-angle sines and cosines.
glm::quat QuatFromEuler(glm::vec3 d) {
    const glm::vec3 h = glm::radians(d) * 0.5f;
    const float cx = std::cos(h.x), sx = std::sin(h.x);
    const float cy = std::cos(h.y), sy = std::sin(h.y);
    const float cz = std::cos(h.z), sz = std::sin(h.z);
    const float w = cy * cx, x = cy * sx, y = sy * cx, z = -sy * sx; // yaw * pitch
    return {w * cz - z * sz, x * cz + y * sz, y * cz - x * sz, w * sz + z * cz};
}

// fmod keeps the sign, so -90 becomes 270. A tiny negative such as -0.0001 would land just under
// 360, so values from 359.9995 up read as 0.
static float Wrap360(float deg) {
    float w = std::fmod(deg, 360.0f);
    if (w < 0) w += 360.0f;
    if (w >= 359.9995f) w = 0.0f;
    return w;
}

glm::vec3 EulerFromQuat(glm::quat q) {
    q = glm::normalize(q);
    // Inverse of R = Ry * Rx * Rz.
    const glm::mat3 m = glm::mat3_cast(q);
    // m[col][row]
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    // asin limits pitch to -90..90 before wrapping, so angles may read back differently from how
    // they were set, though they describe the same turn: a pitch of -10 returns as 350.
    float x = std::asin(sinX), y, z;
    if (std::abs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Within about a quarter degree of straight up or down, yaw and roll turn about the same
        // axis and cannot be told apart, so yaw takes the whole turn and roll is 0.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

glm::vec3 Transform::LocalEulerAngles() const { return EulerFromQuat(_localRotation); }
void Transform::SetLocalEulerAngles(glm::vec3 degrees) {
    _localRotation = QuatFromEuler(degrees);
    Turned();
}

glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1), _localPosition);
    m *= glm::mat4_cast(_localRotation);
    return glm::scale(m, _localScale);
}

glm::mat4 Transform::LocalToWorld() const {
    glm::mat4 m = LocalMatrix();
    // Each ancestor multiplies on the left, so a point meets the nearest level first and the root
    // last.
    for (const Transform* p = _parent; p; p = p->_parent) m = p->LocalMatrix() * m;
    return m;
}

// Points go up the hierarchy one level at a time (scale, turn, move), which is the product of
// the levels' matrices applied to the point, at a fraction of the cost of building them.
glm::vec3 Transform::Position() const {
    glm::vec3 p = _localPosition;
    for (const Transform* t = _parent; t; t = t->_parent) p = t->_localRotation * (t->_localScale * p) + t->_localPosition;
    return p;
}

namespace {
// From world space down into `parent`'s space: each level undone from the root down. A zero
// scale on the way has no inverse; the matrix inverse then gives what it gives, as before.
glm::vec3 IntoSpaceOf(const Transform* parent, glm::vec3 world) {
    constexpr int MAX_DEPTH = 32;
    const Transform* chain[MAX_DEPTH];
    int depth = 0;
    for (const Transform* t = parent; t; t = t->Parent()) {
        const glm::vec3 s = t->LocalScale();
        // A chain deeper than 32 levels, or a zero scale that the division below cannot undo,
        // takes the matrix route instead.
        if (depth == MAX_DEPTH || s.x == 0 || s.y == 0 || s.z == 0)
            return glm::vec3(glm::inverse(parent->LocalToWorld()) * glm::vec4(world, 1));
        chain[depth++] = t;
    }
    glm::vec3 p = world;
    while (depth > 0) {
        const Transform* t = chain[--depth];
        // Undoes move, turn and scale in the reverse of the order they were applied. With an
        // unrotated parent at x = 10 and scale 2, world x = 14 becomes (14 - 10) / 2 = 2.
        p = (glm::inverse(t->LocalRotation()) * (p - t->LocalPosition())) / t->LocalScale();
    }
    return p;
}
} // namespace

void Transform::SetPosition(glm::vec3 world) {
    _localPosition = _parent ? IntoSpaceOf(_parent, world) : world;
    Moved();
}

glm::quat Transform::Rotation() const {
    glm::quat q = _localRotation;
    for (const Transform* p = _parent; p; p = p->_parent) q = p->_localRotation * q;
    return q;
}

void Transform::SetRotation(glm::quat world) {
    world = glm::normalize(world);
    // Cancels the parent's world turn, so that Rotation() multiplies back to the requested one;
    // normalising keeps rounding from building up.
    _localRotation = _parent ? glm::normalize(glm::inverse(_parent->Rotation()) * world) : world;
    Turned();
}

glm::vec3 Transform::EulerAngles() const { return EulerFromQuat(Rotation()); }
void Transform::SetEulerAngles(glm::vec3 degrees) { SetRotation(QuatFromEuler(degrees)); }

glm::vec3 Transform::LossyScale() const {
    glm::vec3 s = _localScale;
    // A per-axis product that ignores rotations, so it is only approximate when a turned child
    // sits under an unevenly scaled parent.
    for (const Transform* p = _parent; p; p = p->_parent) s *= p->_localScale;
    return s;
}

glm::vec3 Transform::TransformPoint(glm::vec3 local) const {
    glm::vec3 p = local;
    for (const Transform* t = this; t; t = t->_parent) p = t->_localRotation * (t->_localScale * p) + t->_localPosition;
    return p;
}

// Starts at this transform rather than its parent, so its own move, turn and scale are undone too.
glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const { return IntoSpaceOf(this, world); }

void Transform::LookAt(glm::vec3 target, glm::vec3 up) {
    const glm::vec3 dir = target - Position();
    if (glm::dot(dir, dir) < 1e-12f) return;
    const glm::vec3 f = glm::normalize(dir);
    glm::vec3 u = up;
    // An up vector nearly parallel to the view direction gives a cross product close to zero;
    // looking straight up or down with the default up uses z instead.
    if (std::abs(glm::dot(f, glm::normalize(up))) > 0.9999f) u = glm::vec3(0, 0, 1);
    const glm::vec3 r = glm::normalize(glm::cross(u, f));
    const glm::vec3 realUp = glm::cross(f, r);
    glm::mat3 m(r, realUp, f);
    SetRotation(glm::quat_cast(m));
}

// Leaves the local values as they are, so the world pose changes unless the parent's was identity.
void Transform::DetachFromParent() {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    _parent = nullptr;
    Reparented();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent || parent == this) return;
    // Refuses a parent from this transform's own subtree: the loop would make every walk up the
    // hierarchy endless.
    if (parent && parent->IsChildOf(*this)) return;
    // World values must be read before detaching, since they are derived through the old parent.
    const glm::vec3 wp = Position();
    const glm::quat wr = Rotation();
    const glm::vec3 ws = LossyScale();
    DetachFromParent();
    _parent = parent;
    if (parent) parent->_children.push_back(this);
    Reparented();
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        const glm::vec3 ps = parent ? parent->LossyScale() : glm::vec3(1);
        // A world scale of 2 under a parent scaled 4 is stored as 0.5; an axis the parent flattens
        // to 0 gets 0 instead of a division by zero.
        _localScale = glm::vec3(ps.x != 0 ? ws.x / ps.x : 0, ps.y != 0 ? ws.y / ps.y : 0, ps.z != 0 ? ws.z / ps.z : 0);
        Reshaped();
    }
    // Comes last, so the owner sees the new links and the final pose.
    _gameObject->OnParentChanged();
}

int Transform::SiblingIndex() const {
    if (!_parent) return 0;
    const auto& s = _parent->_children;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& s = _parent->_children;
    s.erase(std::find(s.begin(), s.end(), this));
    // The index counts positions after removal: in a, b, c, moving a to 2 gives b, c, a. Larger
    // values put it last, negative ones first.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

Transform* Transform::Find(std::string_view name) const {
    const auto slash = name.find('/');
    const std::string_view head = name.substr(0, slash);
    for (Transform* c : _children) {
        if (c->_gameObject->Name() == head) {
            if (slash == std::string_view::npos) return c;
            // Siblings may share a name, so if this branch lacks the rest of the path, the search
            // goes on to the next match.
            if (Transform* deeper = c->Find(name.substr(slash + 1))) return deeper;
        }
    }
    return nullptr;
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* p = this; p; p = p->_parent)
        if (p == &ancestor) return true;
    return false;
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return *t;
}

} // namespace eng
