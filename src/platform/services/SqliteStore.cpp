#include "platform/services/SqliteStore.h"

#include <fcntl.h>
#include <pthread.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>
#include <system_error>
#include <vector>

#include "platform/services/Log.h"

namespace eng {

namespace {

constexpr auto RETRY_DELAY = std::chrono::milliseconds(250);
constexpr int BUSY_TIMEOUT_MS = 2000;
// The columns of our table, in order, as a save from before the application id carries them.
constexpr std::string_view PREFS_COLUMNS = "key, type, int_value, real_value, text_value";

enum class OpenStatus { Ok, Unreadable, Unavailable, Busy, ReadOnly, Newer, OtherProgram };

// A file that is damaged or not a database is set aside; a locked, missing or unwritable one is
// not, since moving it would lose a good save for a passing reason.
OpenStatus Classify(int code) {
    switch (code & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
    case SQLITE_ERROR:
    case SQLITE_MISMATCH:
    case SQLITE_SCHEMA: return OpenStatus::Unreadable;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return OpenStatus::Busy;
    case SQLITE_READONLY: return OpenStatus::ReadOnly;
    default: return OpenStatus::Unavailable;
    }
}

struct Statement {
    sqlite3_stmt* handle = nullptr;
    ~Statement() { sqlite3_finalize(handle); }
};

std::string Hex(std::uint32_t value) {
    static const char* DIGITS = "0123456789abcdef";
    std::string text = "0x";
    for (int shift = 28; shift >= 0; shift -= 4) text += DIGITS[(value >> shift) & 15];
    return text;
}

// "file:" URI of a path, for opening a file read-only without its shared-memory file.
std::string ImmutableUri(const std::string& path) {
    static const char* HEX = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const unsigned char c : path) {
        // These bytes would be read as URI syntax or are not plain ASCII. '#' is 0x23, so it
        // becomes "%23": 0x23 >> 4 is 2 and 0x23 & 15 is 3. The unsigned char keeps bytes from
        // 0x80 up positive, so both indexes stay within 0 to 15.
        if (c == '%' || c == '?' || c == '#' || c < 0x20 || c >= 0x7f) {
            uri += '%';
            uri += HEX[c >> 4];
            uri += HEX[c & 15];
        } else {
            uri += static_cast<char>(c);
        }
    }
    return uri + "?immutable=1";
}

} // namespace

// What an examined file turned out to be, when it is ours.
struct SqliteStore::Examined {
    int version = 0;
    bool marked = false;   // carries our application id already
    bool hasTable = false; // holds our table (a new or empty file does not yet)
};

// One connection and its prepared statements. Keys and values are always bound, never SQL text.
class SqliteStore::Database {
public:
    ~Database() {
        // Statements must be finalized before the close, since sqlite3_close_v2 puts off the real
        // close while any remain. The handles are nulled because the Statement members are
        // destroyed after this body and finalize again, which does nothing on null.
        for (Statement* s : {&_upsert, &_delete, &_deleteAll, &_begin, &_commit, &_rollback, &_syncFull, &_syncNormal}) {
            sqlite3_finalize(s->handle);
            s->handle = nullptr;
        }
        // Closing the last writing connection checkpoints the WAL, on the thread that owns the
        // database; a read-only one never writes the file.
        sqlite3_close_v2(_db);
    }

    // Tells what the file is on a read-only connection; nothing is written, not even a checkpoint.
    OpenStatus Examine(const std::string& path, Examined& file, std::string& reason);
    // Examines the file and loads its values, read-only.
    OpenStatus OpenReadOnly(const std::string& path, StoreTable& table, std::string& reason);
    // The writer's connection. The file is examined read-only first, so one this game will not
    // write (another program's, a newer build's) keeps its bytes, WAL included. `exclusive` holds
    // the file's own lock for the connection's lifetime, where no lock file can be used.
    OpenStatus Open(const std::string& path, bool exclusive, StoreTable& table, std::string& reason);
    bool Commit(const StoreBatch& batch, bool sync, std::string& error);
    bool Checkpoint(std::string& error);

private:
    int Run(const char* sql);
    int Prepare(Statement& s, const char* sql);
    int Step(Statement& s);
    int ReadInt(const char* sql, int& value);
    OpenStatus Fail(int code, std::string_view what, std::string& reason);
    int Migrate(int fromVersion);
    OpenStatus Check(Examined& file, std::string& reason);
    OpenStatus Load(StoreTable& table, std::string& reason);

