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

// Colliders, bodies, trigger contacts and ray casts of one world. Each step moves the falling
// bodies, finds overlapping pairs with a sort-and-sweep along x (the road runs along x, and the
// order barely changes between steps), and delivers OnTriggerEnter for pairs that began to
// overlap, after the whole detection pass: each side still taking part hears every contact of
// the step, whatever the other side did in its own callback.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void Step(float dt);

    bool Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance,
                 std::uint32_t layerMask) const;
    void SetLayerCollision(int layerA, int layerB, bool collide);
    bool GetLayerCollision(int layerA, int layerB) const;
    glm::vec3 Gravity() const { return _gravity; }
    void SetGravity(glm::vec3 gravity) { _gravity = gravity; }

    std::size_t ColliderCount() const { return _proxies.size() - _freeProxies.size(); }
    // Pairs that are overlapping and have been entered.
    std::size_t ContactCount() const { return _entered.size(); }

private:
    friend class Collider;
    friend class Rigidbody;

    // A collider's stable slot; the serial is never reused, so a pair remembered across steps
    // cannot be mistaken for a newcomer that took the same slot.
    struct Proxy {
        Collider* collider = nullptr;
        std::uint64_t serial = 0;
        WorldShape shape;
        Rigidbody* body = nullptr;
        std::uint64_t bodyStep = 0;
        int layer = 0;
        bool trigger = false;
        bool active = false;
    };
    struct SweepEntry {
        Aabb bounds;
        std::uint32_t proxy = 0;
        int layer = 0;
        std::uint64_t serial = 0;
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
    };

    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);

    void IndexBodies();
    Rigidbody* BodyAbove(const Collider& collider) const;
    Rigidbody* BodyOf(Proxy& proxy);
    void MoveBodies(float dt);
    bool SupportBounds(const Rigidbody& body, Aabb& bounds);
    bool FindGround(const Rigidbody& body, const Aabb& support, float moveY, float& top) const;
    void RefreshProxies();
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
    std::vector<SweepEntry> _sweep;
    std::vector<Contact> _current;
    std::vector<Contact> _entered;
    // Open-addressed set of the entered pairs' keys; a zero key marks a free slot.
    std::vector<PairKey> _enteredSet;
    std::size_t _enteredMask = 0;
    std::vector<std::size_t> _fresh;
    std::vector<Rigidbody*> _bodies;
    std::vector<BodyOwner> _bodyOwners;
    std::vector<Collider*> _scratch;
    std::array<std::uint32_t, 32> _layerMasks;
    glm::vec3 _gravity{0, -9.81f, 0};
    std::uint64_t _nextSerial = 1;
    std::uint64_t _stepCount = 0;
};

} // namespace eng
