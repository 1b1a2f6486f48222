#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/Transform.h"
#include "platform/physics/Geometry.h"
#include "platform/physics/Participation.h"

namespace eng {

using namespace physics_detail;

namespace {

// Where a collider switched off since the last refresh waits in the sweep until the next one
// takes it out: before every live box, so no pair search walks past it.
constexpr float PARKED_X = -std::numeric_limits<float>::max();
constexpr eng::Aabb PARKED{glm::vec3(PARKED_X, 0, 0), glm::vec3(PARKED_X, 0, 0)};

std::size_t HashPair(std::uint64_t a, std::uint64_t b) {
    std::uint64_t h = a * 0x9E3779B97F4A7C15ull ^ (b + 0x632BE59BD9B4E019ull) * 0xC2B2AE3D27D4EB4Full;
    h ^= h >> 31;
    return static_cast<std::size_t>(h);
}

} // namespace

PhysicsWorld::PhysicsWorld() {
    _layerMasks.fill(ALL_LAYERS);
    // Room for the overlaps of a busy step (a hero's wide ability volumes over a coin-filled road),
    // so a step with more of them than any before does not grow the lists mid-run.
    _current.reserve(CONTACTS_RESERVED);
    _entered.reserve(CONTACTS_RESERVED);
    _fresh.reserve(CONTACTS_RESERVED);
    _freeProxies.reserve(CONTACTS_RESERVED);
    // The entered pairs' table keeps half its slots free: room for as many as the lists hold.
    std::size_t table = 64;
    while (table < CONTACTS_RESERVED * 2) table *= 2;
    _enteredSet.resize(table);
    _scratchProxies.reserve(64);
}

PhysicsWorld::~PhysicsWorld() {
    for (Proxy& p : _proxies)
        if (p.collider) p.collider->_physics = nullptr;
    for (Rigidbody* b : _bodies) b->_physics = nullptr;
}

void PhysicsWorld::Register(Collider& collider) {
    std::uint32_t slot;
    if (!_freeProxies.empty()) {
        slot = _freeProxies.back();
        _freeProxies.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(_proxies.size());
        _proxies.emplace_back();
        // The free list never holds more than every proxy: sized now, a frame that destroys more
        // colliders than any before does not grow it.
        if (_freeProxies.capacity() < _proxies.capacity()) _freeProxies.reserve(_proxies.capacity());
        if (_awake.capacity() < _proxies.capacity()) _awake.reserve(_proxies.capacity());
        if (_sweep.capacity() < _proxies.capacity()) {
            _sweep.reserve(_proxies.capacity());
            _sweepReach.reserve(_proxies.capacity());
        }
    }
    Proxy& p = _proxies[slot];
    const bool listed = p.awake; // a slot freed since the last step may still be in _awake
    p = Proxy{};
    p.awake = listed;
    p.collider = &collider;
    p.serial = _nextSerial++;
    collider._proxy = slot;
    _unsynced.push_back({slot, p.serial});
    WakeSlot(slot);
}

void PhysicsWorld::Wake(Collider& collider) {
    if (_proxies[collider._proxy].collider == &collider) WakeSlot(collider._proxy);
}

void PhysicsWorld::WakeSlot(std::uint32_t slot) {
    Proxy& p = _proxies[slot];
    if (p.awake) return;
    p.awake = true;
    _awake.push_back(slot);
    _awakeUnsorted = true;
}

void PhysicsWorld::Unregister(Collider& collider) {
    Proxy& p = _proxies[collider._proxy];
    if (p.collider != &collider) return;
    if (p.inSweep) DropEntry(p);
    const bool listed = p.awake;
    p = Proxy{};
    p.awake = listed;
    _freeProxies.push_back(collider._proxy);
}

void PhysicsWorld::Register(Rigidbody& body) {
    body._slot = _bodies.size();
    _bodies.push_back(&body);
}

void PhysicsWorld::Unregister(Rigidbody& body) {
    if (body._slot >= _bodies.size() || _bodies[body._slot] != &body) return;
    _bodies[body._slot] = _bodies.back();
    _bodies[body._slot]->_slot = body._slot;
    _bodies.pop_back();
}

void PhysicsWorld::SetLayerCollision(int layerA, int layerB, bool collide) {
    if (layerA < 0 || layerA >= LAYER_COUNT || layerB < 0 || layerB >= LAYER_COUNT) return;
    const auto a = static_cast<std::size_t>(layerA);
    const auto b = static_cast<std::size_t>(layerB);
    if (collide) {
        _layerMasks[a] |= 1u << layerB;
        _layerMasks[b] |= 1u << layerA;
    } else {
        _layerMasks[a] &= ~(1u << layerB);
        _layerMasks[b] &= ~(1u << layerA);
    }
}

bool PhysicsWorld::GetLayerCollision(int layerA, int layerB) const {
    return LayersCollide(ValidLayer(layerA), ValidLayer(layerB));
}

void PhysicsWorld::Step(float dt) {
    IndexBodies();
    RefreshProxies();
    MoveBodies(dt);
    if (!_movedRoots.empty()) RefreshUnder(_movedRoots);
    SortSweep();
    FindContacts();
    DeliverNewContacts();
}

void PhysicsWorld::SyncTransforms() {
    IndexBodies();
    RefreshProxies();
    SortSweep();
}

// Whether the collider takes part, and its world box. The walk up its hierarchy checks for a
// pending destroy and, on the way, whether the transforms below the top have changed since the
// shape was made: if not, the shape only follows the top's move.
bool PhysicsWorld::Refresh(Proxy& p, Aabb& bounds) {
    const Collider& c = *p.collider;
    p.active = false;
    if (!c.IsAlive() || !c.IsActiveAndEnabled()) return false;
    bool shapeValid = p.made && c._shapeStamp <= p.shapeAt;
    bool bodyValid = p.made && p.bodyVersion == _bodiesVersion;
    const Transform* own = &c.GetTransform();
    const Transform* top = own;
    for (const Transform* t = top; t; t = t->Parent()) {
        if (t->GetGameObject().IsDestroyPending()) return false;
        top = t;
        // A sphere about its object's origin stays where it is as its own object turns (a coin).
        if (t->Parent())
            shapeValid = shapeValid && (t == own && p.turnFree ? t->PlaceStamp() : t->Stamp()) <= p.shapeAt;
        bodyValid = bodyValid && t->HierarchyStamp() <= p.bodyAt;
    }
    // Kept in a local: read back from the proxy right after writing it, it would wait on the store.
    glm::vec3 moved(0);
    if (shapeValid && top == p.root && top->BasisStamp() <= p.shapeAt) {
        moved = top->LocalPosition() - p.rootAt;
    } else {
        p.baseShape = c.ShapeFromMatrix(WorldMatrix(c.GetTransform()));
        p.turnFree = p.baseShape.sphere && c.Center() == glm::vec3(0);
        p.root = top;
        p.rootAt = top->LocalPosition();
        p.shapeAt = _passStamp;
        ++_shapesRebuilt;
    }
    p.moved = moved;
    bounds.min = p.baseShape.bounds.min + moved;
    bounds.max = p.baseShape.bounds.max + moved;
    if (!bodyValid) {
        p.body = BodyAbove(c);
        p.bodyAt = _passStamp;
        p.bodyVersion = _bodiesVersion;
    }
    p.layer = ValidLayer(c.GetGameObject().Layer());
    p.trigger = c.IsTrigger();
    p.active = true;
    p.made = true;
    return true;
}

WorldShape PhysicsWorld::ShapeNow(const Proxy& p) {
    WorldShape shape = p.baseShape;
    shape.bounds.min += p.moved;
    shape.bounds.max += p.moved;
    shape.centre += p.moved;
    return shape;
}

// Rotation-scale and translation kept apart: cheaper than multiplying full 4x4 matrices.
glm::mat4 PhysicsWorld::WorldMatrix(const Transform& t) {
    glm::mat3 basis = glm::mat3_cast(t.LocalRotation());
    const glm::vec3 scale = t.LocalScale();
    basis[0] *= scale.x;
    basis[1] *= scale.y;
    basis[2] *= scale.z;
    glm::vec3 origin = t.LocalPosition();
    if (const Transform* parent = t.Parent()) {
        if (parent != _parentMatrix.parent) {
            const glm::mat4 m = parent->LocalToWorld();
            _parentMatrix = {parent, glm::mat3(m), glm::vec3(m[3])};
        }
        basis = _parentMatrix.basis * basis;
        origin = _parentMatrix.basis * origin + _parentMatrix.origin;
    }
    glm::mat4 world(basis);
    world[3] = glm::vec4(origin, 1);
    return world;
}

// Taken out of the sweep at the next refresh; until then it takes part in nothing.
void PhysicsWorld::DropEntry(Proxy& p) {
    SweepEntry& e = _sweep[p.entry];
    e.active = false;
    e.bounds = PARKED;
    e.serial = 0;
    p.inSweep = false;
    _sweepStale = true;
}

void PhysicsWorld::RefreshProxies() {
    _parentMatrix = {};
    _passStamp = Transform::BeginStampPass();
    // In slot order, where the colliders of one template sit together for the parent matrix kept
    // between them. Those that took no part leave the list and the sweep; those that came back
    // join the sweep at its end, and the sort puts them in place.
    if (_awakeUnsorted) std::sort(_awake.begin(), _awake.end());
    _awakeUnsorted = false;
    std::size_t kept = 0;
    for (const std::uint32_t slot : _awake) {
        Proxy& p = _proxies[slot];
        if (!p.collider) {
            p.awake = false;
            continue;
        }
        Aabb bounds;
        if (!Refresh(p, bounds)) {
            p.awake = false;
            if (p.inSweep) DropEntry(p);
            continue;
        }
        _awake[kept++] = slot;
        if (!p.inSweep) {
            p.inSweep = true;
            p.entry = static_cast<std::uint32_t>(_sweep.size());
            _sweep.emplace_back();
        }
        SweepEntry& e = _sweep[p.entry];
        e.bounds = bounds;
        e.active = true;
        e.proxy = slot;
        e.serial = p.serial;
        e.layer = p.layer;
        e.trigger = p.trigger;
        e.body = p.body;
        e.object = &p.collider->GetGameObject();
    }
    _awake.resize(kept);
    if (_sweepStale) {
        std::size_t live = 0;
        for (std::size_t i = 0; i < _sweep.size(); ++i) {
            const SweepEntry& e = _sweep[i];
            if (e.serial == 0) continue;
            _proxies[e.proxy].entry = static_cast<std::uint32_t>(live);
            _sweep[live++] = e;
        }
        _sweep.resize(live);
        _sweepStale = false;
    }
    _unsynced.clear();
}

// After the bodies moved: the colliders under them follow.
void PhysicsWorld::RefreshUnder(const std::vector<const Transform*>& roots) {
    _parentMatrix = {};
    _passStamp = Transform::BeginStampPass();
    for (SweepEntry& e : _sweep) {
        Proxy& p = _proxies[e.proxy];
        if (!p.active || std::find(roots.begin(), roots.end(), p.root) == roots.end()) continue;
        e.active = Refresh(p, e.bounds);
        if (!e.active) e.bounds = PARKED;
    }
}

// Insertion sort: objects move a little each step, so the order from the last step is nearly
// right and this costs about one pass.
void PhysicsWorld::SortSweep() {
    for (std::size_t i = 1; i < _sweep.size(); ++i) {
        if (_sweep[i - 1].bounds.min.x <= _sweep[i].bounds.min.x) continue;
        const SweepEntry e = _sweep[i];
        std::size_t j = i;
        while (j > 0 && _sweep[j - 1].bounds.min.x > e.bounds.min.x) {
            _sweep[j] = _sweep[j - 1];
            _proxies[_sweep[j].proxy].entry = static_cast<std::uint32_t>(j);
            --j;
        }
        _sweep[j] = e;
        _proxies[e.proxy].entry = static_cast<std::uint32_t>(j);
    }
    _sweepReach.resize(_sweep.size());
    float reach = -std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < _sweep.size(); ++i) {
        if (_sweep[i].active) reach = std::max(reach, _sweep[i].bounds.max.x);
        _sweepReach[i] = reach;
    }
}

