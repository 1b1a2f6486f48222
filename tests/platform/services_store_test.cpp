/*
 * Runs one set of typed tests over MemoryStore and SqliteStore, seen only through the
 * KeyValueStore interface, so that a difference in behaviour shows up as a failure for one type.
 * StoreMaker is the single place that knows how to build each store, and the fixture makes a fresh
 * one per test. Two plain tests follow: one looks at what MemoryStore records about commits and
 * flushes, the other at how Prefs passes calls to the store set as current and what it answers
 * when there is none.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/services/KeyValueStore.h"
#include "platform/services/MemoryStore.h"
#include "platform/services/SqliteStore.h"
#include "services_temp_dir.h"

namespace eng {
namespace {

// Both stores must behave the same through the interface.
template <class Store> struct StoreMaker;

template <> struct StoreMaker<MemoryStore> {
    std::unique_ptr<KeyValueStore> Make() { return std::make_unique<MemoryStore>(); }
};

// Holds the folder as a member, so it exists for as long as the maker does and not just during
// Make.
template <> struct StoreMaker<SqliteStore> {
    testutil::TempDir dir;
    std::unique_ptr<KeyValueStore> Make() { return std::make_unique<SqliteStore>(dir.File("prefs.db")); }
};

template <class Store> class StoreContract : public ::testing::Test {
protected:
    testutil::CapturedLog captured;
    StoreMaker<Store> maker;
    // Must stay the last member. It is built from maker, and being destroyed first it is gone
    // before the folder that holds its file; the log capture is already in place when it opens.
    std::unique_ptr<KeyValueStore> store = maker.Make();
};

using StoreTypes = ::testing::Types<MemoryStore, SqliteStore>;
TYPED_TEST_SUITE(StoreContract, StoreTypes);

TYPED_TEST(StoreContract, ReadsGiveTheValueOnlyAsItsOwnType) {
    // The fixture is a dependent base class in a typed test, so its members are reached through
    // this->.
    KeyValueStore& s = *this->store;
    s.SetInt("i", -7);
    s.SetFloat("f", 2.5f);
    s.SetString("s", "Привет");
    s.SetString("empty", "");
    // The explicit length keeps the zero byte and the b after it; built from the bare literal, the
    // text would end at "a".
    s.SetString("nul", std::string_view("a\0b", 3));

    struct Case {
        const char* key;
        int asInt;
        float asFloat;
        std::string asString;
    };
    // A read of the wrong type gives the caller's default and converts nothing: "f" holds 2.5, yet
    // GetInt returns 9 and not 2. An empty string is a real value, so it gives "" where a missing
    // key gives "def".
    const Case cases[] = {
        {"i", -7, 9.0f, "def"},
        {"f", 9, 2.5f, "def"},
        {"s", 9, 9.0f, "Привет"},
        {"empty", 9, 9.0f, ""},
        {"nul", 9, 9.0f, std::string("a\0b", 3)},
        {"missing", 9, 9.0f, "def"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(s.GetInt(c.key, 9), c.asInt);
        EXPECT_EQ(s.GetFloat(c.key, 9.0f), c.asFloat);
        EXPECT_EQ(s.GetString(c.key, "def"), c.asString);
    }
    EXPECT_EQ(s.GetInt("missing"), 0);
    EXPECT_EQ(s.GetFloat("missing"), 0.0f);
    EXPECT_EQ(s.GetString("missing"), "");
}

// A value that must make sense (a wallet, a switch) is read through its checks: another type gives
// the default, a number out of range the nearer end, and each odd key says so once however often
// it is read, so a switch read every frame does not fill the log.
TYPED_TEST(StoreContract, CheckedWholeNumbersFallBackWithOneLinePerKey) {
    KeyValueStore& s = *this->store;
    s.SetInt("Coin", -2147478873);
    s.SetInt("Big", 9000);
    s.SetInt("Good", 42);
    s.SetString("BadGraphics", "yes");
    s.SetFloat("Sound", 1.0f);
    struct Case {
        const char* key;
        int expected;
        const char* line; // what the warning names, or nullptr for none
    };
    const Case cases[] = {
        {"Coin", 0, "\"Coin\" is not a whole number from 0 to 100 (it holds -2147478873); read as 0"},
        {"Big", 100, "\"Big\" is not a whole number from 0 to 100 (it holds 9000); read as 100"},
        {"Good", 42, nullptr},
        {"BadGraphics", 7, "\"BadGraphics\" is not a whole number from 0 to 100 (it holds the text \"yes\"); read as 7"},
        {"Sound", 7, "\"Sound\" is not a whole number from 0 to 100 (it holds the float 1.000000); read as 7"},
        {"missing", 7, nullptr},
    };
    // The 150 rounds stand for frames. The values must stay the same in each round, while the
    // warnings must not pile up.
    for (int frame = 0; frame < 150; ++frame)
        for (const Case& c : cases) EXPECT_EQ(s.ReadInt(c.key, 7, 0, 100), c.expected) << c.key;
    for (const Case& c : cases) {
        if (!c.line) continue;
        EXPECT_EQ(this->captured.log.Count(c.line), 1) << ::testing::PrintToString(this->captured.log.Lines());
    }
    // Counts across keys: Coin, Big, BadGraphics and Sound give one line each. A line for "Good"
    // or "missing", which the loop above skips, would make it five.
    EXPECT_EQ(this->captured.log.Count("is not a whole number"), 4);
    EXPECT_EQ(s.GetInt("Coin"), -2147478873) << "reading never rewrites the saved value";
}

TYPED_TEST(StoreContract, WritingAnotherTypeReplacesTheValue) {
    KeyValueStore& s = *this->store;
    s.SetInt("k", 5);
    // Ends the frame so that the string replaces a committed value; the float further down
    // replaces one that is still pending.
    s.EndFrame();
    s.SetString("k", "five");
    EXPECT_EQ(s.GetInt("k", -1), -1);
    EXPECT_EQ(s.GetString("k"), "five");
    s.SetFloat("k", 5.5f);
    EXPECT_EQ(s.GetString("k", "none"), "none");
    EXPECT_EQ(s.GetFloat("k"), 5.5f);
}

TYPED_TEST(StoreContract, HasKeyDeleteKeyAndDeleteAll) {
    KeyValueStore& s = *this->store;
    s.SetInt("a", 1);
    s.SetInt("b", 2);
    s.SetString("c", "3");
    EXPECT_TRUE(s.HasKey("a"));
    EXPECT_FALSE(s.HasKey("zzz"));

    s.DeleteKey("a");
    // Deleting a key that was never set has no effect and must not disturb the others.
    s.DeleteKey("never-set");
    EXPECT_FALSE(s.HasKey("a"));
    EXPECT_EQ(s.GetInt("a", 42), 42);
    s.EndFrame();
    // Asked again after the frame ends, because the deletion must hold both while it is pending
    // and once it is handed on.
    EXPECT_FALSE(s.HasKey("a"));
    EXPECT_TRUE(s.HasKey("b"));

    s.SetInt("a", 10); // a deleted key can come back
    EXPECT_EQ(s.GetInt("a"), 10);

    // By now b and c have been through EndFrame while the new a is still pending, so the wipe has
    // to cover both kinds.
    s.DeleteAll();
    for (const char* key : {"a", "b", "c"}) EXPECT_FALSE(s.HasKey(key)) << key;
    s.SetInt("after", 1);
    EXPECT_TRUE(s.HasKey("after"));
}

TEST(MemoryStore, CommitsEachFrameAndCountsFlushes) {
    MemoryStore s;
    s.SetInt("coins", 10);
    // The live value and the committed ones are kept apart: a set shows in Committed only after
    // EndFrame or Flush.
    EXPECT_FALSE(s.Committed().Find("coins"));
    s.EndFrame();
    ASSERT_TRUE(s.Committed().Find("coins"));
    EXPECT_EQ(s.Committed().Find("coins")->i, 10);
    EXPECT_EQ(s.CommitCount(), 1);

    s.EndFrame(); // nothing changed: no commit
    EXPECT_EQ(s.CommitCount(), 1);

    s.DeleteKey("coins");
    s.SetString("name", "x");
    // Flush commits the pending deletion and the new key by itself, without an EndFrame before it.
    EXPECT_TRUE(s.Flush());
    EXPECT_EQ(s.FlushCount(), 1);
    EXPECT_FALSE(s.Committed().Find("coins"));
    EXPECT_TRUE(s.Committed().Find("name"));

    s.DeleteAll();
    // Set after the wipe in the same frame, so it must survive the commit that removes "name".
    s.SetInt("fresh", 1);
    s.EndFrame();
    EXPECT_FALSE(s.Committed().Find("name"));
    EXPECT_TRUE(s.Committed().Find("fresh"));
}

TEST(Prefs, ForwardsToTheCurrentStoreAndIsHarmlessWithout) {
    testutil::CapturedLog captured;
    MemoryStore s;
    KeyValueStore::SetCurrent(&s);
    Prefs::SetInt("Coin", 3);
    Prefs::SetFloat("Music", 0.5f);
    Prefs::SetString("Language", "ru");
    EXPECT_EQ(s.GetInt("Coin"), 3);
    EXPECT_EQ(Prefs::GetFloat("Music"), 0.5f);
    EXPECT_EQ(Prefs::GetString("Language"), "ru");
    EXPECT_TRUE(Prefs::HasKey("Coin"));
    Prefs::DeleteKey("Coin");
    EXPECT_FALSE(s.HasKey("Coin"));
    EXPECT_TRUE(Prefs::Flush());
    EXPECT_EQ(s.FlushCount(), 1);

    // Takes away the pointer to the local store before that store is destroyed, and sets up the
    // second half: with no store, reads give the caller's default, a write is dropped and Flush
    // returns false.
    KeyValueStore::SetCurrent(nullptr);
    EXPECT_EQ(Prefs::GetInt("Coin", 7), 7);
    EXPECT_EQ(Prefs::GetString("Language", "en"), "en");
    EXPECT_FALSE(Prefs::HasKey("Music"));
    Prefs::SetInt("Coin", 1);
    EXPECT_FALSE(Prefs::Flush());
    EXPECT_TRUE(captured.log.Contains(LogLevel::Error, "no save store"));
}

} // namespace
} // namespace eng
