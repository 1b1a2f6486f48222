#pragma once
#include <coroutine>
#include <cstdint>
#include <vector>

#include "platform/routines/Routine.h"

namespace eng {

// Runs routines on the main loop: owned ones (stopped with their component or by deactivation)
// and detached tasks (owner null) that outlive any object.
class RoutineScheduler {
public:
    RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Runs the routine to its first wait right away, as the engine's StartCoroutine does.
    RoutineHandle Start(Routine routine, const Component* owner);
    // A routine awaited by another runs as its child; the parent resumes when it ends.
    RoutineHandle StartChild(Routine routine, Routine::promise_type& parent);
    void Stop(RoutineHandle handle);
    void StopAllOf(const Component* owner);
    bool IsRunning(RoutineHandle handle) const;
    void Clear();

    // Frame phase: resumes every routine whose wait is over.
    void ResumeFrame(double gameTime, double realTime, std::uint64_t frame);
    // After each physics step: resumes routines waiting for a fixed update.
    void ResumeFixed();
    std::size_t Count() const { return _liveCount; }

    // The clocks the awaitables read when a routine begins a wait.
    static RoutineScheduler* Running();
    static double GameTimeNow();
    static double RealTimeNow();
    static std::uint64_t FrameNow();

private:
    using Handle = std::coroutine_handle<Routine::promise_type>;
    struct Entry {
        Handle handle;
        const Component* owner = nullptr;
        std::uint32_t generation = 1;
        std::uint32_t parent = UINT32_MAX; // entry waiting on this one
        bool live = false;
        bool running = false;
        bool stopRequested = false;
        bool counted = false; // in its owner's routine count
    };
    RoutineHandle Register(Handle h, const Component* owner, std::uint32_t parent);
    bool IsReady(Entry& e, double gameTime, double realTime, std::uint64_t frame) const;
    void ResumeEntry(std::uint32_t index);
    void Free(std::uint32_t index);
    void Uncount(Entry& e);

    std::vector<Entry> _entries;
    std::vector<std::uint32_t> _free;
    std::size_t _liveCount = 0;
};

} // namespace eng
