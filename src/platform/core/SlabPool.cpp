#include "platform/core/SlabPool.h"

#include <array>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__) && __has_include(<sanitizer/asan_interface.h>)
#include <sanitizer/asan_interface.h>
#define RUNNER_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define RUNNER_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define RUNNER_POISON(p, n) ((void)(p), (void)(n))
#define RUNNER_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace eng::slab {

namespace {

constexpr std::size_t CLASSES = LARGEST / GRANULE;
constexpr std::size_t SLAB_BYTES = 64 * 1024;

// Every slab ever made, so the memory stays reachable however threads come and go.
std::mutex slabsMutex;
std::vector<std::unique_ptr<std::byte[]>>& Slabs() {
    static auto* slabs = new std::vector<std::unique_ptr<std::byte[]>>();
    return *slabs;
}

// The free blocks of each class are kept outside the blocks, so a freed block can be poisoned
// whole under the address sanitizer and a use after free is still caught.
struct ThreadPool {
    std::array<std::vector<void*>, CLASSES> free;
    std::size_t live = 0;
    // Per class: blocks handed out now, the most ever out at once, and every block carved.
    std::array<std::size_t, CLASSES> liveIn{};
    std::array<std::size_t, CLASSES> peakIn{};
    std::array<std::size_t, CLASSES> carvedIn{};

    void Refill(std::size_t index) {
        const std::size_t block = (index + 1) * GRANULE;
        auto slab = std::make_unique<std::byte[]>(SLAB_BYTES);
        std::byte* base = slab.get();
        {
            std::lock_guard lock(slabsMutex);
            Slabs().push_back(std::move(slab));
        }
        std::vector<void*>& list = free[index];
        // Room for every block of the class at once, so giving them all back never grows the list.
        carvedIn[index] += SLAB_BYTES / block;
        list.reserve(carvedIn[index]);
        // Handed out from the start of the slab onwards, so objects made one after another sit
        // one after another.
        for (std::size_t offset = SLAB_BYTES / block * block; offset >= block; offset -= block) {
            list.push_back(base + offset - block);
            RUNNER_POISON(base + offset - block, block);
        }
    }
};

// A thread's pool goes with the thread, but static objects destroyed after the main thread's
// thread-local ones (the content library at exit) still give blocks back: once the pool is gone,
// a freed block is simply dropped (its slab stays listed) and new blocks come from the heap.
thread_local ThreadPool* threadPool = nullptr;
thread_local bool poolGone = false;

struct PoolReaper {
    ~PoolReaper() {
        delete threadPool;
        threadPool = nullptr;
        poolGone = true;
    }
};
thread_local PoolReaper reaper;

ThreadPool* Pool() {
    if (!threadPool && !poolGone) {
        threadPool = new ThreadPool();
        (void)&reaper; // registers the reaper for this thread
    }
    return threadPool;
}

std::size_t ClassOf(std::size_t size) { return (size + GRANULE - 1) / GRANULE - 1; }

} // namespace

void* Allocate(std::size_t size) {
    if (size == 0) size = 1;
    if (size > LARGEST) return ::operator new(size);
    ThreadPool* pool = Pool();
    if (!pool) return ::operator new(size);
    const std::size_t index = ClassOf(size);
    std::vector<void*>& list = pool->free[index];
    if (list.empty()) pool->Refill(index);
    void* block = list.back();
    list.pop_back();
    RUNNER_UNPOISON(block, (index + 1) * GRANULE);
    ++pool->live;
    if (++pool->liveIn[index] > pool->peakIn[index]) pool->peakIn[index] = pool->liveIn[index];
    return block;
}

void Free(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (size == 0) size = 1;
    if (size > LARGEST) {
        ::operator delete(block, size);
        return;
    }
    ThreadPool* pool = Pool();
    if (!pool) return;
    const std::size_t index = ClassOf(size);
    RUNNER_POISON(block, (index + 1) * GRANULE);
    pool->free[index].push_back(block);
    --pool->live;
    // A block another thread carved is freed into this one's list; the counts stay at 0.
    if (pool->liveIn[index] > 0) --pool->liveIn[index];
}

void KeepHeadroom() {
    ThreadPool* pool = Pool();
    if (!pool) return;
    for (std::size_t index = 0; index < CLASSES; ++index) {
        const std::size_t peak = pool->peakIn[index];
        const std::size_t live = pool->liveIn[index];
        const std::size_t wanted = peak + peak / HEADROOM_DIVISOR;
        while (live + pool->free[index].size() < wanted) pool->Refill(index);
    }
}

std::size_t SlabCount() {
    std::lock_guard lock(slabsMutex);
    return Slabs().size();
}

std::size_t LiveBlocks() {
    const ThreadPool* pool = Pool();
    return pool ? pool->live : 0;
}

} // namespace eng::slab