void PhysicsWorld::FindContacts() {
    _current.clear();
    const std::size_t n = _sweep.size();
    for (std::size_t i = 0; i < n; ++i) {
        const SweepEntry& a = _sweep[i];
        if (!a.active) continue;
        for (std::size_t j = i + 1; j < n && _sweep[j].bounds.min.x <= a.bounds.max.x; ++j) {
            const SweepEntry& b = _sweep[j];
            if (!b.active || (!a.trigger && !b.trigger) || !LayersCollide(a.layer, b.layer)) continue;
            // One body's colliders (a chunk's contents) never touch each other: known before the boxes.
            if ((a.body && a.body == b.body) || a.object == b.object) continue;
            if (!a.bounds.Overlaps(b.bounds)) continue;
            const Proxy& pa = _proxies[a.proxy];
            const Proxy& pb = _proxies[b.proxy];
            if ((pa.baseShape.sphere || pb.baseShape.sphere) && !geometry::Overlap(ShapeNow(pa), ShapeNow(pb))) continue;
            Contact c;
            const bool aFirst = a.serial < b.serial;
            c.key = aFirst ? PairKey{a.serial, b.serial} : PairKey{b.serial, a.serial};
            c.proxyA = aFirst ? a.proxy : b.proxy;
            c.proxyB = aFirst ? b.proxy : a.proxy;
            _current.push_back(c);
        }
    }
}