    sqlite3* _db = nullptr;
    Statement _upsert, _delete, _deleteAll, _begin, _commit, _rollback, _syncFull, _syncNormal;
};

int SqliteStore::Database::Run(const char* sql) {
    Statement s;
    int rc = sqlite3_prepare_v2(_db, sql, -1, &s.handle, nullptr);
    while (rc == SQLITE_OK || rc == SQLITE_ROW) rc = sqlite3_step(s.handle);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// The persistent flag tells SQLite that the statement will be kept and reused for a long time, as
// these are until the connection closes.
int SqliteStore::Database::Prepare(Statement& s, const char* sql) {
    return sqlite3_prepare_v3(_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &s.handle, nullptr);
}

// Leaves the statement ready for its next use, whatever the result. Clearing the bindings matters:
// Commit binds only the column that fits the type, so an old text value would otherwise be written
// beside a new int. It also drops the pointers bound with SQLITE_STATIC.
int SqliteStore::Database::Step(Statement& s) {
    const int rc = sqlite3_step(s.handle);
    sqlite3_reset(s.handle);
    sqlite3_clear_bindings(s.handle);
    return rc == SQLITE_DONE || rc == SQLITE_ROW ? SQLITE_OK : rc;
}

int SqliteStore::Database::ReadInt(const char* sql, int& value) {
    Statement s;
    int rc = sqlite3_prepare_v2(_db, sql, -1, &s.handle, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(s.handle);
    if (rc != SQLITE_ROW) return rc == SQLITE_OK || rc == SQLITE_DONE ? SQLITE_ERROR : rc;
    value = sqlite3_column_int(s.handle, 0);
    return SQLITE_OK;
}

// Call it before anything else runs on the connection, because sqlite3_errmsg describes the latest
// call. When the open left no connection at all, the text comes from the code alone.
OpenStatus SqliteStore::Database::Fail(int code, std::string_view what, std::string& reason) {
    reason = std::string(what) + ": " + (_db ? sqlite3_errmsg(_db) : sqlite3_errstr(code));
    return Classify(code);
}

// Brings the file from `fromVersion` to SCHEMA_VERSION; a later version adds its step here.
int SqliteStore::Database::Migrate(int fromVersion) {
    int rc = SQLITE_OK;
    // A new database has user_version 0, so this step creates the table. Open runs it inside a
    // transaction, so a failure here leaves the file at its former version.
    if (fromVersion < 1) {
        rc = Run("CREATE TABLE IF NOT EXISTS prefs ("
                 "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL,"
                 "int_value INTEGER, real_value REAL, text_value TEXT) WITHOUT ROWID");
    }
    return rc;
}

// Reads what the file is before anything is written to it: another program's, damaged, a newer
// build's, or ours (perhaps still empty). Our saves carry APPLICATION_ID; one from before the id
// was written is known by holding our table alone.
OpenStatus SqliteStore::Database::Check(Examined& file, std::string& reason) {
    int id = 0;
    if (const int rc = ReadInt("PRAGMA application_id", id); rc != SQLITE_OK) return Fail(rc, "application id", reason);
    const auto appId = static_cast<std::uint32_t>(id);
    if (appId != 0 && appId != APPLICATION_ID) {
        reason = "application id " + Hex(appId);
        return OpenStatus::OtherProgram;
    }
    file.marked = appId == APPLICATION_ID;

    Statement tables;
    int rc = sqlite3_prepare_v2(_db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'",
                                -1, &tables.handle, nullptr);
    if (rc != SQLITE_OK) return Fail(rc, "reading the tables", reason);
    std::string others;
    while ((rc = sqlite3_step(tables.handle)) == SQLITE_ROW) {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(tables.handle, 0));
        const std::string_view table = name ? name : "";
        if (table == "prefs") file.hasTable = true;
        else others += (others.empty() ? "" : ", ") + std::string(table);
    }
    if (rc != SQLITE_DONE) return Fail(rc, "reading the tables", reason);
    if (!file.marked) {
        if (!others.empty()) {
            reason = "its tables: " + others + (file.hasTable ? ", prefs" : "");
            return OpenStatus::OtherProgram;
        }
        if (file.hasTable) {
            Statement columns;
            if ((rc = sqlite3_prepare_v2(_db, "SELECT name FROM pragma_table_info('prefs')", -1, &columns.handle, nullptr)) != SQLITE_OK)
                return Fail(rc, "reading the columns", reason);
            std::string names;
            while ((rc = sqlite3_step(columns.handle)) == SQLITE_ROW) {
                const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(columns.handle, 0));
                names += (names.empty() ? "" : ", ") + std::string(name ? name : "");
            }
            if (rc != SQLITE_DONE) return Fail(rc, "reading the columns", reason);
            if (names != PREFS_COLUMNS) {
                reason = "its prefs table has the columns " + names;
                return OpenStatus::OtherProgram;
            }
        }
    }

    // The full check: a file one bit away from a good one can hold rows out of key order, which
    // quick_check passes and which would send every later look-up of a key astray.
    Statement check;
    rc = sqlite3_prepare_v2(_db, "PRAGMA integrity_check(1)", -1, &check.handle, nullptr);
    if (rc != SQLITE_OK) return Fail(rc, "integrity check", reason);
    rc = sqlite3_step(check.handle);
    if (rc != SQLITE_ROW) return Fail(rc, "integrity check", reason);
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.handle, 0));
    if (!verdict || std::string_view(verdict) != "ok") {
        reason = std::string("integrity check: ") + (verdict ? verdict : "no answer");
        std::replace(reason.begin(), reason.end(), '\n', ' ');
        return OpenStatus::Unreadable;
    }

    if ((rc = ReadInt("PRAGMA user_version", file.version)) != SQLITE_OK) return Fail(rc, "schema version", reason);
    if (file.version > SCHEMA_VERSION) {
        reason = "schema version " + std::to_string(file.version) + ", this build reads up to " + std::to_string(SCHEMA_VERSION);
        return OpenStatus::Newer;
    }
    if (file.version < 0) {
        reason = "schema version " + std::to_string(file.version) + " is not one this game wrote";
        return OpenStatus::Unreadable;
    }
    return OpenStatus::Ok;
}

