#include <algorithm>
#include <functional>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Participation.h"
#include "platform/physics/PhysicsWorld.h"

namespace eng {

using namespace physics_detail;

namespace {

// A body resting on a surface ends each step exactly on it; this allowance absorbs the float
// error of moving it there so it keeps resting instead of sinking through.
constexpr float SINK_TOLERANCE = 1e-3f;

bool OverlapsAcross(const Aabb& a, const Aabb& b) {
    return a.min.x <= b.max.x && a.max.x >= b.min.x && a.min.z <= b.max.z && a.max.z >= b.min.z;
}

void Grow(Aabb& into, const Aabb& box, bool& any) {
    if (!any) {
        into = box;
        any = true;
        return;
    }
    into.min = glm::min(into.min, box.min);
    into.max = glm::max(into.max, box.max);
}

} // namespace

// The bodies by the object they sit on, so finding a collider's body is a walk up its parents
// with a binary search at each, instead of a type check of every component on the way. When the
// list changes, every collider looks for its body again.
void PhysicsWorld::IndexBodies() {
    _bodyOwnersBefore.swap(_bodyOwners);
    _bodyOwners.clear();
    for (Rigidbody* body : _bodies) {
        if (!body->IsAlive()) continue;
        const GameObject& object = body->GetGameObject();
        if (object.GetComponent<Rigidbody>() == body) _bodyOwners.push_back({&object, body});
    }
    std::sort(_bodyOwners.begin(), _bodyOwners.end(),
              [](const BodyOwner& x, const BodyOwner& y) { return std::less<>()(x.object, y.object); });
    if (_bodyOwners != _bodyOwnersBefore) ++_bodiesVersion;
}

Rigidbody* PhysicsWorld::BodyAbove(const Collider& collider) const {
    for (const Transform* t = &collider.GetTransform(); t; t = t->Parent()) {
        const GameObject* object = &t->GetGameObject();
        auto it = std::lower_bound(_bodyOwners.begin(), _bodyOwners.end(), object, [](const BodyOwner& o, const GameObject* g) {
            return std::less<>()(o.object, g);
        });
        if (it != _bodyOwners.end() && it->object == object) return it->body;
    }
    return nullptr;
}

void PhysicsWorld::MoveBodies(float dt) {
    _movedRoots.clear();
    for (std::size_t i = 0; i < _bodies.size(); ++i) {
        Rigidbody& body = *_bodies[i];
        if (body._kinematic || !Participates(body)) continue;
        if (body._useGravity) body._velocity += _gravity * dt;
        glm::vec3 move = body._velocity * dt;
        Aabb support;
        float top = 0;
        if (move.y < 0 && SupportBounds(body, support)) {
            // Tested where it will stand across, and from the height it falls from.
            support.min += glm::vec3(move.x, 0, move.z);
            support.max += glm::vec3(move.x, 0, move.z);
            if (FindGround(body, support, move.y, top)) {
                move.y = top - support.min.y;
                body._velocity.y = 0;
            }
        }
        if (move == glm::vec3(0)) continue;
        Transform& t = body.GetTransform();
        t.SetPosition(t.Position() + move);
        _movedRoots.push_back(&t.Root());
    }
}

// What a body stands on: its solid colliders on its own object, else solid colliders on
// children that belong to it, else the triggers on its own object. Triggers further down
// (pickup zones, magnets) never hold a body up. Read from the colliders that took part in this
// step's refresh: a body's own are those on its object or whose body is this one.
bool PhysicsWorld::SupportBounds(const Rigidbody& body, Aabb& bounds) {
    _scratchProxies.clear();
    const GameObject& self = body.GetGameObject();
    for (const std::uint32_t slot : _awake) {
        const Proxy& p = _proxies[slot];
        if (p.active && (p.body == &body || &p.collider->GetGameObject() == &self)) _scratchProxies.push_back(slot);
    }
    for (int pass = 0; pass < 3; ++pass) {
        bool any = false;
        for (const std::uint32_t slot : _scratchProxies) {
            const Proxy& p = _proxies[slot];
            const bool own = &p.collider->GetGameObject() == &self;
            const bool wanted = pass == 0   ? own && !p.trigger
                                : pass == 1 ? !own && !p.trigger && p.body == &body
                                            : own && p.trigger;
            if (wanted) Grow(bounds, _sweep[p.entry].bounds, any);
        }
        if (any) return true;
    }
    return false;
}

// The highest solid top that the support passes through from above during this move.
bool PhysicsWorld::FindGround(const Rigidbody& body, const Aabb& support, float moveY, float& top) const {
    const float bottomBefore = support.min.y;
    const float bottomAfter = bottomBefore + moveY;
    const int bodyLayer = ValidLayer(body.GetGameObject().Layer());
    bool found = false;
    for (const std::uint32_t slot : _awake) {
        const Proxy& p = _proxies[slot];
        if (!p.active || p.trigger || !LayersCollide(bodyLayer, p.layer)) continue;
        const Aabb& solid = _sweep[p.entry].bounds;
        const float surface = solid.max.y;
        if (bottomBefore < surface - SINK_TOLERANCE || bottomAfter >= surface) continue;
        if (!OverlapsAcross(support, solid) || (found && surface <= top)) continue;
        if (&p.collider->GetGameObject() == &body.GetGameObject() || p.body == &body) continue;
        top = surface;
        found = true;
    }
    return found;
}

} // namespace eng
