/*
 * Drives SqliteStore against real files in a temporary folder and judges it mostly by opening the
 * same path again, since a second store can know only what the first one put on disk. Stores sit
 * in inner scopes where a test wants the first to close, and so save, before the next one opens.
 * Two parameterised groups go further: one damages the file before the store opens it, the other
 * forks a child that owns the store and kills it. The free helpers build, patch and inspect the
 * database files for the damage cases.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <thread>

#include "platform/services/SqliteStore.h"
#include "services_temp_dir.h"

namespace eng {
namespace {

class SqliteStoreFile : public ::testing::Test {
protected:
    testutil::CapturedLog captured;
    testutil::TempDir dir;
    // Built from dir, so it has to stay declared after it: members are initialised in declaration
    // order.
    std::string path = dir.File("prefs.db");

    // Opens the file afresh until `seen` holds or about five seconds pass.
    bool EventuallyOnDisk(const std::function<bool(const SqliteStore&)>& seen) {
        for (int attempt = 0; attempt < 500; ++attempt) {
            SqliteStore reader(path);
            if (seen(reader)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

public:
    // Public and static because FlipOneBitOfAKey, a free function, calls it too. A file that
    // cannot be opened gives an empty string.
    static std::string ReadFile(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(SqliteStoreFile, ValuesPersistAcrossReopen) {
    // Quotes and SQL text in the key and its value come back whole only if the store treats them
    // as data, not as part of a statement.
    const std::string trickyKey = "'); DROP TABLE prefs; --";
    {
        SqliteStore s(path);
        ASSERT_TRUE(s.IsPersistent());
        s.SetInt("Coin", 1234);
        s.SetFloat("Music", 0.25f);
        s.SetString("SavedCases", R"([{"rarity":2,"time":60.0}])");
        s.SetString(trickyKey, "it's \"quoted\"");
        s.SetInt("gone", 1);
        s.EndFrame();
        // Follows the last EndFrame, so this deletion reaches the file only when the store is
        // destroyed at the end of the scope.
        s.DeleteKey("gone");
    }
    SqliteStore s(path);
    EXPECT_EQ(s.GetInt("Coin"), 1234);
    EXPECT_EQ(s.GetFloat("Music"), 0.25f);
    EXPECT_EQ(s.GetString("SavedCases"), R"([{"rarity":2,"time":60.0}])");
    EXPECT_EQ(s.GetString(trickyKey), "it's \"quoted\"");
    EXPECT_FALSE(s.HasKey("gone"));
    // An empty path means the file was opened as it stood and not moved away as damaged.
    EXPECT_TRUE(s.SetAsidePath().empty());
}

TEST_F(SqliteStoreFile, DeleteAllThenSetInOneFramePersistsOnlyTheNewKeys) {
    {
        SqliteStore s(path);
        s.SetInt("a", 1);
        s.SetInt("b", 2);
        // Puts a and b on disk first, so that DeleteAll has saved rows to remove and not just
        // pending changes.
        ASSERT_TRUE(s.Flush());
        s.DeleteAll();
        s.SetInt("c", 3);
        s.EndFrame();
    }
    SqliteStore s(path);
    EXPECT_FALSE(s.HasKey("a"));
    EXPECT_FALSE(s.HasKey("b"));
    EXPECT_EQ(s.GetInt("c"), 3);
}

TEST_F(SqliteStoreFile, ManyQuickFramesEndWithTheLastValues) {
    {
        SqliteStore s(path);
        for (int frame = 0; frame < 300; ++frame) {
            s.SetInt("frame", frame);
            s.SetInt("slot" + std::to_string(frame % 7), frame);
            // The last of these deletions falls in frame 250. slot3 is written again from frame
            // 255 on, so it must exist at the end.
            if (frame % 50 == 0) s.DeleteKey("slot3");
            s.EndFrame();
        }
    }
    SqliteStore s(path);
    EXPECT_EQ(s.GetInt("frame"), 299);
    for (int slot = 0; slot < 7; ++slot) {
        // The last frame whose remainder by 7 is this slot. For slot 3, (299 - 3) % 7 is 2, which
        // gives 297, and 297 % 7 is 3.
        const int last = 299 - ((299 - slot) % 7);
        EXPECT_EQ(s.GetInt("slot" + std::to_string(slot), -1), last) << slot;
    }
}

TEST_F(SqliteStoreFile, DurableShortlyAfterEndFrameWithoutFlush) {
    // Stays open during the whole check, so the value found cannot have been saved by the
    // destructor.
    SqliteStore s(path);
    s.SetInt("Coin", 77);
    s.EndFrame();
    EXPECT_TRUE(EventuallyOnDisk([](const SqliteStore& r) { return r.GetInt("Coin") == 77; }));
}

TEST_F(SqliteStoreFile, FlushMakesChangesReadableAtOnce) {
    SqliteStore s(path);
    s.SetString("Language", "ru");
    ASSERT_TRUE(s.Flush());
    // Opened while s is still alive: once Flush has returned true, a reader needs neither a wait
    // nor a close.
    SqliteStore reader(path);
    EXPECT_EQ(reader.GetString("Language"), "ru");
    EXPECT_TRUE(s.Flush()); // nothing new: still a success
}

TEST_F(SqliteStoreFile, AFramesPurchaseLandsWhole) {
    SqliteStore s(path);
    s.SetInt("Coin", 1000);
    // Gives the readers a known starting point: 1000 coins and no skin, so both flags below are
    // false until the purchase lands.
    ASSERT_TRUE(s.Flush());
    s.SetInt("Coin", 900);
    s.SetInt("SkinNinja", 1);
    s.EndFrame();
    bool sawPurchase = false;
    bool sawHalf = false;
    // Reopen as fast as we can until the writer's commit shows: a loaded machine may take a while,
    // and every look on the way must see the frame whole or not at all.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!sawPurchase && std::chrono::steady_clock::now() < giveUp) {
        SqliteStore reader(path);
        const bool spent = reader.GetInt("Coin") == 900;
        const bool owned = reader.GetInt("SkinNinja") == 1;
        // The two flags differ exactly when one change of the frame is visible without the other.
        // Once seen, that is remembered for the rest of the loop.
        sawHalf = sawHalf || spent != owned;
        sawPurchase = spent && owned;
    }
    EXPECT_TRUE(sawPurchase);
    EXPECT_FALSE(sawHalf);
}

// In lockstep a frame's changes are on disk when EndFrame returns, and two stores given the same
// frames of changes leave files with the same bytes.
TEST_F(SqliteStoreFile, LockstepFramesAreOnDiskAtEndFrameAndLeaveTheSameBytes) {
    const std::string second = dir.File("second.db");
    for (const std::string& file : {path, second}) {
        SqliteStore s(file);
        s.SetLockstep(true);
        for (int frame = 0; frame < 40; ++frame) {
            s.SetInt("Coin", frame * 10);
            if (frame % 3 == 0) s.SetString("slot" + std::to_string(frame % 5), "case " + std::to_string(frame));
            // Removes a row that exists as well as ones that do not: frame 12 writes slot2 and
            // frame 14 deletes it, while in frame 0 there is nothing to delete.
            if (frame % 7 == 0) s.DeleteKey("slot2");
            s.EndFrame();
            SqliteStore reader(file);
            ASSERT_EQ(reader.GetInt("Coin"), frame * 10) << file << " frame " << frame;
        }
    }
    // Two unreadable files would both give empty strings and compare equal, so this check has to
    // go with the next one.
    EXPECT_FALSE(ReadFile(path).empty());
    EXPECT_TRUE(ReadFile(path) == ReadFile(second));
}

TEST_F(SqliteStoreFile, CreatesAMissingFolder) {
    const std::string nested = dir.File("a/b/c/prefs.db");
    {
        SqliteStore s(nested);
        EXPECT_TRUE(s.IsPersistent());
        // No EndFrame or Flush follows; closing the store is enough to save the value.
        s.SetInt("x", 5);
    }
    SqliteStore s(nested);
    EXPECT_EQ(s.GetInt("x"), 5);
}

TEST_F(SqliteStoreFile, UnusablePlaceKeepsValuesInMemoryAndFlushSaysSo) {
    dir.Write("plain-file", "x");
    // A regular file stands where the folder would have to be, so the database can be neither
    // created nor opened there.
    SqliteStore s(dir.File("plain-file/prefs.db"));
    EXPECT_FALSE(s.IsPersistent());
    s.SetInt("Coin", 3);
    EXPECT_EQ(s.GetInt("Coin"), 3);
    EXPECT_FALSE(s.Flush());
    EXPECT_TRUE(captured.log.Contains(LogLevel::Error, "in memory only"));
    EXPECT_TRUE(std::filesystem::exists(dir.File("plain-file")));
}

TEST_F(SqliteStoreFile, ChangesAfterCloseAreNotSavedAndSaySo) {
    {
        SqliteStore s(path);
        s.SetInt("kept", 1);
        s.Close();
        s.SetInt("late", 2);
        // Flush reports failure because "late" has no open file to go to, while "kept" was saved
        // by Close.
        EXPECT_FALSE(s.Flush());
    }
    EXPECT_TRUE(captured.log.Contains(LogLevel::Warning, "after Close"));
    SqliteStore s(path);
    EXPECT_EQ(s.GetInt("kept"), 1);
    EXPECT_FALSE(s.HasKey("late"));
}

struct Damage {
    const char* name;
    std::function<void(const std::string& path)> apply;
    // Text the error log must contain, which shows that this particular damage was recognised and
    // not some other failure.
    const char* reason;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// Damage.
void PrintTo(const Damage& d, std::ostream* os) {
    *os << d.name;
}

// Returns with the file saved and closed, since the store is destroyed here; the caller may patch
// it straight away.
void WriteGoodStore(const std::string& path) {
    SqliteStore s(path);
    for (int i = 0; i < 50; ++i) s.SetString("key" + std::to_string(i), std::string(40, 'v'));
}

// Overwrites bytes in place and keeps the rest. Opening with both in and out matters: out alone
// would empty the file first.
void Patch(const std::string& path, std::streamoff offset, const std::string& bytes) {
    std::fstream f(path, std::ios::binary | std::ios::in | std::ios::out);
    f.seekp(offset);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Gives the first column of the first row, or "no answer" if the statement cannot be prepared or
// yields no row. The text is copied into a string before sqlite3_finalize, which frees SQLite's
// own buffer.
std::string Pragma(const std::string& path, const char* pragma) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* s = nullptr;
    std::string answer = "no answer";
    if (sqlite3_prepare_v2(db, pragma, -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
        answer = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    sqlite3_finalize(s);
    sqlite3_close(db);
    return answer;
}

// One bit of a key flipped ("BadGraphics" to "RadGraphics"): the rows are out of key order, so a
// look-up of "Coin" can miss the row that is there. SQLite's quick check passes such a file.
void FlipOneBitOfAKey(const std::string& path) {
    {
        SqliteStore s(path);
        for (const char* key : {"BadGraphics", "Coin", "CurrentHero", "Music"}) s.SetInt(key, 1);
        s.SetInt("Coin", 4303);
    }
    const std::string bytes = SqliteStoreFile::ReadFile(path);
    const std::size_t at = bytes.find("BadGraphics");
    ASSERT_NE(at, std::string::npos);
    // 0x42 ('B') with bit 0x10 flipped is 0x52 ('R'). The row stays first in the file although its
    // key now sorts after "Music".
    Patch(path, static_cast<std::streamoff>(at), std::string(1, static_cast<char>(bytes[at] ^ 0x10)));
    // These two checks prove the damage is of the intended kind: the quick check accepts the file
    // and the full one does not. Without them the case could pass for another reason.
    ASSERT_EQ(Pragma(path, "PRAGMA quick_check"), "ok");
    ASSERT_NE(Pragma(path, "PRAGMA integrity_check"), "ok");
}

class SqliteStoreDamage : public SqliteStoreFile, public ::testing::WithParamInterface<Damage> {};

TEST_P(SqliteStoreDamage, IsMovedAsideAndAFreshStoreStarts) {
    GetParam().apply(path);
    // Read before the store opens the file, to prove later that the file set aside has the same
    // bytes.
    const std::string before = ReadFile(path);
    {
        SqliteStore s(path);
        ASSERT_TRUE(s.IsPersistent());
        const std::string aside = s.SetAsidePath();
        ASSERT_FALSE(aside.empty());
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test.
        EXPECT_EQ(aside.rfind(path + ".corrupt-", 0), 0u) << aside;
        EXPECT_EQ(ReadFile(aside), before);
        EXPECT_FALSE(s.HasKey("key0"));
        EXPECT_TRUE(captured.log.Contains(LogLevel::Error, path));
        EXPECT_TRUE(captured.log.Contains(LogLevel::Error, aside));
        EXPECT_TRUE(captured.log.Contains(LogLevel::Error, GetParam().reason)) << ::testing::PrintToString(captured.log.Lines());
        s.SetInt("Coin", 5);
    }
    SqliteStore s(path);
    // The replacement file must itself open as a good store, so the damage is handled once and not
    // on the next start again.
    EXPECT_TRUE(s.SetAsidePath().empty());
    EXPECT_EQ(s.GetInt("Coin"), 5);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SqliteStoreDamage,
    ::testing::Values(
        Damage{"Garbage",
               [](const std::string& p) {
                   std::ofstream(p, std::ios::binary) << std::string(3000, '\x5a') << "not a database";
               },
               "not a database"},
        Damage{"DamagedPages",
               [](const std::string& p) {
                   WriteGoodStore(p);
                   // Starts at byte 4096, so the SQLite header at the front of the file is
                   // untouched and the damage shows up in the integrity check instead.
                   Patch(p, 4096, std::string(4096, '\xff'));
               },
               "integrity check"},
        Damage{"KeyOutOfOrder", FlipOneBitOfAKey, "row not in PRIMARY KEY order"}),
    [](const ::testing::TestParamInfo<Damage>& param) { return std::string(param.param.name); });

struct KillCase {
    const char* name;
    bool flush;
};

void PrintTo(const KillCase& k, std::ostream* os) {
    *os << k.name;
}

class SqliteStoreKill : public SqliteStoreFile, public ::testing::WithParamInterface<KillCase> {};

// The child never closes its store: it is killed, so only what was committed can survive.
TEST_P(SqliteStoreKill, ValuesSurviveAKilledProcess) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ready[0]);
        // Created after the fork, because an SQLite connection must not be carried into a child
        // process. It is never deleted, so no destructor can save anything.
        auto* s = new SqliteStore(path);
        s->SetInt("Coin", 4321);
        s->SetString("CurrentHero", "Ninja");
        if (GetParam().flush)
            s->Flush();
        else
            s->EndFrame();
        const char byte = 1;
        // Tells the parent that the calls above have returned. _exit skips the exit handlers and
        // static destructors the child inherited from the test program.
        if (::write(ready[1], &byte, 1) != 1) ::_exit(2);
        for (;;) ::pause();
    }
    ::close(ready[1]);
    char byte = 0;
    // The parent has closed its own write end, so if the child dies early this read returns 0
    // instead of waiting for ever.
    const bool childReady = ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
    // EndFrame does not wait for the disk, so the parent lets the commit show before it kills the
    // child. After Flush no wait is allowed for.
    if (childReady && !GetParam().flush) {
        EXPECT_TRUE(EventuallyOnDisk([](const SqliteStore& r) { return r.GetInt("Coin") == 4321; }));
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Checked only after the child has been killed and reaped, so a failure here leaves no process
    // behind.
    ASSERT_TRUE(childReady);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    SqliteStore s(path);
    EXPECT_TRUE(s.SetAsidePath().empty());
    EXPECT_EQ(s.GetInt("Coin"), 4321);
    EXPECT_EQ(s.GetString("CurrentHero"), "Ninja");
}

INSTANTIATE_TEST_SUITE_P(Process, SqliteStoreKill,
                         ::testing::Values(KillCase{"AfterFlush", true}, KillCase{"AfterEndFrame", false}),
                         [](const ::testing::TestParamInfo<KillCase>& param) { return std::string(param.param.name); });

} // namespace
} // namespace eng