OpenStatus SqliteStore::Database::Examine(const std::string& path, Examined& file, std::string& reason) {
    // With no WAL beside it the file is whole as it stands and is read as immutable, which makes
    // no journal or shared-memory file. With one, the WAL is read as well; should its
    // shared-memory file be impossible to make (a read-only folder), immutable is the fallback,
    // since nobody can be writing there.
    std::error_code missing;
    const bool hasWal = std::filesystem::exists(path + "-wal", missing);
    OpenStatus status = OpenStatus::Unavailable;
    for (const bool immutable : {false, true}) {
        if (!immutable && !hasWal) continue;
        if (_db) sqlite3_close_v2(_db);
        _db = nullptr;
        file = {};
        const std::string name = immutable ? ImmutableUri(path) : path;
        const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX | (immutable ? SQLITE_OPEN_URI : 0);
        if (const int rc = sqlite3_open_v2(name.c_str(), &_db, flags, nullptr); rc != SQLITE_OK) {
            status = Fail(rc, "open", reason);
            continue;
        }
        sqlite3_extended_result_codes(_db, 1);
        sqlite3_busy_timeout(_db, BUSY_TIMEOUT_MS);
        status = Check(file, reason);
        if (status != OpenStatus::Unavailable && status != OpenStatus::ReadOnly) return status;
    }
    return status;
}

OpenStatus SqliteStore::Database::OpenReadOnly(const std::string& path, StoreTable& table, std::string& reason) {
    Examined file;
    const OpenStatus status = Examine(path, file, reason);
    if (status != OpenStatus::Ok || !file.hasTable) return status;
    return Load(table, reason);
}

