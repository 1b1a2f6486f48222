#pragma once
#include <coroutine>
#include <cstdint>
#include <memory>

#include "platform/core/Function.h"
#include "platform/core/SlabPool.h"

namespace eng {

class Component;

// What a routine can wait on.
struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};
struct NextFrame {};
struct WaitForFixedUpdate {};
struct WaitUntil {
    Function<bool()> predicate;
};

// A completion that routines and tasks can await; the transition overlay hands one out. Its
// shared flag lives in the slab pool, so a completion made in play takes no heap.
class Completion {
public:
    static Completion Make() { return Completion(std::allocate_shared<bool>(SlabAllocator<bool>{}, false)); }
    Completion() = default;
    void Complete() const {
        if (_done) *_done = true;
    }
    bool IsDone() const { return !_done || *_done; }

private:
    explicit Completion(std::shared_ptr<bool> s) : _done(std::move(s)) {}
    std::shared_ptr<bool> _done;
};

enum class WaitKind : std::uint8_t { None, Frame, GameTime, RealTime, Until, Completion, Child, Fixed };

struct RoutineHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    explicit operator bool() const { return generation != 0; }
};

// A C++20 coroutine run by the engine's scheduler. Frames come from a pool, so starting one in
// steady play does not touch the heap. Awaiting another Routine runs it as a child.
class Routine {
public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        double until = 0;          // game or real time to resume at
        std::uint64_t frame = 0;   // frame the wait began in
        Function<bool()> predicate;
        Completion completion;
        RoutineHandle child;
        std::uint32_t selfIndex = UINT32_MAX; // slot in the scheduler
        const Component* owner = nullptr;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::suspend_always await_transform(WaitForSeconds w);
        std::suspend_always await_transform(WaitForSecondsRealtime w);
        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(WaitForFixedUpdate);
        std::suspend_always await_transform(WaitUntil w);
        struct MaybeSuspend {
            bool ready;
            bool await_ready() const noexcept { return ready; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        MaybeSuspend await_transform(Completion c);
        MaybeSuspend await_transform(Routine&& child);

        static void* operator new(std::size_t size);
        static void operator delete(void* p, std::size_t size) noexcept;
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : _handle(o._handle) { o._handle = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    std::coroutine_handle<promise_type> Release() {
        auto h = _handle;
        _handle = {};
        return h;
    }

private:
    explicit Routine(std::coroutine_handle<promise_type> h) : _handle(h) {}
    std::coroutine_handle<promise_type> _handle;
};

// Frame pool statistics, for the allocation tests and benchmarks.
struct RoutinePoolStats {
    std::size_t blocksInUse;
    std::size_t heapFallbacks;
    std::size_t blocksHeld; // taken from the heap and not given back: in use or resting
};
RoutinePoolStats GetRoutinePoolStats();
// Fills the frame pool ahead of play, so the first use of a routine in a run takes no heap; the
// pool keeps that many when idle and gives the heap back whatever a busier moment took beyond.
void ReserveRoutineFrames(std::size_t perClass);

} // namespace eng
