#pragma once
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/services/StoreTable.h"

namespace eng {

// How a save store ended up after opening its file.
enum class StoreState {
    Saving,         // the file is ours and this process writes it
    InUse,          // another copy of the game owns the file: its values loaded, nothing saved
    NewerVersion,   // written by a newer build: left untouched, defaults, nothing saved
    OtherProgram,   // an SQLite file of another program: left untouched, defaults, nothing saved
    ReadOnly,       // the file or its folder cannot be written: its values loaded, nothing saved
    NoLock,         // the lock file cannot be opened, so another copy may own the file: as InUse
    Unavailable,    // no file could be used at all: defaults, nothing saved
};

// The save store on an SQLite file (WAL journal, synchronous=NORMAL). Every value is read into
// memory at open. EndFrame hands the frame's changes to a writer thread without waiting on I/O;
// the writer commits each hand-over in one transaction and runs the WAL checkpoints, so a change
// is on disk shortly after its frame, and a frame's changes land together or not at all.
// One process owns a save file at a time (a lock on "<file>.lock"); every other outcome than
// owning a good file runs from memory and says why in one log line. Only a damaged file, or one
// that is not a database, is moved aside to "<file>.corrupt-<unix time>" for a fresh start.
// The caller's side runs on the main loop only.
class SqliteStore final : public TableStore {
public:
    static constexpr int SCHEMA_VERSION = 1;
    static constexpr int CHECKPOINT_EVERY_COMMITS = 64;
    // SQLite's application id of our saves ("RnSv"): a database without it is another program's,
    // unless it holds our table alone (a save from before the id was written).
    static constexpr std::uint32_t APPLICATION_ID = 0x526e5376;

    explicit SqliteStore(std::string path);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    bool Flush() override;
    void EndFrame() override;
    void Close() override;

    const std::string& Path() const { return _path; }
    StoreState State() const { return _state; }
    // False when nothing is written to the file: values then live in memory only.
    bool IsPersistent() const override { return _state == StoreState::Saving; }
    // Where an unreadable file was moved at open, or empty.
    const std::string& SetAsidePath() const { return _setAside; }
    // In lockstep every frame's changes are one commit, finished before EndFrame returns, so the
    // file's bytes follow from the changes alone (the headless simulations compare saves byte for
    // byte). The game keeps the hand-over that never waits on the disk.
    void SetLockstep(bool on) { _lockstep = on; }

private:
    class Database;
    struct Examined;
    enum class Lock { Owned, HeldByOther, NoLockFile, Unsupported };

    std::unique_ptr<Database> Open();
    std::unique_ptr<Database> OpenOwned(bool exclusive);
    // Unsupported: the file system cannot lock the lock file at all (as opposed to another copy
    // holding it); `error` says why.
    Lock TakeOwnership(std::string& error);
    bool LoadReadOnly(std::string& reason);
    std::string LoadForMemoryOnly();
    void MemoryOnly(StoreState state, const std::string& line, bool error);
    // Hands the table's changes to the writer; `wait` false gives up when the lock is taken.
    void HandOver(bool wait);
    void PassOn(bool wait);
    // Forgets the changes not yet handed over.
    void Discard();
    // The writer thread alone uses the database after open, and closes it.
    void WriterLoop(std::unique_ptr<Database> database);

    std::string _path;
    std::string _setAside;
    StoreState _state = StoreState::Unavailable;
    int _lockFd = -1;
    // Every batch has room for more keys than the game has, so however the batches change hands
    // and however far the writer lags, handing a frame's changes over never allocates.
    static constexpr std::size_t BATCH_KEYS = 256;
    static constexpr std::size_t KEY_ROOM = 63;
    StoreBatch _discarded; // changes dropped when nothing is saved
    bool _closed = false;
    bool _warnedClosed = false;
    bool _lockstep = false;

    std::mutex _mutex; // guards everything below; never held during SQLite calls
    std::condition_variable _wake;
    std::condition_variable _progress;
    StoreBatch _handed; // the changes the writer takes next (by swap), one value per key
    std::uint64_t _handedSeq = 0;    // hand-overs so far
    std::uint64_t _syncedSeq = 0;    // hand-overs committed and synced
    std::uint64_t _syncWanted = 0;   // Flush asks for a sync up to this hand-over
    std::uint64_t _syncTried = 0;    // the writer has answered sync requests up to here
    std::uint64_t _triedSeq = 0;     // the writer has tried to commit hand-overs up to here
    bool _stop = false;
    bool _writerDone = false;
    std::thread _writer;
};

} // namespace eng