OpenStatus SqliteStore::Database::Open(const std::string& path, bool exclusive, StoreTable& table, std::string& reason) {
    Examined file;
    if (std::error_code missing; std::filesystem::exists(path, missing)) {
        Database reader;
        if (const OpenStatus status = reader.Examine(path, file, reason); status != OpenStatus::Ok) return status;
    }
    int rc = sqlite3_open_v2(path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) return Fail(rc, "open", reason);
    sqlite3_extended_result_codes(_db, 1);
    sqlite3_busy_timeout(_db, BUSY_TIMEOUT_MS);
    // SQLite falls back to reading a file it may not write without a word; every commit would
    // then fail.
    if (sqlite3_db_readonly(_db, "main") == 1) {
        reason = "the file is read-only";
        return OpenStatus::ReadOnly;
    }

    // The writer thread checkpoints on its own schedule, so no commit pays for one.
    sqlite3_wal_autocheckpoint(_db, 0);
    // Set before the WAL is first used, so its index lives in this process's memory, and taken
    // at once with a write, which keeps the file's lock until the connection closes.
    if (exclusive && (rc = Run("PRAGMA locking_mode=EXCLUSIVE")) != SQLITE_OK) return Fail(rc, "locking mode", reason);
    if ((rc = Run("PRAGMA journal_mode=WAL")) != SQLITE_OK) return Fail(rc, "journal mode", reason);
    if ((rc = Run("PRAGMA synchronous=NORMAL")) != SQLITE_OK) return Fail(rc, "synchronous", reason);
    if (exclusive && ((rc = Run("BEGIN EXCLUSIVE")) != SQLITE_OK || (rc = Run("COMMIT")) != SQLITE_OK))
        return Fail(rc, "exclusive lock", reason);
    if (file.version < SCHEMA_VERSION || !file.marked) {
        if ((rc = Run("BEGIN IMMEDIATE")) != SQLITE_OK) return Fail(rc, "migration", reason);
        rc = Migrate(file.version);
        if (rc == SQLITE_OK) rc = Run(("PRAGMA user_version=" + std::to_string(SCHEMA_VERSION)).c_str());
        if (rc == SQLITE_OK) rc = Run(("PRAGMA application_id=" + std::to_string(static_cast<std::int32_t>(APPLICATION_ID))).c_str());
        if (rc == SQLITE_OK) rc = Run("COMMIT");
        if (rc != SQLITE_OK) {
            const OpenStatus status = Fail(rc, "migration from version " + std::to_string(file.version), reason);
            Run("ROLLBACK");
            return status;
        }
    }

    if ((rc = Prepare(_upsert, "INSERT OR REPLACE INTO prefs(key, type, int_value, real_value, text_value) "
                               "VALUES(?1, ?2, ?3, ?4, ?5)")) != SQLITE_OK ||
        (rc = Prepare(_delete, "DELETE FROM prefs WHERE key = ?1")) != SQLITE_OK ||
        (rc = Prepare(_deleteAll, "DELETE FROM prefs")) != SQLITE_OK ||
        (rc = Prepare(_begin, "BEGIN IMMEDIATE")) != SQLITE_OK ||
        (rc = Prepare(_commit, "COMMIT")) != SQLITE_OK ||
        (rc = Prepare(_rollback, "ROLLBACK")) != SQLITE_OK ||
        (rc = Prepare(_syncFull, "PRAGMA synchronous=FULL")) != SQLITE_OK ||
        (rc = Prepare(_syncNormal, "PRAGMA synchronous=NORMAL")) != SQLITE_OK)
        return Fail(rc, "statements", reason);
    return Load(table, reason);
}

