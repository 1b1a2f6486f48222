#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>

#include "platform/services/SqliteStore.h"
#include "services_temp_dir.h"

// A file system without flock, for the tests that ask for one: this binary's own flock stands in
// for the C library's and fails as such a file system's does.
static std::atomic<int> flockFailure{0};

extern "C" int flock(int fd, int operation) noexcept {
    if (const int failure = flockFailure.load()) {
        errno = failure;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_flock, fd, operation));
}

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

int ApplicationId(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* s = nullptr;
    int id = -1;
    if (sqlite3_prepare_v2(db, "PRAGMA application_id", -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
        id = sqlite3_column_int(s, 0);
    sqlite3_finalize(s);
    sqlite3_close(db);
    return id;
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

struct Foreign {
    const char* name;
    const char* sql;
    const char* reason;
};

void PrintTo(const Foreign& f, std::ostream* os) {
    *os << f.name;
}

class ForeignDatabase : public SqliteStoreOwner, public ::testing::WithParamInterface<Foreign> {};

TEST_P(ForeignDatabase, IsLeftAloneNotTakenOver) {
    Sql(path, GetParam().sql);
    const std::string before = ReadFile(path);
    {
        SqliteStore s(path);
        EXPECT_EQ(s.State(), StoreState::OtherProgram);
        EXPECT_TRUE(s.SetAsidePath().empty());
        EXPECT_FALSE(s.HasKey("Coin"));
        s.SetInt("Coin", 5);
        EXPECT_FALSE(s.Flush());
    }
    EXPECT_EQ(ReadFile(path), before) << "no table, no journal mode, no version written";
    ExpectOnlyTheSaveAndItsLock();
    EXPECT_EQ(Lines("belongs to another program"), 1) << ::testing::PrintToString(captured.log.Lines());
    EXPECT_EQ(Lines(GetParam().reason), 1) << ::testing::PrintToString(captured.log.Lines());
}

INSTANTIATE_TEST_SUITE_P(
    Files, ForeignDatabase,
    ::testing::Values(Foreign{"ItsOwnTables", "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('ann', 12);",
                              "(its tables: scores)"},
                      Foreign{"ATableNamedPrefs", "CREATE TABLE prefs(name TEXT, value TEXT); INSERT INTO prefs VALUES('theme', 'dark');",
                              "(its prefs table has the columns name, value)"},
                      // Our very table, but another program's mark on the file.
                      Foreign{"AnotherApplicationId",
                              "PRAGMA application_id=1234; CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL,"
                              " int_value INTEGER, real_value REAL, text_value TEXT) WITHOUT ROWID;"
                              " INSERT INTO prefs VALUES('Coin', 1, 77, NULL, NULL);",
                              "(application id 0x000004d2)"}),
    [](const ::testing::TestParamInfo<Foreign>& param) { return std::string(param.param.name); });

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
    EXPECT_EQ(static_cast<std::uint32_t>(ApplicationId(path)), SqliteStore::APPLICATION_ID) << "marked on its first open";
    const std::string empty = dir.File("empty.db");
    std::ofstream(empty).close();
    {
        SqliteStore s(empty);
        EXPECT_EQ(s.State(), StoreState::Saving);
    }
    EXPECT_EQ(static_cast<std::uint32_t>(ApplicationId(empty)), SqliteStore::APPLICATION_ID) << "marked when made";
}

// A newer build killed in play leaves its last changes in the WAL: reading the file must not
// checkpoint them into a file this build does not understand.
TEST_F(SqliteStoreOwner, ANewerBuildsUncheckpointedWalIsLeftAsItStands) {
    WriteSave(38413);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA user_version=2; UPDATE prefs SET int_value=40000 WHERE key='Coin';",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    const std::string file = ReadFile(path);
    const std::string wal = ReadFile(path + "-wal");
    ASSERT_FALSE(wal.empty());
    {
        SqliteStore s(path);
        EXPECT_EQ(s.State(), StoreState::NewerVersion);
        s.SetInt("Coin", 1);
    }
    EXPECT_EQ(ReadFile(path), file);
    EXPECT_EQ(ReadFile(path + "-wal"), wal);
}

// A path that is no file of ours (a device, a folder, a pipe) is refused before anything is made
// beside it: no lock file, no journal.
TEST_F(SqliteStoreOwner, APathThatIsNotARegularFileIsRefused) {
    const std::string folder = dir.File("folder.db");
    std::filesystem::create_directory(folder);
    const std::string pipe = dir.File("pipe.db");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    std::error_code ec;
    const bool devNullLockBefore = std::filesystem::exists("/dev/null.lock", ec);
    for (const std::string& p : {folder, pipe, std::string("/dev/null")}) {
        SCOPED_TRACE(p);
        SqliteStore s(p);
        EXPECT_EQ(s.State(), StoreState::Unavailable);
        s.SetInt("Coin", 5);
        EXPECT_EQ(s.GetInt("Coin"), 5) << "the session runs from memory";
        EXPECT_FALSE(s.Flush());
        EXPECT_EQ(Lines(("refused " + p + ": it is not a regular file").c_str()), 1)
            << ::testing::PrintToString(captured.log.Lines());
    }
    EXPECT_TRUE(std::filesystem::is_fifo(pipe)) << "the pipe is still where it was";
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        EXPECT_TRUE(entry.path() == folder || entry.path() == pipe) << entry.path();
    if (!devNullLockBefore) {
        EXPECT_FALSE(std::filesystem::exists("/dev/null.lock", ec));
        EXPECT_FALSE(std::filesystem::exists("/dev/null-journal", ec));
    }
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

// Where this process may not write the save or its lock, it never writes: the values load if they
// can be read, the session runs from memory, one line says which, and the file keeps its bytes.
// Permissions do not bind root, so each case runs in a child that gives up root first.
struct Denied {
    const char* name;
    const char* folderMode;
    const char* fileMode;
    const char* lockMode;
    StoreState state;
    const char* values; // what the child reads: coins and hero
    const char* line;
};

void PrintTo(const Denied& d, std::ostream* os) {
    *os << d.name;
}

class DeniedSave : public SqliteStoreOwner, public ::testing::WithParamInterface<Denied> {
protected:
    // Runs `body` as nobody and returns what it wrote.
    static std::string AsNobody(const std::function<std::string()>& body) {
        int pipeFds[2];
        if (::pipe(pipeFds) != 0) return "no pipe";
        const pid_t child = ::fork();
        if (child < 0) return "no fork";
        if (child == 0) {
            ::close(pipeFds[0]);
            if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
            const std::string report = body();
            const bool sent = ::write(pipeFds[1], report.data(), report.size()) == static_cast<ssize_t>(report.size());
            ::_exit(sent ? 0 : 2);
        }
        ::close(pipeFds[1]);
        std::string report;
        char buffer[512];
        for (ssize_t got; (got = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, static_cast<std::size_t>(got));
        ::close(pipeFds[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "child failed: " + std::to_string(status);
        return report;
    }
    static void Mode(const std::string& file, const char* mode) {
        ::chmod(file.c_str(), static_cast<mode_t>(std::stoi(mode, nullptr, 8)));
    }
};

TEST_P(DeniedSave, NothingIsWrittenAndOneLineSaysWhy) {
    const Denied& d = GetParam();
    WriteSave(4321);
    Mode(path, d.fileMode);
    Mode(path + ".lock", d.lockMode);
    Mode(dir.Path().string(), d.folderMode);
    const std::string before = ReadFile(path);
    const std::string report = AsNobody([&] {
        SqliteStore s(path);
        std::string values = std::to_string(s.GetInt("Coin")) + " " + s.GetString("CurrentHero");
        s.SetInt("Coin", 1);
        s.EndFrame();
        const bool flushed = s.Flush();
        s.Close();
        return std::to_string(static_cast<int>(s.State())) + (s.IsPersistent() ? " saving" : "") + "|" + values + "|" + (flushed ? "flushed" : "unsaved") + "|" +
               std::to_string(captured.log.Count("Save store")) + "|" + std::to_string(captured.log.Count(d.line));
    });
    Mode(dir.Path().string(), "755");
    Mode(path, "644");
    EXPECT_EQ(report, std::to_string(static_cast<int>(d.state)) + "|" + d.values + "|unsaved|1|1")
        << "state|values|flush|store lines|lines naming the cause";
    EXPECT_EQ(ReadFile(path), before) << "the file is as it was";
}

INSTANTIATE_TEST_SUITE_P(
    Permissions, DeniedSave,
    ::testing::Values(Denied{"UnwritableFolder", "555", "644", "644", StoreState::ReadOnly, "4321 Ninja", "loaded its values"},
                      Denied{"ReadOnlyFileInAWritableFolder", "777", "444", "666", StoreState::ReadOnly, "4321 Ninja",
                             "(the file is read-only); loaded its values"},
                      Denied{"LockFileWithoutPermission", "777", "666", "000", StoreState::NoLock, "4321 Ninja",
                             "cannot open the lock file"},
                      Denied{"UnreadableFile", "777", "000", "666", StoreState::ReadOnly, "0 ",
                             "could not read its values either"}),
    [](const ::testing::TestParamInfo<Denied>& param) { return std::string(param.param.name); });

// Where the lock file cannot be locked at all (a file system without flock), the store still
// saves, holding the save file's own lock instead, and a second copy still keeps away.
TEST_F(SqliteStoreOwner, WithoutFlockTheSaveFileItselfIsHeldExclusively) {
    WriteSave(4321);
    flockFailure = ENOLCK;
    {
        SqliteStore first(path);
        EXPECT_EQ(first.State(), StoreState::Saving);
        EXPECT_EQ(first.GetInt("Coin"), 4321);
        first.SetInt("Coin", 5000);
        EXPECT_TRUE(first.Flush());
        SqliteStore second(path);
        EXPECT_EQ(second.State(), StoreState::InUse);
        second.SetInt("Coin", 1);
        EXPECT_FALSE(second.Flush());
    }
    EXPECT_EQ(Lines("cannot be locked here"), 2) << "one line per start" << ::testing::PrintToString(captured.log.Lines());
    EXPECT_EQ(Lines("in use by another copy"), 1);
    flockFailure = 0;
    SqliteStore after(path);
    EXPECT_EQ(after.State(), StoreState::Saving);
    EXPECT_EQ(after.GetInt("Coin"), 5000);
}

} // namespace
} // namespace eng
