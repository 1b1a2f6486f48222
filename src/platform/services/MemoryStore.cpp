/*
 * Moves pending changes into a separate committed table through a reused batch; a commit without
 * changes is not counted, but a flush is.
 */
#include "platform/services/MemoryStore.h"

namespace eng {

void MemoryStore::Commit() {
    if (!_table.HasChanges()) return;
    _batch.Reset();
    _table.TakeChanges(_batch);
    _committed.Apply(_batch);
    _batch.Reset();
    ++_commits;
}

bool MemoryStore::Flush() {
    Commit();
    ++_flushes;
    return true;
}

void MemoryStore::EndFrame() {
    Commit();
}

void MemoryStore::Close() {
    Commit();
}

} // namespace eng
