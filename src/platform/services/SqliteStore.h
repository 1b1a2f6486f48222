#pragma once
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/services/StoreTable.h"

namespace eng {

// The save store on an SQLite file (WAL journal, synchronous=NORMAL). Every value is read into
// memory at open. EndFrame hands the frame's changes to a writer thread without waiting on I/O;
// the writer commits each hand-over in one transaction and runs the WAL checkpoints, so a change
// is on disk shortly after its frame, and a frame's changes land together or not at all.
// A file that is not a readable store of ours is moved aside to "<file>.corrupt-<unix time>" and
// a fresh one is started. The caller's side runs on the main loop only.
class SqliteStore final : public TableStore {
public:
    static constexpr int SCHEMA_VERSION = 1;
    static constexpr int CHECKPOINT_EVERY_COMMITS = 64;

    explicit SqliteStore(std::string path);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    bool Flush() override;
    void EndFrame() override;
    void Close() override;

    const std::string& Path() const { return _path; }
    // False when no file could be used at all: values then live in memory only.
    bool IsPersistent() const { return _persistent; }
    // Where an unreadable file was moved at open, or empty.
    const std::string& SetAsidePath() const { return _setAside; }

private:
    class Database;

    std::unique_ptr<Database> OpenOrStartFresh();
    void HandOver();
    // Forgets the changes not yet handed over.
    void Discard();
    // The writer thread alone uses the database after open, and closes it.
    void WriterLoop(std::unique_ptr<Database> database);

    std::string _path;
    std::string _setAside;
    StoreBatch _frame; // the caller's side: this frame's changes
    bool _persistent = false;
    bool _closed = false;
    bool _warnedClosed = false;

    std::mutex _mutex; // guards everything below; never held during SQLite calls
    std::condition_variable _wake;
    std::condition_variable _progress;
    StoreBatch _queued;
    std::uint64_t _handedSeq = 0;    // hand-overs so far
    std::uint64_t _syncedSeq = 0;    // hand-overs committed and synced
    std::uint64_t _syncWanted = 0;   // Flush asks for a sync up to this hand-over
    std::uint64_t _syncTried = 0;    // the writer has answered sync requests up to here
    bool _stop = false;
    bool _writerDone = false;
    std::thread _writer;
};

} // namespace eng
