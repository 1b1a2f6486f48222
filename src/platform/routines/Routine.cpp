/*
 * Supplies the memory for coroutine frames and records what each co_await is waiting for. Frames
 * are drawn from per-size free lists shared by every routine, and the frame's size alone decides
 * which list it comes from and returns to. An await does no waiting itself: await_transform writes
 * the kind of wait, its deadline and the current frame into the promise, and the scheduler reads
 * them back to decide when to resume. Awaits that are already satisfied report ready, so the
 * routine runs on without suspending.
 */
#include "platform/routines/Routine.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <new>

#include "platform/core/Time.h"
#include "platform/routines/RoutineScheduler.h"
#include "platform/services/Log.h"

namespace eng {

namespace {

// Size-class free lists for coroutine frames. Main thread only, like every routine. Each class
// keeps its reserve; a block freed beyond it goes back to the heap, so a burst (a line of
// thousands of air coins, each spinning in a routine) does not hold its peak for ever.
constexpr std::array<std::size_t, 6> BLOCK_SIZES{128, 256, 512, 1024, 2048, 4096};

// A resting block holds the pointer to the next one in its own first bytes, so the lists need no
// storage of their own. Blocks in use are on no list and are only counted.
struct FramePool {
    std::array<void*, BLOCK_SIZES.size()> freeLists{};
    std::array<std::size_t, BLOCK_SIZES.size()> held{};    // blocks of the class, in use or resting
    std::array<std::size_t, BLOCK_SIZES.size()> reserve{}; // blocks the class keeps when idle
    std::size_t inUse = 0;
    std::size_t heapFallbacks = 0;
    ~FramePool() {
        for (void*& head : freeLists)
            while (head) {
                // The link lies inside the block, so it must be read before the block is deleted.
                void* next = *static_cast<void**>(head);
                ::operator delete(head);
                head = next;
            }
    }
};

FramePool& Pool() {
    // Built on the first call, so it is ready however early a routine is created.
    static FramePool pool;
    return pool;
}

// Picks the smallest class that fits: 128 bytes gives 0, 129 gives 1, and 4097 gives -1, which
// sends the frame to the plain heap.
int ClassOf(std::size_t size) {
    for (std::size_t i = 0; i < BLOCK_SIZES.size(); ++i)
        if (size <= BLOCK_SIZES[i]) return static_cast<int>(i);
    return -1;
}

} // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    FramePool& pool = Pool();
    const int cls = ClassOf(size);
    if (cls < 0) {
        ++pool.heapFallbacks;
        return ::operator new(size);
    }
    ++pool.inUse;
    void*& head = pool.freeLists[static_cast<std::size_t>(cls)];
    if (head) {
        void* block = head;
        head = *static_cast<void**>(block);
        return block;
    }
    // Only an empty list makes the class grow; a reused block is already in held.
    ++pool.held[static_cast<std::size_t>(cls)];
    return ::operator new(BLOCK_SIZES[static_cast<std::size_t>(cls)]);
}

// The size is the one operator new was given, so the class found here matches and a frame too
// large for the pool skips the counters on both sides.
void Routine::promise_type::operator delete(void* p, std::size_t size) noexcept {
    FramePool& pool = Pool();
    const int cls = ClassOf(size);
    if (cls < 0) {
        ::operator delete(p);
        return;
    }
    --pool.inUse;
    const auto c = static_cast<std::size_t>(cls);
    // With a reserve of 512 and 513 blocks held, this block goes to the heap and held falls to
    // 512; the next one freed rests on the list.
    if (pool.held[c] > pool.reserve[c]) {
        --pool.held[c];
        ::operator delete(p);
        return;
    }
    void*& head = pool.freeLists[c];
    *static_cast<void**>(p) = head;
    head = p;
}

