#pragma once
#include <cstddef>

// Linked into the allocation tests and the benchmarks, this replaces the global allocator with one
// that counts, so a stretch of frames can be shown to allocate nothing. Only the main thread's
// allocations are counted while counting is on.
namespace alloc_test {
void StartCounting();
std::size_t StopCounting(); // allocations since StartCounting
} // namespace alloc_test