// Pairs are delivered in sweep order; callbacks may register colliders (growing the proxy and
// sweep arrays) but cannot change this step's pair list, and no reference into the arrays is
// held across a callback.
void PhysicsWorld::DeliverNewContacts() {
    _fresh.clear();
    for (std::size_t i = 0; i < _current.size(); ++i)
        if (!WasEntered(_current[i].key)) _fresh.push_back(i);
    for (std::size_t i : _fresh)
        if (!DeliverContact(_current[i])) _current[i].dropped = true;
    std::erase_if(_current, [](const Contact& c) { return c.dropped; });
    _entered.swap(_current);
    RememberEntered();
}

bool PhysicsWorld::WasEntered(const PairKey& key) const {
    if (_entered.empty()) return false;
    for (std::size_t i = HashPair(key.a, key.b) & _enteredMask;; i = (i + 1) & _enteredMask) {
        if (_enteredSet[i] == key) return true;
        if (_enteredSet[i].a == 0) return false;
    }
}

// Serials start at 1, so a zero key never names a real pair. The table keeps at least half of
// its slots free and only grows, so steady play does not allocate.
void PhysicsWorld::RememberEntered() {
    std::size_t size = 64;
    while (size < _entered.size() * 2) size *= 2;
    if (_enteredSet.size() < size) _enteredSet.resize(size);
    std::fill(_enteredSet.begin(), _enteredSet.begin() + static_cast<std::ptrdiff_t>(size), PairKey{});
    _enteredMask = size - 1;
    for (const Contact& c : _entered) {
        std::size_t i = HashPair(c.key.a, c.key.b) & _enteredMask;
        while (_enteredSet[i].a != 0) i = (i + 1) & _enteredMask;
        _enteredSet[i] = c.key;
    }
}

