/*
 * Wraps a callable in a fixed buffer and hides its type behind a static table of four functions:
 * call, copy, move and destroy. The table pointer doubles as the full-or-empty flag, so it is set
 * only after the callable has been constructed and cleared once it has been destroyed. Assignment
 * empties the target before filling it from the source.
 */
#pragma once
#include <cstddef>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

namespace eng {

// A callable stored in place (no heap), so callbacks of pooled tweens, timers and events can be
// set in steady play without allocating. Captures larger than the buffer are a compile error.
template <class Signature, std::size_t Capacity = 48> class Function;

template <class R, class... Args, std::size_t Capacity> class Function<R(Args...), Capacity> {
public:
    Function() = default;
    Function(std::nullptr_t) {}

    // Excludes Function itself: otherwise copying a non-const Function would pick this template
    // over the copy constructor and try to store a Function inside its own buffer.
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Function>>>
    Function(F&& f) {
        using Fn = std::decay_t<F>;
        static_assert(sizeof(Fn) <= Capacity, "capture too large for eng::Function");
        static_assert(alignof(Fn) <= alignof(std::max_align_t), "over-aligned capture");
        new (_storage) Fn(std::forward<F>(f));
        _ops = &OpsFor<Fn>::ops;
    }

    Function(const Function& o) {
        if (o._ops) {
            o._ops->copy(_storage, o._storage);
            _ops = o._ops;
        }
    }
    Function(Function&& o) noexcept {
        if (o._ops) {
            o._ops->move(_storage, o._storage);
            _ops = o._ops;
            // The moved-from callable still needs its destructor; Reset runs it and leaves the
            // source empty.
            o.Reset();
        }
    }
    Function& operator=(const Function& o) {
        // Without this test, self-assignment would destroy the callable before copying it.
        if (this != &o) {
            Reset();
            if (o._ops) {
                o._ops->copy(_storage, o._storage);
                _ops = o._ops;
            }
        }
        return *this;
    }
    Function& operator=(Function&& o) noexcept {
        if (this != &o) {
            Reset();
            if (o._ops) {
                o._ops->move(_storage, o._storage);
                _ops = o._ops;
                o.Reset();
            }
        }
        return *this;
    }
    Function& operator=(std::nullptr_t) {
        Reset();
        return *this;
    }
    ~Function() { Reset(); }

    void Reset() {
        if (_ops) {
            _ops->destroy(_storage);
            _ops = nullptr;
        }
    }
    explicit operator bool() const { return _ops != nullptr; }
    // Needs a stored callable; an empty Function has no table to call through.
    R operator()(Args... args) const { return _ops->call(_storage, std::forward<Args>(args)...); }

private:
    struct Ops {
        R (*call)(void*, Args&&...);
        void (*copy)(void*, const void*);
        void (*move)(void*, void*);
        void (*destroy)(void*);
    };
    template <class Fn> struct OpsFor {
        static R Call(void* s, Args&&... a) { return (*static_cast<Fn*>(s))(std::forward<Args>(a)...); }
        // Instantiated for each stored type through ops, so move-only captures do not compile.
        static void Copy(void* d, const void* s) { new (d) Fn(*static_cast<const Fn*>(s)); }
        static void Move(void* d, void* s) { new (d) Fn(std::move(*static_cast<Fn*>(s))); }
        static void Destroy(void* s) { static_cast<Fn*>(s)->~Fn(); }
        static constexpr Ops ops{&Call, &Copy, &Move, &Destroy};
    };
    // mutable lets the const call operator run callables that change their own captures.
    alignas(std::max_align_t) mutable unsigned char _storage[Capacity];
    const Ops* _ops = nullptr;
};

using Action = Function<void()>;

} // namespace eng