OpenStatus SqliteStore::Database::Load(StoreTable& table, std::string& reason) {
    Statement rows;
    int rc = sqlite3_prepare_v2(_db, "SELECT key, type, int_value, real_value, text_value FROM prefs", -1,
                                &rows.handle, nullptr);
    if (rc != SQLITE_OK) return Fail(rc, "reading values", reason);
    while ((rc = sqlite3_step(rows.handle)) == SQLITE_ROW) {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(rows.handle, 0));
        const std::string_view key(keyText ? keyText : "", static_cast<std::size_t>(sqlite3_column_bytes(rows.handle, 0)));
        StoreValue value;
        const sqlite3_int64 type = sqlite3_column_int64(rows.handle, 1);
        // Read as 64 bits so that the range can be checked. A stored 3000000000 fails the test
        // below and is skipped with a warning, where a 32-bit read would turn it into -1294967296.
        const sqlite3_int64 i = sqlite3_column_int64(rows.handle, 2);
        if (type == static_cast<int>(StoreType::Int) && i >= std::numeric_limits<int>::min() &&
            i <= std::numeric_limits<int>::max()) {
            value.type = StoreType::Int;
            value.i = static_cast<int>(i);
        } else if (type == static_cast<int>(StoreType::Float)) {
            value.type = StoreType::Float;
            value.f = static_cast<float>(sqlite3_column_double(rows.handle, 3));
        } else if (type == static_cast<int>(StoreType::String)) {
            value.type = StoreType::String;
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(rows.handle, 4));
            if (text) value.s.assign(text, static_cast<std::size_t>(sqlite3_column_bytes(rows.handle, 4)));
        } else {
            Debug::LogWarning("Save store: skipped unreadable value of \"" + std::string(key) + "\"");
            continue;
        }
        table.Load(key, std::move(value));
    }
    if (rc != SQLITE_DONE) return Fail(rc, "reading values", reason);
    return OpenStatus::Ok;
}

bool SqliteStore::Database::Commit(const StoreBatch& batch, bool sync, std::string& error) {
    // SQLite refuses to change the synchronous level inside a transaction, so it is raised before
    // BEGIN and lowered again after the commit or rollback. Under FULL the commit syncs the WAL;
    // under NORMAL it does not, and a power loss may drop the latest commits.
    if (sync) Step(_syncFull);
    int rc = Step(_begin);
    // The clear goes first, so the values carried by the same batch survive it.
    if (rc == SQLITE_OK && batch.DeleteAll()) rc = Step(_deleteAll);
    for (std::size_t n = 0; rc == SQLITE_OK && n < batch.Size(); ++n) {
        const StoreChange& c = batch[n];
        const int keyLength = static_cast<int>(c.key.size());
        if (c.value.type == StoreType::None) {
            // SQLITE_STATIC makes SQLite use the batch's bytes without a copy. That holds because
            // the batch outlives the call and Step clears the bindings.
            sqlite3_bind_text(_delete.handle, 1, c.key.data(), keyLength, SQLITE_STATIC);
            rc = Step(_delete);
            continue;
        }
        sqlite3_stmt* s = _upsert.handle;
        sqlite3_bind_text(s, 1, c.key.data(), keyLength, SQLITE_STATIC);
        // Columns left unbound are stored as NULL: an int 7 becomes (key, type, 7, NULL, NULL).
        sqlite3_bind_int(s, 2, static_cast<int>(c.value.type));
        if (c.value.type == StoreType::Int) sqlite3_bind_int(s, 3, c.value.i);
        if (c.value.type == StoreType::Float) sqlite3_bind_double(s, 4, c.value.f);
        if (c.value.type == StoreType::String)
            sqlite3_bind_text(s, 5, c.value.s.data(), static_cast<int>(c.value.s.size()), SQLITE_STATIC);
        rc = Step(_upsert);
    }
    if (rc == SQLITE_OK) rc = Step(_commit);
    if (rc != SQLITE_OK) {
        error = sqlite3_errmsg(_db);
        // Autocommit being on means no transaction is open, either because BEGIN failed or because
        // SQLite has already rolled back on its own. Otherwise the rollback is needed, or the next
        // BEGIN would fail.
        if (!sqlite3_get_autocommit(_db)) Step(_rollback);
    }
    if (sync) Step(_syncNormal);
    return rc == SQLITE_OK;
}