Collider* PhysicsWorld::Resolve(std::uint32_t proxy, std::uint64_t serial) const {
    const Proxy& p = _proxies[proxy];
    return p.serial == serial ? p.collider : nullptr;
}

Collider* PhysicsWorld::Side(const Contact& contact, bool sideA) const {
    return sideA ? Resolve(contact.proxyA, contact.key.a) : Resolve(contact.proxyB, contact.key.b);
}

// Each side that still takes part when the pair's turn comes hears of it, whatever the other side
// did in its own callback (hid or destroyed itself: it is still what touched). Returns false when
// neither side heard, so the pair is not remembered as entered.
bool PhysicsWorld::DeliverContact(const Contact& contact) {
    bool heard = false;
    for (bool sideA : {true, false}) {
        Collider* self = Side(contact, sideA);
        if (!self || !Side(contact, !sideA) || !Participates(*self)) continue;
        heard = true;
        const Ref<GameObject> own(&self->GetGameObject());
        Rigidbody* body = self->AttachedRigidbody();
        const Ref<GameObject> bodyObject(body ? &body->GetGameObject() : nullptr);
        DeliverTo(*own, contact, sideA);
        if (GameObject* b = bodyObject.Get(); b && !(bodyObject == own)) DeliverTo(*b, contact, sideA);
    }
    return heard;
}

