#include <gtest/gtest.h>

#include <string>

#include "platform/services/StoreTable.h"

// A batch gathers the changes of one or more frames: one value per key, the last one, so a writer
// that falls behind is handed no more than the keys that changed, however many frames passed.
namespace eng {
namespace {

StoreValue Int(int i) {
    StoreValue v;
    v.type = StoreType::Int;
    v.i = i;
    return v;
}

StoreValue Text(const char* s) {
    StoreValue v;
    v.type = StoreType::String;
    v.s = s;
    return v;
}

const StoreChange* Find(const StoreBatch& b, const std::string& key) {
    for (std::size_t i = 0; i < b.Size(); ++i)
        if (b[i].key == key) return &b[i];
    return nullptr;
}

TEST(StoreBatch, RepeatedKeysKeepOneSlotWithTheLastValue) {
    StoreBatch b;
    for (int frame = 0; frame < 20000; ++frame) {
        b.Add("Coin", Int(frame));
        b.Add("Key" + std::to_string(frame % 40), Int(frame));
    }
    b.Add("Language", Text("ru"));
    b.Add("Language", StoreValue{}); // deleted in the end
    ASSERT_EQ(b.Size(), 42u);
    EXPECT_EQ(Find(b, "Coin")->value.i, 19999);
    EXPECT_EQ(Find(b, "Key7")->value.i, 19967);
    EXPECT_EQ(Find(b, "Language")->value.type, StoreType::None);
}

TEST(StoreBatch, MergeLetsTheLaterBatchWinAndItsDeleteAllWipe) {
    StoreBatch earlier;
    earlier.Add("Coin", Int(1));
    earlier.Add("Music", Int(0));
    StoreBatch later;
    later.Add("Coin", Int(2));
    later.Add("Sound", Int(1));
    earlier.Merge(later);
    EXPECT_EQ(earlier.Size(), 3u);
    EXPECT_EQ(Find(earlier, "Coin")->value.i, 2);
    EXPECT_EQ(Find(earlier, "Music")->value.i, 0);

    StoreBatch wipe;
    wipe.MarkDeleteAll();
    wipe.Add("Coin", Int(3));
    earlier.Merge(wipe);
    EXPECT_TRUE(earlier.DeleteAll());
    EXPECT_EQ(earlier.Size(), 1u);
    EXPECT_EQ(Find(earlier, "Coin")->value.i, 3);
    EXPECT_EQ(Find(earlier, "Music"), nullptr);
}

TEST(StoreBatch, SwapHandsOverWithoutCopyAndAResetBatchForgetsItsKeys) {
    StoreBatch caller;
    caller.Add("Coin", Int(5));
    StoreBatch writer;
    writer.Swap(caller);
    EXPECT_TRUE(caller.Empty());
    EXPECT_EQ(Find(writer, "Coin")->value.i, 5);
    writer.Reset();
    writer.Add("Sound", Int(1));
    writer.Add("Coin", Int(6));
    EXPECT_EQ(writer.Size(), 2u);
    EXPECT_EQ(Find(writer, "Coin")->value.i, 6);
}

} // namespace
} // namespace eng
