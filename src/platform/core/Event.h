#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Function.h"
#include "platform/core/MethodKey.h"
#include "platform/core/SlabPool.h"

namespace eng {

// A plain multicast event. Handlers are keyed by (object, member function) so that a subscriber
// unsubscribes with the same pair it subscribed with; handlers added or removed while the event
// is raised take effect from the next raise. The handler list lives in the slab pool: events of
// spawned objects and scenes' own objects fill a new one each time, off the heap.
template <class... Args> class Event {
public:
    using Handler = Function<void(Args...), 40>;

    template <class T> void Add(T* target, void (T::*method)(Args...)) {
        Entry e;
        e.target = target;
        e.key = MethodKey::Of(method);
        e.call = [target, method](Args... a) { (target->*method)(a...); };
        _entries.push_back(std::move(e));
    }
    template <class T> void Remove(T* target, void (T::*method)(Args...)) {
        const MethodKey key = MethodKey::Of(method);
        for (auto it = _entries.rbegin(); it != _entries.rend(); ++it) {
            if (it->target == target && it->key == key && it->call) {
                it->call = nullptr;
                _dirty = true;
                break;
            }
        }
        Compact();
    }
    // Anonymous handler; returns an id for RemoveId.
    std::uint32_t Add(Handler fn) {
        Entry e;
        e.id = ++_nextId;
        e.call = std::move(fn);
        _entries.push_back(std::move(e));
        return e.id;
    }
    void RemoveId(std::uint32_t id) {
        for (auto& e : _entries)
            if (e.id == id && e.call) {
                e.call = nullptr;
                _dirty = true;
            }
        Compact();
    }
    void Clear() {
        for (auto& e : _entries) e.call = nullptr;
        _dirty = true;
        Compact();
    }
    // Room for n handlers, so subscribing up to n of them never allocates.
    void Reserve(std::size_t n) { _entries.reserve(n); }
    bool HasHandlers() const {
        for (auto& e : _entries)
            if (e.call) return true;
        return false;
    }
    int Count() const {
        int n = 0;
        for (auto& e : _entries) n += e.call ? 1 : 0;
        return n;
    }
    void Invoke(Args... args) {
        ++_raising;
        const std::size_t n = _entries.size();
        for (std::size_t i = 0; i < n && i < _entries.size(); ++i) {
            if (_entries[i].call) {
                // A copy: the handler may unsubscribe itself or add handlers, moving the entries.
                auto call = _entries[i].call;
                call(args...);
            }
        }
        --_raising;
        Compact();
    }

private:
    struct Entry {
        const void* target = nullptr;
        MethodKey key;
        std::uint32_t id = 0;
        Handler call;
    };
    void Compact() {
        if (_raising || !_dirty) return;
        std::erase_if(_entries, [](const Entry& e) { return !e.call; });
        _dirty = false;
    }
    PooledVector<Entry> _entries;
    std::uint32_t _nextId = 0;
    int _raising = 0;
    bool _dirty = false;
};

} // namespace eng