// Every enabled component of the receiver hears of the other collider, re-checking before each
// call because an earlier callback may have switched the receiver's side off or destroyed it.
void PhysicsWorld::DeliverTo(GameObject& receiver, const Contact& contact, bool receiverIsA) {
    const Ref<GameObject> handle(&receiver);
    const std::size_t count = receiver.Components().size();
    for (std::size_t i = 0; i < count; ++i) {
        GameObject* r = handle.Get();
        Collider* self = Side(contact, receiverIsA);
        Collider* other = Side(contact, !receiverIsA);
        if (!r || i >= r->Components().size() || !self || !other || !Participates(*self)) return;
        Component* c = r->Components()[i].get();
        if (!c->IsActiveAndEnabled() || DestroyPendingInChain(*r)) continue;
        c->OnTriggerEnter(*other);
    }
}

bool PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance,
                           std::uint32_t layerMask) const {
    const float length = glm::length(direction);
    if (!(length > 1e-12f) || !(maxDistance >= 0)) return false;
    const glm::vec3 dir = direction / length;
    bool found = false;
    float best = maxDistance;
    auto consider = [&](Collider& c, const WorldShape& shape, int layer) {
        if (!((layerMask >> layer) & 1u)) return;
        float t = 0;
        if (!geometry::RayDistance(origin, dir, best, shape, t) || (found && t >= best)) return;
        // Switched off since the step: not there any more.
        if (!Participates(c)) return;
        best = t;
        found = true;
        hit.collider = &c;
        hit.distance = t;
        hit.point = origin + dir * t;
    };
    // The stretch of x the ray can reach; entries sorted by min.x, their reach by max.x.
    const float endX = origin.x + dir.x * maxDistance;
    const float lowX = std::min(origin.x, endX);
    const float highX = std::max(origin.x, endX);
    const std::size_t first =
        static_cast<std::size_t>(std::lower_bound(_sweepReach.begin(), _sweepReach.end(), lowX) - _sweepReach.begin());
    for (std::size_t i = first; i < _sweep.size() && _sweep[i].bounds.min.x <= highX; ++i) {
        const SweepEntry& e = _sweep[i];
        if (!e.active || e.bounds.max.x < lowX) continue;
        const Proxy& p = _proxies[e.proxy];
        if (p.serial != e.serial) continue;
        consider(*p.collider, ShapeNow(p), e.layer);
    }
    for (const Unsynced& u : _unsynced) {
        const Proxy& p = _proxies[u.proxy];
        if (p.serial != u.serial || !Participates(*p.collider)) continue;
        consider(*p.collider, p.collider->ComputeWorldShape(), ValidLayer(p.collider->GetGameObject().Layer()));
    }
    return found;
}

} // namespace eng
