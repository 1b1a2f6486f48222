#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Component.h"
#include "platform/core/Prefab.h"
#include "platform/core/Registry.h"

namespace eng {
class GameObject;
}

// Keeps copies of templates that come and go often (projectiles, beams, hit effects) and shows
// a resting copy again instead of spawning a new one, so steady play spawns nothing. A copy lives
// for the lifetime it was spawned with, or until Despawn; either way it is only hidden, at the
// end of the frame's late update, as a destroy would take effect at the end of the frame. The
// copies belong to the scene and go with it.
class ObjectPool final : public eng::Component {
public:
    // Makes `count` resting copies of the template ahead of play.
    void Prewarm(const eng::Prefab& prefab, int count);
    // A copy placed and shown; lifetime 0 or less keeps it until Despawn.
    eng::GameObject& Spawn(const eng::Prefab& prefab, glm::vec3 position, glm::quat rotation, float lifetime);
    // Puts a copy back to rest at the end of this frame's late update. False when the object is
    // not one of this pool's copies.
    bool Despawn(const eng::GameObject& copy);
    bool IsLive(const eng::GameObject& copy) const;
    // Which spawn of the copy is out now (counting from 1); 0 while it rests.
    std::uint32_t SpawnNumber(const eng::GameObject& copy) const;

    int LiveCount() const;
    // Calls f(GameObject&) for every copy out in play.
    template <class F> void ForEachLive(F&& f) const {
        for (const Copy& c : _copies)
            if (eng::GameObject* object = c.live ? c.object.Get() : nullptr) f(*object);
    }
    int CopyCount() const { return static_cast<int>(_copies.size()); }

    void LateUpdate() override;

    // The pool a copy came from, if any.
    static ObjectPool* PoolOf(const eng::GameObject& copy);

private:
    struct Copy {
        const eng::Prefab* prefab = nullptr;
        eng::Ref<eng::GameObject> object;
        double endsAt = 0; // game time; 0 for no lifetime
        bool live = false;
        bool releasing = false;
        std::uint32_t spawns = 0;
    };
    Copy* Find(const eng::GameObject& copy);
    const Copy* Find(const eng::GameObject& copy) const;
    Copy& Make(const eng::Prefab& prefab);

    std::vector<Copy> _copies;
    eng::Ref<eng::GameObject> _resting;
};

// A handle to one spawn of an object: it reads empty once that spawn has ended, even when the pool
// has sent the same copy out again since, as a handle to a destroyed object would.
class SpawnedRef {
public:
    SpawnedRef() = default;
    SpawnedRef(eng::GameObject* object); // not explicit: it is assigned like a handle
    eng::GameObject* Get() const;
    explicit operator bool() const { return Get() != nullptr; }

private:
    eng::Ref<eng::GameObject> _object;
    std::uint32_t _spawn = 0;
};

// Ends a spawned object: back to its pool if it came from one, else destroyed (end of frame).
void Despawn(eng::GameObject& object);
// Spawns from the pool when there is one, else instantiates with a destroy after `lifetime`.
eng::GameObject& SpawnFrom(ObjectPool* pool, const eng::Prefab& prefab, glm::vec3 position, glm::quat rotation,
                           float lifetime);
