#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/core/SlabPool.h"
#include <type_traits>
#include <vector>

namespace eng {

class Object;

// Slot table behind weak handles: an index plus a generation that changes when the slot is
// freed, so a handle to a destroyed object reads as empty instead of dangling.
class Registry {
public:
    struct Id {
        std::uint32_t index = 0;
        std::uint32_t generation = 0; // 0 means null
    };

    Id Add(Object* object);
    void Remove(Id id);
    Object* Lookup(Id id) const {
        if (id.generation == 0 || id.index >= _slots.size()) return nullptr;
        const Slot& s = _slots[id.index];
        return s.generation == id.generation ? s.object : nullptr;
    }
    std::size_t LiveCount() const { return _live; }
    // Room for a quarter more handles than were ever live at once (a scene load calls it).
    void KeepHeadroom() { _slots.reserve(_slots.size() + _slots.size() / 4); }

    // The registry of the running world; handles resolve through it.
    static Registry* Current() { return _current; }
    static void SetCurrent(Registry* r) { _current = r; }

private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
        std::uint32_t nextFree = 0;
    };
    std::vector<Slot> _slots;
    std::uint32_t _freeHead = UINT32_MAX;
    std::size_t _live = 0;
    static inline Registry* _current = nullptr;
};

// Base of everything a weak handle can point at (game objects and components).
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // Game objects and components live in the slab pool (platform/core/SlabPool.h).
    static void* operator new(std::size_t size) { return slab::Allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept { slab::Free(block, size); }

    Registry::Id GetId() const { return _id; }
    bool IsAlive() const { return _id.generation != 0; }

protected:
    friend class World;
    void RegisterObject();
    void UnregisterObject();

private:
    Registry::Id _id;
};

template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        if (object) _id = object->GetId();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const {
        Registry* r = Registry::Current();
        return r ? static_cast<T*>(r->Lookup(_id)) : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return _id.index == o._id.index && _id.generation == o._id.generation; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    void Reset() { _id = {}; }

private:
    Registry::Id _id;
};

} // namespace eng
