#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

#include "platform/core/SlabPool.h"

// The pool behind objects and components: blocks of every size class are distinct, aligned for
// any object, hold what is written to them, and come back for reuse once freed; sizes past the
// largest class go to the heap.
namespace {

TEST(SlabPool, BlocksAreDistinctAlignedAndReusedOnceFreed) {
    for (std::size_t size : {1u, 16u, 17u, 200u, 1024u, 4096u}) {
        const std::size_t liveBefore = eng::slab::LiveBlocks();
        std::vector<void*> blocks;
        for (int i = 0; i < 300; ++i) {
            void* b = eng::slab::Allocate(size);
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(b) % 16, 0u) << size;
            std::memset(b, i & 0xff, size);
            blocks.push_back(b);
        }
        EXPECT_EQ(std::set<void*>(blocks.begin(), blocks.end()).size(), blocks.size()) << size;
        for (int i = 0; i < 300; ++i)
            EXPECT_EQ(static_cast<unsigned char*>(blocks[static_cast<std::size_t>(i)])[size - 1], i & 0xff) << size;
        const bool pooled = size <= eng::slab::LARGEST;
        EXPECT_EQ(eng::slab::LiveBlocks(), liveBefore + (pooled ? 300 : 0)) << size;
        void* last = blocks.back();
        for (void* b : blocks) eng::slab::Free(b, size);
        EXPECT_EQ(eng::slab::LiveBlocks(), liveBefore) << size;
        if (pooled) {
            void* again = eng::slab::Allocate(size);
            EXPECT_EQ(again, last) << "the block freed last is handed out first";
            eng::slab::Free(again, size);
        }
    }
}

} // namespace
