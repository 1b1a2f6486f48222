#pragma once
#include <cstddef>
#include <vector>

// Memory for game objects and components: blocks in size classes of 16 bytes, carved from
// 64 KB slabs and reused through free lists, so spawning a template in steady play takes no heap
// once the classes have seen their peak, and objects made together sit together in memory.
// Free lists are per thread; slabs are never returned (they stay listed, so nothing leaks).
namespace eng::slab {

constexpr std::size_t GRANULE = 16;
constexpr std::size_t LARGEST = 1024; // bigger blocks come from the heap

void* Allocate(std::size_t size);
void Free(void* block, std::size_t size) noexcept;
// Blocks handed out and not freed yet, on this thread (for tests).
std::size_t LiveBlocks();
// Slabs carved so far, by every thread: the pool's memory is this many times 64 KB.
std::size_t SlabCount();

// Busier moments than any before would carve new slabs mid-play: called while a scene loads, this
// gives every size class room for a quarter more blocks than it ever had out at once, on this
// thread, so play that stays within that takes no heap.
constexpr std::size_t HEADROOM_DIVISOR = 4;
void KeepHeadroom();

} // namespace eng::slab

namespace eng {

// A standard allocator over the slab pool, for the small lists every object carries (its
// components, its children): they grow in pooled blocks instead of on the heap.
template <class T> struct SlabAllocator {
    using value_type = T;
    SlabAllocator() noexcept = default;
    template <class U> SlabAllocator(const SlabAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(slab::Allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { slab::Free(p, n * sizeof(T)); }
    template <class U> bool operator==(const SlabAllocator<U>&) const noexcept { return true; }
};

// A list member of a component that templates fill (a ramp's parked cars): pooled like the
// component itself, so spawning the template in steady play stays off the heap.
template <class T> using PooledVector = std::vector<T, SlabAllocator<T>>;

} // namespace eng
