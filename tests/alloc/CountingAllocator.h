#pragma once
#include <cstddef>
#include <string>

// Linked into the allocation tests and the benchmarks, this replaces the global allocator with one
// that counts, so a stretch of frames can be shown to allocate nothing. Only the main thread's
// allocations are counted while counting is on.
namespace alloc_test {
void StartCounting();
std::size_t StopCounting(); // allocations since StartCounting
// Where the first allocation since StartCounting came from, one frame of the call stack a line
// (names where the binary exports them, offsets otherwise); empty when nothing was allocated.
std::string FirstAllocationStack();

// Allocations made while `work` runs.
template <class F> std::size_t Counted(F&& work) {
    StartCounting();
    work();
    return StopCounting();
}
} // namespace alloc_test
