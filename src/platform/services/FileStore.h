#pragma once
#include <chrono>
#include <functional>
#include <map>
#include <string>

#include "platform/services/SqliteStore.h"
#include "platform/services/StoreTable.h"

namespace eng {

// The save store where there is no SQLite and no threads (the browser): every value in memory,
// the whole save one small JSON file, replaced at once (written aside, then renamed over it) at
// the end of a frame with changes, at most every `minSecondsBetweenWrites`, and at Flush and
// Close. After each write `written` runs: the browser copies the file into its own storage from
// there, without the frame waiting for it.
//
// Like the SQLite store: a damaged file, or one that is not a save, is moved aside to
// "<file>.corrupt-<unix time>" for a fresh start; a file of a newer format is left untouched and
// the game plays from memory; a store opened to read only (another tab owns the save) loads the
// values and never writes. Each outcome but a good file says why in one log line.
class FileStore final : public TableStore {
public:
    static constexpr int FORMAT_VERSION = 1;
    static constexpr const char* FORMAT_NAME = "runner-save";

    enum class Mode { Own, ReadOnly };
    struct Options {
        Mode mode = Mode::Own;
        double minSecondsBetweenWrites = 0.25;
        std::function<void()> written;
    };

    FileStore(std::string path, Options options);
    explicit FileStore(std::string path) : FileStore(std::move(path), Options{}) {}
    ~FileStore() override;
    FileStore(const FileStore&) = delete;
    FileStore& operator=(const FileStore&) = delete;

    bool Flush() override;
    void EndFrame() override;
    void Close() override;

    const std::string& Path() const { return _path; }
    StoreState State() const { return _state; }
    bool IsPersistent() const override { return _state == StoreState::Saving && !_closed; }
    const std::string& SetAsidePath() const { return _setAside; }
    // Files written so far.
    int WriteCount() const { return _writes; }
    // Changes not in the file yet (waiting for the next write, or kept in memory only).
    bool HasUnwritten() const { return _pending || _table.HasChanges(); }

private:
    void Open();
    void SetAside(const std::string& why);
    // Takes the table's changes into the saved values; true when there were any.
    bool TakeChanges();
    bool Write();

    std::string _path;
    Options _options;
    StoreState _state = StoreState::Unavailable;
    std::string _setAside;
    std::map<std::string, StoreValue, std::less<>> _saved; // what the file holds once written
    StoreBatch _batch;
    bool _pending = false; // changes taken but not written yet
    bool _closed = false;
    bool _warnedWrite = false;
    int _writes = 0;
    std::chrono::steady_clock::time_point _lastWrite{};
};

} // namespace eng
