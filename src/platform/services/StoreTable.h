#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/services/KeyValueStore.h"

namespace eng {

// None marks a deleted key in a batch of changes.
enum class StoreType : std::uint8_t { None = 0, Int = 1, Float = 2, String = 3 };

struct StoreValue {
    StoreType type = StoreType::None;
    int i = 0;
    float f = 0;
    std::string s;
};

struct StoreChange {
    std::string key;
    StoreValue value;
};

// One or more frames' changes: a delete-all first, then one value per key (a later change of a
// key replaces the earlier one in place, so a batch that gathers many frames stays as small as
// the set of keys). Slots, strings and the key index are reused, so steady frames do not
// allocate; batches change hands by Swap, never by copy.
class StoreBatch {
public:
    bool Empty() const { return !_deleteAll && _count == 0; }
    bool DeleteAll() const { return _deleteAll; }
    std::size_t Size() const { return _count; }
    const StoreChange& operator[](std::size_t i) const { return _items[i]; }

    void Reset();
    void MarkDeleteAll() {
        Reset();
        _deleteAll = true;
    }
    // Records the key's latest value; a deletion is a value of type None.
    void Add(std::string_view key, const StoreValue& value);
    // Room for `keys` keys of up to `keyRoom` characters, so filling it never allocates.
    void Reserve(std::size_t keys, std::size_t keyRoom);
    // Folds a later batch into this one: its delete-all wipes what this one held, its values win.
    void Merge(const StoreBatch& later);
    void Swap(StoreBatch& other) noexcept;

private:
    // Open addressing over slot numbers + 1 (0 is empty); at most half full.
    std::size_t* Lookup(std::string_view key, std::size_t hash);
    void GrowIndex();

    std::vector<StoreChange> _items;
    std::vector<std::size_t> _index;
    std::size_t _count = 0;
    bool _deleteAll = false;
};

// The values in memory and the keys changed since the last TakeChanges.
class StoreTable {
public:
    const StoreValue* Find(std::string_view key) const;
    void Set(std::string_view key, int value);
    void Set(std::string_view key, float value);
    void Set(std::string_view key, std::string_view value);
    void Delete(std::string_view key);
    void DeleteAll();
    // A value read from storage: not a change.
    void Load(std::string_view key, StoreValue value);
    // Applies committed changes as stored values: not changes either.
    void Apply(const StoreBatch& batch);

    bool HasChanges() const { return _deleteAll || !_dirty.empty(); }
    // Appends the changes to the batch and forgets them.
    void TakeChanges(StoreBatch& out);

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    struct Entry {
        StoreValue value;
        bool dirty = false;
    };
    using Map = std::unordered_map<std::string, Entry, Hash, std::equal_to<>>;

    Entry& Touch(std::string_view key);

    Map _values;
    std::vector<Map::value_type*> _dirty; // map nodes keep their address across rehashing
    bool _deleteAll = false;
};

// The typed reads and writes of a store whose values all live in one table in memory; the
// stores differ only in how they commit.
class TableStore : public KeyValueStore {
public:
    int GetInt(std::string_view key, int def = 0) const final;
    int ReadInt(std::string_view key, int def, int min = INT_MIN, int max = INT_MAX) const final;
    void SetInt(std::string_view key, int value) final;
    float GetFloat(std::string_view key, float def = 0) const final;
    void SetFloat(std::string_view key, float value) final;
    std::string GetString(std::string_view key, std::string_view def = "") const final;
    void SetString(std::string_view key, std::string_view value) final;
    bool HasKey(std::string_view key) const final;
    void DeleteKey(std::string_view key) final;
    void DeleteAll() final;

protected:
    StoreTable _table;

private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    int ReadOddInt(std::string_view key, const StoreValue& value, int def, int min, int max) const;
    // Keys whose odd value was reported, so a value read every frame is reported once.
    mutable std::unordered_set<std::string, KeyHash, std::equal_to<>> _reported;
};

} // namespace eng