bool SqliteStore::Database::Checkpoint(std::string& error) {
    // A passive checkpoint copies what it can from the WAL without waiting for other connections.
    const int rc = sqlite3_wal_checkpoint_v2(_db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (rc != SQLITE_OK) error = sqlite3_errmsg(_db);
    return rc == SQLITE_OK;
}

namespace {

std::string AsidePath(const std::string& path) {
    const std::string base = path + ".corrupt-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    std::string candidate = base;
    std::error_code ec;
    // The time has whole seconds, so a second move within the same second gets "-1", the next
    // "-2". A taken name must be avoided because rename replaces an existing file.
    for (int n = 1; std::filesystem::exists(candidate, ec) && n < 1000; ++n) candidate = base + "-" + std::to_string(n);
    return candidate;
}

// Moves the file and its WAL and shared-memory files together, so the fresh store cannot replay
// the old journal and the aside copy stays openable.
bool MoveAside(const std::string& path, const std::string& aside, std::string& error) {
    std::error_code ec;
    // The main file goes first: if it cannot be moved, nothing has changed and the caller can fall
    // back to memory.
    std::filesystem::rename(path, aside, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        if (std::filesystem::exists(path + suffix, ec)) std::filesystem::rename(path + suffix, aside + suffix, ec);
        // A side file that cannot be moved is deleted, since it must not stay beside the fresh
        // database.
        if (ec) std::filesystem::remove(path + suffix, ec);
    }
    return true;
}

} // namespace

SqliteStore::SqliteStore(std::string path) : _path(std::move(path)) {
    _discarded.Reserve(BATCH_KEYS, KEY_ROOM);
    _handed.Reserve(BATCH_KEYS, KEY_ROOM);
    std::unique_ptr<Database> database = Open();
    if (!database) return;
    _state = StoreState::Saving;
    _writer = std::thread([this, db = std::move(database)]() mutable { WriterLoop(std::move(db)); });
#ifdef __linux__
    // The writer takes only time the game's thread leaves: woken by a frame's hand-over on the
    // same core, it would otherwise run its commit inside that frame. Flush and Close wait for it.
    sched_param idle{};
    pthread_setschedparam(_writer.native_handle(), SCHED_IDLE, &idle);
#endif
}

SqliteStore::~SqliteStore() {
    Close();
}

// A lock on "<file>.lock" held while the store lives: a second copy of the game sees it taken
// and keeps away from the file. The lock file stays; removing it could let two copies in.
SqliteStore::Lock SqliteStore::TakeOwnership(std::string& error) {
    const std::string lockPath = _path + ".lock";
    _lockFd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (_lockFd < 0) _lockFd = ::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (_lockFd < 0) {
        error = std::strerror(errno);
        return Lock::NoLockFile;
    }
    if (::flock(_lockFd, LOCK_EX | LOCK_NB) == 0) return Lock::Owned;
    const int failure = errno;
    ::close(_lockFd);
    _lockFd = -1;
    if (failure == EWOULDBLOCK) return Lock::HeldByOther;
    error = std::strerror(failure);
    return Lock::Unsupported;
}

void SqliteStore::MemoryOnly(StoreState state, const std::string& line, bool error) {
    _state = state;
    if (error)
        Debug::LogError("Save store: " + line);
    else
        Debug::LogWarning("Save store: " + line);
}

// Values read without writing anything; whatever part could not be read stays at its default.
// False, with `reason`, when none could be read.
bool SqliteStore::LoadReadOnly(std::string& reason) {
    Database database;
    if (database.OpenReadOnly(_path, _table, reason) == OpenStatus::Ok) {
        Discard();
        return true;
    }
    Discard();
    _table.DeleteAll();
    Discard();
    return false;
}

// The line's end for a session that loads the file's values, if it can, and saves nothing.
std::string SqliteStore::LoadForMemoryOnly() {
    std::string reason;
    if (LoadReadOnly(reason)) return "loaded its values; this session's progress is kept in memory only";
    return "could not read its values either (" + reason + "); this session runs from memory on defaults";
}

std::unique_ptr<SqliteStore::Database> SqliteStore::Open() {
    // A device, a folder or a pipe is no save: SQLite would put its lock and journal beside it.
    std::error_code statusError;
    const std::filesystem::file_type kind = std::filesystem::status(_path, statusError).type();
    if (kind != std::filesystem::file_type::not_found && kind != std::filesystem::file_type::regular &&
        kind != std::filesystem::file_type::none) {
        MemoryOnly(StoreState::Unavailable,
                   "refused " + _path + ": it is not a regular file; progress is kept in memory only", true);
        return nullptr;
    }
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::path(_path).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    if (ec) {
        MemoryOnly(StoreState::Unavailable,
                   "cannot create folder " + folder.string() + " (" + ec.message() + "); progress is kept in memory only", true);
        return nullptr;
    }
    std::string lockError;
    bool exclusive = false;
    switch (TakeOwnership(lockError)) {
    case Lock::Owned: break;
    case Lock::HeldByOther: {
        std::string reason;
        const bool loaded = LoadReadOnly(reason);
        MemoryOnly(StoreState::InUse,
                   _path + " is in use by another copy of the game; this one " +
                       (loaded ? "loaded its values, runs from memory" : "could not read its values (" + reason + "), runs from memory on defaults") +
                       " and saves nothing",
                   false);
        return nullptr;
    }
    case Lock::NoLockFile:
        // Without the lock nothing tells whether another copy writes the file: not ours to write.
        MemoryOnly(StoreState::NoLock,
                   "cannot open the lock file " + _path + ".lock (" + lockError + "), so another copy may own " + _path +
                       "; " + LoadForMemoryOnly(),
                   false);
        return nullptr;
    case Lock::Unsupported:
        Debug::LogWarning("Save store: " + _path + ".lock cannot be locked here (" + lockError + "); " + _path +
                          " itself is held exclusively instead");
        exclusive = true;
        break;
    }
    std::unique_ptr<Database> database = OpenOwned(exclusive);
    Discard();
    return database;
}

std::unique_ptr<SqliteStore::Database> SqliteStore::OpenOwned(bool exclusive) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        auto database = std::make_unique<Database>();
        std::string reason;
        const OpenStatus status = database->Open(_path, exclusive, _table, reason);
        if (status == OpenStatus::Ok) return database;
        database.reset();
        _table.DeleteAll();
        Discard();
        switch (status) {
        case OpenStatus::Newer:
            MemoryOnly(StoreState::NewerVersion,
                       _path + " was saved by a newer version of the game (" + reason +
                           "); left it untouched, this session runs from memory and saves nothing",
                       false);
            return nullptr;
        case OpenStatus::OtherProgram:
            MemoryOnly(StoreState::OtherProgram,
                       _path + " belongs to another program (" + reason +
                           "); left it untouched, this session runs from memory and saves nothing",
                       false);
            return nullptr;
        case OpenStatus::Busy:
            MemoryOnly(StoreState::InUse,
                       _path + " is in use by another copy of the game (" + reason + "); this one runs from memory and saves nothing",
                       false);
            return nullptr;
        case OpenStatus::ReadOnly:
        case OpenStatus::Unavailable:
            if (std::error_code missing; std::filesystem::exists(_path, missing)) {
                MemoryOnly(StoreState::ReadOnly, "cannot write " + _path + " (" + reason + "); " + LoadForMemoryOnly(), false);
            } else {
                MemoryOnly(StoreState::Unavailable, "cannot use " + _path + " (" + reason + "); progress is kept in memory only",
                           true);
            }
            return nullptr;
        case OpenStatus::Unreadable: break;
        case OpenStatus::Ok: break;
        }
        if (attempt > 0) {
            MemoryOnly(StoreState::Unavailable, "cannot use " + _path + " (" + reason + "); progress is kept in memory only", true);
            return nullptr;
        }
        const std::string aside = AsidePath(_path);
        std::string moveError;
        if (!MoveAside(_path, aside, moveError)) {
            MemoryOnly(StoreState::Unavailable,
                       _path + " is unreadable (" + reason + ") and could not be moved to " + aside + " (" + moveError +
                           "); progress is kept in memory only",
                       true);
            return nullptr;
        }
        _setAside = aside;
        Debug::LogError("Save store: " + _path + " is unreadable (" + reason + "); moved it to " + aside +
                        " and started a fresh store");
    }
    return nullptr;
}

