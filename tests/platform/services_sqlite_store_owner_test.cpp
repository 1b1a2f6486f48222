#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/services/SqliteStore.h"
#include "services_temp_dir.h"

// Whose file a save is and who may write it: only this game's own file, owned by one process.
// Everything else is left as it stands and the session runs from memory, saying so in one line.
namespace eng {
namespace {

std::string ReadFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs SQL on a file with SQLite itself, as another program (or a newer build) would.
void Sql(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    const std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

class SqliteStoreOwner : public ::testing::Test {
protected:
    testutil::CapturedLog captured{};
    testutil::TempDir dir;
    std::string path = dir.File("prefs.db");

    void WriteSave(int coins) {
        SqliteStore s(path);
        ASSERT_TRUE(s.IsPersistent());
        s.SetInt("Coin", coins);
        s.SetString("CurrentHero", "Ninja");
    }
    // Nothing beside the file was made: no aside copy, no journal left behind.
    void ExpectOnlyTheSaveAndItsLock() {
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
            const std::string name = entry.path().filename().string();
            EXPECT_TRUE(name == "prefs.db" || name == "prefs.db.lock") << name;
        }
    }
    int Lines(const char* text) { return captured.log.Count(text); }
};

TEST_F(SqliteStoreOwner, ANewerBuildsSaveIsLeftUntouchedAndTheSessionRunsFromMemory) {
    WriteSave(38413);
    Sql(path, "PRAGMA user_version=7");
    const std::string before = ReadFile(path);
    {
        SqliteStore s(path);
        EXPECT_EQ(s.State(), StoreState::NewerVersion);
        EXPECT_FALSE(s.IsPersistent());
        EXPECT_TRUE(s.SetAsidePath().empty());
        EXPECT_FALSE(s.HasKey("Coin")) << "a newer layout is not read";
        s.SetInt("Coin", 100);
        EXPECT_EQ(s.GetInt("Coin"), 100);
        EXPECT_FALSE(s.Flush());
    }
    EXPECT_EQ(ReadFile(path), before);
    ExpectOnlyTheSaveAndItsLock();
    EXPECT_EQ(Lines("newer version"), 1) << ::testing::PrintToString(captured.log.Lines());
    EXPECT_EQ(Lines("schema version 7"), 1);
}

TEST_F(SqliteStoreOwner, AnotherProgramsDatabaseIsLeftAloneNotTakenOver) {
    Sql(path, "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('ann', 12);");
    const std::string before = ReadFile(path);
    {
        SqliteStore s(path);
        EXPECT_EQ(s.State(), StoreState::OtherProgram);
        EXPECT_TRUE(s.SetAsidePath().empty());
        s.SetInt("Coin", 5);
        EXPECT_FALSE(s.Flush());
    }
    EXPECT_EQ(ReadFile(path), before) << "no prefs table, no journal mode, no version written";
    ExpectOnlyTheSaveAndItsLock();
    EXPECT_EQ(Lines("belongs to another program (its tables: scores)"), 1)
        << ::testing::PrintToString(captured.log.Lines());
}

TEST_F(SqliteStoreOwner, AnEmptyDatabaseOrAnOldUnversionedSaveOfOursIsTakenUp) {
    // An unversioned file holding only our table is ours from before versions were written.
    Sql(path,
        "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, int_value INTEGER,"
        " real_value REAL, text_value TEXT) WITHOUT ROWID; INSERT INTO prefs VALUES('Coin', 1, 77, NULL, NULL);");
    {
        SqliteStore s(path);
        EXPECT_EQ(s.State(), StoreState::Saving);
        EXPECT_EQ(s.GetInt("Coin"), 77);
    }
    const std::string empty = dir.File("empty.db");
    std::ofstream(empty).close();
    SqliteStore s(empty);
    EXPECT_EQ(s.State(), StoreState::Saving);
}

TEST_F(SqliteStoreOwner, ASecondCopyLoadsTheValuesButNeverWritesOverTheFirst) {
    SqliteStore first(path);
    ASSERT_EQ(first.State(), StoreState::Saving);
    first.SetInt("Coin", 38413);
    ASSERT_TRUE(first.Flush());
    {
        SqliteStore second(path);
        EXPECT_EQ(second.State(), StoreState::InUse);
        EXPECT_EQ(second.GetInt("Coin"), 38413) << "it shows the saved progress";
        second.SetInt("Coin", 100);
        second.EndFrame();
        EXPECT_FALSE(second.Flush());
        first.SetInt("Coin", 38500);
        first.EndFrame();
    }
    EXPECT_EQ(Lines("in use by another copy of the game"), 1) << ::testing::PrintToString(captured.log.Lines());
    first.Close();
    // With the first copy gone the file is free again, and it holds the first copy's coins.
    SqliteStore after(path);
    EXPECT_EQ(after.State(), StoreState::Saving);
    EXPECT_EQ(after.GetInt("Coin"), 38500);
}

// A readable save where nothing can be written: its values load, the session runs from memory.
// Permissions do not bind root, so the check runs in a child that gives up root first.
TEST_F(SqliteStoreOwner, AReadableSaveInAnUnwritableFolderLoadsItsValues) {
    WriteSave(4321);
    ASSERT_EQ(::chmod(dir.Path().c_str(), 0555), 0);
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeFds[0]);
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
        std::string report;
        {
            SqliteStore s(path);
            report = std::to_string(static_cast<int>(s.State())) + " " + std::to_string(s.GetInt("Coin")) + " " +
                     s.GetString("CurrentHero") + " " + (s.Flush() ? "flushed" : "unsaved") + " " +
                     std::to_string(captured.log.Count("loaded its values"));
        }
        const bool sent = ::write(pipeFds[1], report.data(), report.size()) == static_cast<ssize_t>(report.size());
        ::_exit(sent ? 0 : 2);
    }
    ::close(pipeFds[1]);
    char buffer[256] = {};
    const ssize_t got = ::read(pipeFds[0], buffer, sizeof buffer - 1);
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::chmod(dir.Path().c_str(), 0755);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    ASSERT_GT(got, 0);
    const std::string expected = std::to_string(static_cast<int>(StoreState::ReadOnly)) + " 4321 Ninja unsaved 1";
    EXPECT_EQ(std::string(buffer, static_cast<std::size_t>(got)), expected);
    SqliteStore s(path);
    EXPECT_EQ(s.GetInt("Coin"), 4321) << "the file itself is as it was";
}

} // namespace
} // namespace eng
