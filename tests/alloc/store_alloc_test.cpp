#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CountingAllocator.h"
#include "platform/services/SqliteStore.h"

namespace {

// The caller's side of the save store: frames that change the same keys again and again, back
// to back so the writer falls behind, allocate nothing once the batches have their size.
TEST(StoreFrames, RepeatedKeysBackToBackAllocateNothingOnTheCallersSide) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("runner_alloc_store_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    {
        eng::SqliteStore store((dir / "prefs.db").string());
        ASSERT_TRUE(store.IsPersistent());
        const char* keys[] = {"Coin", "DonateCoin", "CurrentHero", "Music", "Sound", "CaseLastTime"};
        auto frame = [&](int n) {
            for (const char* key : keys) store.SetInt(key, n);
            store.SetString("SavedQuests", R"([{"id":3,"progress":12,"target":50}])");
            store.EndFrame();
        };
        // The writer takes each batch by swap, so the batches change places; every one of them
        // must have held a full frame once. A flush makes the writer take and commit one.
        for (int round = 0; round < 6; ++round) {
            for (int n = 0; n < 300; ++n) frame(round * 300 + n);
            ASSERT_TRUE(store.Flush());
        }
        alloc_test::StartCounting();
        for (int n = 2000; n < 6000; ++n) frame(n);
        const std::size_t allocations = alloc_test::StopCounting();
        EXPECT_EQ(allocations, 0u);
        ASSERT_TRUE(store.Flush());
        EXPECT_EQ(store.GetInt("Coin"), 5999);
    }
    {
        eng::SqliteStore reopened((dir / "prefs.db").string());
        EXPECT_EQ(reopened.GetInt("Coin"), 5999);
    }
    std::filesystem::remove_all(dir);
}

// A frame that changes more keys at once than any frame before (a reset of the settings, a run's
// end) still hands them over without the heap: every batch has room for the game's keys.
TEST(StoreFrames, AFrameOfManyKeysAfterFramesOfOneAllocatesNothing) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("runner_alloc_store_many_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    {
        eng::SqliteStore store((dir / "prefs.db").string());
        ASSERT_TRUE(store.IsPersistent());
        std::vector<std::string> keys;
        for (int i = 0; i < 200; ++i) keys.push_back("current_level Hero Number " + std::to_string(i));
        // Each key known to the store, one a frame, each batch holding one key at a time.
        for (const std::string& key : keys) {
            store.SetInt(key, 0);
            store.EndFrame();
            ASSERT_TRUE(store.Flush());
        }
        const std::size_t allocations = alloc_test::Counted([&] {
            for (int frame = 1; frame <= 3; ++frame) {
                for (const std::string& key : keys) store.SetInt(key, frame);
                store.EndFrame();
            }
        });
        EXPECT_EQ(allocations, 0u);
        ASSERT_TRUE(store.Flush());
        EXPECT_EQ(store.GetInt(keys.back()), 3);
    }
    std::filesystem::remove_all(dir);
}

} // namespace
