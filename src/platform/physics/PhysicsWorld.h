#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace eng {

class GameObject;
class Transform;

// Colliders, bodies, trigger contacts and ray casts of one world. Each step finds every
// collider's world box (made again from the transforms only where something below the top of its
// hierarchy changed: a chunk's children moving with their chunk only shift by its move), moves
// the falling bodies, finds overlapping pairs with a sort-and-sweep along x (the road runs along
// x, and the order barely changes between steps; pairs within one body are rejected before their
// boxes are looked at), and delivers OnTriggerEnter for pairs that began to overlap, after the
// whole detection pass: each side still taking part hears every contact of the step, whatever
// the other side did in its own callback. Ray casts search the sorted boxes of the last step.
// Colliders that take no part (a pooled chunk's, a collected coin's) are not looked at again
// until they are enabled or their object is activated.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void Step(float dt);
    // Brings the boxes up to where the colliders stand now, without a step (no contacts).
    void SyncTransforms();

    // Sees each volume where the last step (or SyncTransforms) found it, a collider made since
    // then where it stands now, and nothing that has been switched off since.
    bool Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance,
                 std::uint32_t layerMask) const;
    void SetLayerCollision(int layerA, int layerB, bool collide);
    bool GetLayerCollision(int layerA, int layerB) const;
    glm::vec3 Gravity() const { return _gravity; }
    void SetGravity(glm::vec3 gravity) { _gravity = gravity; }

    std::size_t ColliderCount() const { return _proxies.size() - _freeProxies.size(); }
    // Pairs that are overlapping and have been entered.
    std::size_t ContactCount() const { return _entered.size(); }
    // World boxes made from the transforms since the world began (the rest were shifted).
    std::uint64_t ShapesRebuilt() const { return _shapesRebuilt; }

private:
    friend class Collider;
    friend class Rigidbody;

    // A collider's stable slot; the serial is never reused, so a pair remembered across steps
    // cannot be mistaken for a newcomer that took the same slot.
    struct Proxy {
        Collider* collider = nullptr;
        std::uint64_t serial = 0;
        WorldShape baseShape; // made from the transforms at shapeAt, with its top at rootAt
        const Transform* root = nullptr;
        glm::vec3 rootAt{0};
        glm::vec3 moved{0}; // how far the top has gone since: the shape now is baseShape moved
        std::uint64_t shapeAt = 0; // the stamp pass baseShape was made in
        Rigidbody* body = nullptr;
        std::uint64_t bodyAt = 0;
        std::uint64_t bodyVersion = 0;
        std::uint32_t entry = 0; // its place in _sweep
        int layer = 0;
        bool trigger = false;
        bool active = false;
        bool made = false; // baseShape and body have been found once
        bool turnFree = false; // a sphere about its object's origin: its own rotation moves nothing
        bool awake = false;   // listed in _awake
        bool inSweep = false; // has an entry in _sweep (entry is then valid)
    };
    struct SweepEntry {
        Aabb bounds;
        std::uint32_t proxy = 0;
        int layer = 0;
        std::uint64_t serial = 0;
        const Rigidbody* body = nullptr;
        const GameObject* object = nullptr;
        bool trigger = false;
        bool active = false;
    };
    struct PairKey {
        std::uint64_t a = 0;
        std::uint64_t b = 0;
        bool operator==(const PairKey&) const = default;
    };
    struct Contact {
        PairKey key;
        std::uint32_t proxyA = 0;
        std::uint32_t proxyB = 0;
        bool dropped = false;
    };
    struct BodyOwner {
        const GameObject* object;
        Rigidbody* body;
        bool operator==(const BodyOwner&) const = default;
    };
    struct Unsynced {
        std::uint32_t proxy;
        std::uint64_t serial;
    };
    // The world matrix of the last parent seen, while a pass makes shapes in slot order, where
    // the colliders of one template sit together. Valid only while nothing moves.
    struct ParentMatrix {
        const Transform* parent = nullptr;
        glm::mat3 basis{1};
        glm::vec3 origin{0};
    };

    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Wake(Collider& collider);
    void WakeSlot(std::uint32_t slot);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);

    void IndexBodies();
    Rigidbody* BodyAbove(const Collider& collider) const;
    bool Refresh(Proxy& proxy, Aabb& bounds);
    static WorldShape ShapeNow(const Proxy& proxy);
    glm::mat4 WorldMatrix(const Transform& t);
    void MoveBodies(float dt);
    bool SupportBounds(const Rigidbody& body, Aabb& bounds);
    bool FindGround(const Rigidbody& body, const Aabb& support, float moveY, float& top) const;
    void RefreshProxies();
    void DropEntry(Proxy& proxy);
    void RefreshUnder(const std::vector<const Transform*>& roots);
    void SortSweep();
    void FindContacts();
    void DeliverNewContacts();
    bool DeliverContact(const Contact& contact);
    void DeliverTo(GameObject& receiver, const Contact& contact, bool receiverIsA);
    Collider* Side(const Contact& contact, bool sideA) const;
    Collider* Resolve(std::uint32_t proxy, std::uint64_t serial) const;
    bool WasEntered(const PairKey& key) const;
    void RememberEntered();
    bool LayersCollide(int a, int b) const { return (_layerMasks[static_cast<std::size_t>(a)] >> b) & 1u; }

    static constexpr std::size_t CONTACTS_RESERVED = 1024;

    std::vector<Proxy> _proxies;
    std::vector<std::uint32_t> _freeProxies;
    // The slots a step looks at: every collider that took part in the last step, and those
    // registered or enabled since. The rest wait, their boxes parked, until Wake.
    std::vector<std::uint32_t> _awake;
    bool _awakeUnsorted = false;
    std::vector<SweepEntry> _sweep; // the colliders that take part, sorted by min.x
    // _sweep's largest max.x up to each entry: with the entries sorted by min.x, a ray's stretch
    // along x bounds the entries it can meet to one run found by two binary searches.
    std::vector<float> _sweepReach;
    std::vector<Unsynced> _unsynced; // registered since the last refresh
    bool _sweepStale = false;        // holds entries of colliders gone or switched off since
    std::vector<Contact> _current;
    std::vector<Contact> _entered;
    // Open-addressed set of the entered pairs' keys; a zero key marks a free slot.
    std::vector<PairKey> _enteredSet;
    std::size_t _enteredMask = 0;
    std::vector<std::size_t> _fresh;
    std::vector<Rigidbody*> _bodies;
    std::vector<BodyOwner> _bodyOwners;
    std::vector<BodyOwner> _bodyOwnersBefore;
    std::uint64_t _bodiesVersion = 1;
    std::vector<std::uint32_t> _scratchProxies;
    std::vector<const Transform*> _movedRoots;
    ParentMatrix _parentMatrix;
    std::uint64_t _passStamp = 0; // this refresh pass's stamp (Transform::BeginStampPass)
    std::array<std::uint32_t, 32> _layerMasks;
    glm::vec3 _gravity{0, -9.81f, 0};
    std::uint64_t _nextSerial = 1;
    std::uint64_t _shapesRebuilt = 0;
};

} // namespace eng