// heapFallbacks is a running total of oversized frames and does not fall when they are freed,
// unlike the other two figures.
RoutinePoolStats GetRoutinePoolStats() {
    const FramePool& pool = Pool();
    std::size_t held = 0;
    for (const std::size_t n : pool.held) held += n;
    return {pool.inUse, pool.heapFallbacks, held};
}

void ReserveRoutineFrames(std::size_t perClass) {
    FramePool& pool = Pool();
    for (std::size_t cls = 0; cls < BLOCK_SIZES.size(); ++cls) {
        // Counts resting blocks only, so blocks in use come on top: with 100 in use and 512
        // wanted, held reaches 612, and later frees give the surplus back.
        std::size_t have = 0;
        for (void* b = pool.freeLists[cls]; b; b = *static_cast<void**>(b)) ++have;
        // Large frames are rare; keep fewer of them.
        const std::size_t want = cls < 3 ? perClass : perClass / 16;
        // The reserve never shrinks, so a later call with a smaller number leaves it as it was. A
        // perClass of 512 asks for 512 blocks in each of the three smallest classes and 32 in each
        // larger one.
        pool.reserve[cls] = std::max(pool.reserve[cls], want);
        for (; have < want; ++have) {
            void* block = ::operator new(BLOCK_SIZES[cls]);
            *static_cast<void**>(block) = pool.freeLists[cls];
            pool.freeLists[cls] = block;
            ++pool.held[cls];
        }
    }
}

// The exception stops here and the coroutine goes on to its final suspend, so the scheduler sees
// it as finished and a waiting parent resumes as usual.
void Routine::promise_type::unhandled_exception() { Debug::LogError("A routine ended with an exception"); }

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
    wait = WaitKind::GameTime;
    // The deadline is fixed once, when the wait begins. The frame stored with it makes even a wait
    // of zero seconds last until a later frame.
    until = Time::DueAt(RoutineScheduler::GameTimeNow(), w.seconds);
    frame = RoutineScheduler::FrameNow();
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    wait = WaitKind::RealTime;
    until = Time::DueAt(RoutineScheduler::RealTimeNow(), w.seconds);
    frame = RoutineScheduler::FrameNow();
    return {};
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    wait = WaitKind::Frame;
    frame = RoutineScheduler::FrameNow();
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForFixedUpdate) {
    wait = WaitKind::Fixed;
    frame = RoutineScheduler::FrameNow();
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
    wait = WaitKind::Until;
    // The predicate moves into the promise because it is called again on later frames, for as long
    // as the wait lasts.
    predicate = std::move(w.predicate);
    frame = RoutineScheduler::FrameNow();
    return {};
}

Routine::promise_type::MaybeSuspend Routine::promise_type::await_transform(Completion c) {
    // An empty Completion counts as done, so awaiting one passes straight through.
    if (c.IsDone()) return {true};
    wait = WaitKind::Completion;
    completion = std::move(c);
    frame = RoutineScheduler::FrameNow();
    return {false};
}

Routine::promise_type::MaybeSuspend Routine::promise_type::await_transform(Routine&& child) {
    RoutineScheduler* scheduler = RoutineScheduler::Running();
    if (!scheduler) return {true};
    // The child runs to its first wait inside this call, while the parent is still marked as
    // running.
    const RoutineHandle h = scheduler->StartChild(std::move(child), *this);
    // A child that ended at once has already been freed and will wake nobody, so the parent must
    // not suspend for it.
    if (!scheduler->IsRunning(h)) return {true};
    wait = WaitKind::Child;
    this->child = h;
    frame = RoutineScheduler::FrameNow();
    return {false};
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        // The frame held so far is destroyed first, since nothing else would own it once the
        // handle is overwritten.
        if (_handle) _handle.destroy();
        _handle = o._handle;
        o._handle = {};
    }
    return *this;
}

// Destroys only a frame that was not handed on: Release empties the handle, and from then on the
// scheduler owns the frame.
Routine::~Routine() {
    if (_handle) _handle.destroy();
}

} // namespace eng