void SqliteStore::Discard() {
    // Taking the changes is what clears them from the table; the batch is only a reused place to
    // drop them.
    _discarded.Reset();
    _table.TakeChanges(_discarded);
    _discarded.Reset();
}

// The frame's changes go straight into the batch the writer takes next, merged by key there, so
// however far the writer lags that batch holds one value per key; the writer takes it by swap.
// The lock is held for this frame's few values only, never across a commit. A frame does not
// wait even for that: while the writer holds the lock (taking a batch), the changes stay in the
// table and go with the next frame's.
void SqliteStore::HandOver(bool wait) {
    {
        std::unique_lock lock(_mutex, std::defer_lock);
        if (wait)
            lock.lock();
        else if (!lock.try_lock())
            return;
        _table.TakeChanges(_handed);
        ++_handedSeq;
    }
    _wake.notify_one();
}

void SqliteStore::EndFrame() {
    PassOn(_lockstep);
    if (!_lockstep || !IsPersistent() || _closed) return;
    std::unique_lock lock(_mutex);
    const std::uint64_t target = _handedSeq;
    _progress.wait(lock, [&] { return _triedSeq >= target || _writerDone; });
}

void SqliteStore::PassOn(bool wait) {
    if (!_table.HasChanges()) return;
    if (_closed) {
        if (!_warnedClosed) Debug::LogWarning("Save store: changes after Close are not saved");
        _warnedClosed = true;
        Discard();
        return;
    }
    if (!IsPersistent()) {
        Discard();
        return;
    }
    HandOver(wait);
}

