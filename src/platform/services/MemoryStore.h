#pragma once
#include "platform/services/StoreTable.h"

namespace eng {

// The store of the headless world and the tests. It keeps what a real store would have committed
// (every frame's changes at EndFrame, all of them at Flush) so that tests can tell the two apart.
class MemoryStore final : public TableStore {
public:
    bool Flush() override;
    void EndFrame() override;
    void Close() override;

    // Commits that carried changes, and calls of Flush.
    int CommitCount() const { return _commits; }
    int FlushCount() const { return _flushes; }
    // The committed values, as a fresh store would read them back.
    const StoreTable& Committed() const { return _committed; }
    // A store that saves nothing, as a second copy of the game has.
    bool IsPersistent() const override { return _persistent; }
    void SetPersistent(bool persistent) { _persistent = persistent; }

private:
    void Commit();

    StoreTable _committed;
    StoreBatch _batch;
    int _commits = 0;
    int _flushes = 0;
    bool _persistent = true;
};

} // namespace eng
