#pragma once
#include <cstddef>

// The global allocator of this test binary counts every allocation, so a test can prove that a
// stretch of frames allocates nothing. Only the main thread's allocations are counted while
// counting is on.
namespace alloc_test {
void StartCounting();
std::size_t StopCounting(); // allocations since StartCounting
} // namespace alloc_test