bool SqliteStore::Flush() {
    PassOn(true);
    if (!IsPersistent() || _closed) return false;
    std::unique_lock lock(_mutex);
    const std::uint64_t target = _handedSeq;
    if (_syncedSeq >= target) return true;
    _syncWanted = std::max(_syncWanted, target);
    _wake.notify_one();
    _progress.wait(lock, [&] { return _syncTried >= target || _writerDone; });
    return _syncedSeq >= target;
}

void SqliteStore::Close() {
    if (_closed) return;
    PassOn(true);
    _closed = true;
    if (IsPersistent()) {
        {
            std::lock_guard lock(_mutex);
            _stop = true;
        }
        _wake.notify_one();
        _writer.join();
    }
    if (_lockFd >= 0) ::close(_lockFd); // releases the lock
    _lockFd = -1;
}

void SqliteStore::WriterLoop(std::unique_ptr<Database> database) {
    StoreBatch writing;  // what the next commit writes; kept after a failed commit
    StoreBatch incoming; // taken from the caller, by swap, under the lock
    writing.Reserve(BATCH_KEYS, KEY_ROOM);
    incoming.Reserve(BATCH_KEYS, KEY_ROOM);
    int sinceCheckpoint = 0;
    int failedAtStop = 0;
    std::string error;
    std::unique_lock lock(_mutex);
    for (;;) {
        auto hasWork = [&] { return _stop || !_handed.Empty() || _syncWanted > _syncTried; };
        if (writing.Empty())
            _wake.wait(lock, hasWork);
        else
            _wake.wait_for(lock, RETRY_DELAY, hasWork); // a failed commit is retried even without news
        incoming.Swap(_handed);
        const std::uint64_t seq = _handedSeq;
        const std::uint64_t syncTarget = _syncWanted;
        const bool sync = syncTarget > _syncTried;
        const bool stopping = _stop;
        lock.unlock();

        if (!incoming.Empty()) {
            if (writing.Empty())
                writing.Swap(incoming);
            else
                writing.Merge(incoming);
            incoming.Reset();
        }
        bool ok = true;
        bool synced = false;
        if (!writing.Empty()) {
            ok = database->Commit(writing, sync, error);
            if (ok) {
                writing.Reset();
                synced = sync;
                ++sinceCheckpoint;
            } else {
                Debug::LogError("Save store: commit of " + _path + " failed (" + error + "); will retry");
            }
        }
        if (ok && ((sync && !synced) || sinceCheckpoint >= CHECKPOINT_EVERY_COMMITS)) {
            const bool checkpointed = database->Checkpoint(error);
            if (!checkpointed) Debug::LogError("Save store: checkpoint of " + _path + " failed (" + error + ")");
            synced = synced || (sync && checkpointed);
            sinceCheckpoint = 0;
        }

        lock.lock();
        _triedSeq = seq;
        if (synced) _syncedSeq = seq;
        if (sync) _syncTried = syncTarget;
        _progress.notify_all();
        if (stopping && _handed.Empty()) {
            if (ok) break;
            if (++failedAtStop >= 2) {
                Debug::LogError("Save store: " + std::to_string(writing.Size()) + " changes to " + _path +
                                " could not be saved");
                break;
            }
        }
    }
    _writerDone = true;
    _progress.notify_all();
    lock.unlock();
    database.reset();
}

} // namespace eng
