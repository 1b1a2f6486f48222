#pragma once
#include "platform/services/KeyValueStore.h"
#include "platform/services/StoreTable.h"

namespace eng {

// The store of the headless world and the tests. It keeps what a real store would have committed
// (every frame's changes at EndFrame, all of them at Flush) so that tests can tell the two apart.
class MemoryStore final : public KeyValueStore {
public:
    int GetInt(std::string_view key, int def = 0) const override;
    void SetInt(std::string_view key, int value) override;
    float GetFloat(std::string_view key, float def = 0) const override;
    void SetFloat(std::string_view key, float value) override;
    std::string GetString(std::string_view key, std::string_view def = "") const override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool Flush() override;
    void EndFrame() override;
    void Close() override;

    // Commits that carried changes, and calls of Flush.
    int CommitCount() const { return _commits; }
    int FlushCount() const { return _flushes; }
    // The committed values, as a fresh store would read them back.
    const StoreTable& Committed() const { return _committed; }

private:
    void Commit();

    StoreTable _table;
    StoreTable _committed;
    StoreBatch _batch;
    int _commits = 0;
    int _flushes = 0;
};

// Reads of one typed value from a table, shared by the stores.
int ReadInt(const StoreTable& table, std::string_view key, int def);
float ReadFloat(const StoreTable& table, std::string_view key, float def);
std::string ReadString(const StoreTable& table, std::string_view key, std::string_view def);

} // namespace eng
