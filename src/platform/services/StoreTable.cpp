/*
 * Holds saved values in a hash map of typed entries and gathers their changes into reusable
 * batches. A write goes through Touch, which marks the entry dirty and lists its node once;
 * TakeChanges then copies the listed entries into a StoreBatch and clears the marks. A deleted
 * entry stays in the map as type None until then, so that the batch can carry the deletion. The
 * batch finds a key's slot through a linear-probing index kept beside its items. TableStore's
 * typed getters and setters sit on top and fall back to the caller's default when the held type
 * differs.
 */
#include "platform/services/StoreTable.h"

#include <algorithm>
#include <string>

#include "platform/services/Log.h"

namespace eng {

namespace {
std::size_t HashKey(std::string_view key) { return std::hash<std::string_view>{}(key); }
// Texts this long (the saved cases) are given room to spare.
constexpr std::size_t LONG_TEXT = 256, LONG_ROOM = 4096;
} // namespace

// Items past _count keep their strings' buffers, which Add reuses. The index keeps its size, and
// is already all zero when the batch held no keys.
void StoreBatch::Reset() {
    _deleteAll = false;
    if (_count > 0) std::fill(_index.begin(), _index.end(), 0);
    _count = 0;
}

// Probes linearly from the hash, ending at the key's slot or the first empty one. The mask needs a
// power-of-two size, and the loop ends only because the index is never full. The pointer holds
// until the index is next rebuilt.
std::size_t* StoreBatch::Lookup(std::string_view key, std::size_t hash) {
    const std::size_t mask = _index.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        std::size_t& slot = _index[i];
        if (slot == 0 || _items[slot - 1].key == key) return &slot;
    }
}

void StoreBatch::GrowIndex() {
    _index.assign(std::max<std::size_t>(16, _index.size() * 2), 0);
    for (std::size_t n = 0; n < _count; ++n) *Lookup(_items[n].key, HashKey(_items[n].key)) = n + 1;
}

void StoreBatch::Add(std::string_view key, const StoreValue& value) {
    // Must come before Lookup: an index of size 0 has no slot to probe, and growing moves the
    // slots. With 16 slots, eight keys fit (8 * 2 = 16); at the next Add, 18 > 16 doubles it to
    // 32.
    if ((_count + 1) * 2 > _index.size()) GrowIndex();
    std::size_t* slot = Lookup(key, HashKey(key));
    if (*slot == 0) {
        if (_count == _items.size()) _items.emplace_back();
        _items[_count].key.assign(key);
        *slot = ++_count;
    }
    StoreValue& v = _items[*slot - 1].value;
    v.type = value.type;
    v.i = value.i;
    v.f = value.f;
    // A long text (the saved cases) takes the room another item's empty text kept from an earlier
    // batch, so a value as long as one seen before lands without the heap whatever its place.
    if (v.s.capacity() < value.s.size())
        for (std::size_t i = 0; i < _items.size(); ++i) {
            std::string& room = _items[i].value.s;
            const bool free = i >= _count || room.empty(); // past the batch's items, or holding no text
            if (free && &room != &v.s && room.capacity() >= value.s.size()) {
                v.s.swap(room);
                room.clear();
                break;
            }
        }
    // A long text that must grow a buffer grows it with room to spare, so a text that lengthens
    // save by save (one case more) grows it once.
    if (v.s.capacity() < value.s.size() && value.s.size() >= LONG_TEXT) v.s.reserve(std::max(LONG_ROOM, 2 * value.s.size()));
    // Runs for numbers and deletions too: their empty text replaces what the slot held but leaves
    // its buffer for a later long text.
    v.s.assign(value.s);
}

void StoreBatch::Reserve(std::size_t keys, std::size_t keyRoom) {
    if (_items.size() < keys) _items.resize(keys);
    for (StoreChange& item : _items) item.key.reserve(keyRoom);
    // One roomy text in every batch, which a long value takes (see Add).
    if (!_items.empty()) _items.back().value.s.reserve(LONG_ROOM);
    // The extra key covers Add's check when it rewrites a key in a full batch. For 256 keys the
    // bound is 514, so the index gets 1024 slots.
    std::size_t index = 16;
    while (index < 2 * (keys + 1)) index *= 2;
    if (_index.size() < index) {
        _index.assign(index, 0);
        for (std::size_t n = 0; n < _count; ++n) *Lookup(_items[n].key, HashKey(_items[n].key)) = n + 1;
    }
}

// The delete-all goes first because marking it resets this batch; done after the Adds it would
// drop the later values as well.
void StoreBatch::Merge(const StoreBatch& later) {
    if (later._deleteAll) MarkDeleteAll();
    for (std::size_t i = 0; i < later._count; ++i) Add(later._items[i].key, later._items[i].value);
}

void StoreBatch::Swap(StoreBatch& other) noexcept {
    _items.swap(other._items);
    _index.swap(other._index);
    std::swap(_count, other._count);
    std::swap(_deleteAll, other._deleteAll);
}

// A deleted entry still waiting for TakeChanges reads as missing.
const StoreValue* StoreTable::Find(std::string_view key) const {
    auto it = _values.find(key);
    if (it == _values.end() || it->second.value.type == StoreType::None) return nullptr;
    return &it->second.value;
}

// The dirty flag keeps a key from being listed twice, however often it changes before TakeChanges.
StoreTable::Entry& StoreTable::Touch(std::string_view key) {
    auto it = _values.find(key);
    if (it == _values.end()) {
        it = _values.emplace(std::string(key), Entry{}).first;
        // A new key allocates anyway; the list of changed keys gets room for every key then, so a
        // frame that changes many known keys at once never grows it.
        if (_dirty.capacity() < _values.size()) _dirty.reserve(2 * _values.size());
    }
    if (!it->second.dirty) {
        it->second.dirty = true;
        _dirty.push_back(&*it);
    }
    return it->second;
}

void StoreTable::Set(std::string_view key, int value) {
    StoreValue& v = Touch(key).value;
    v.type = StoreType::Int;
    v.i = value;
    v.s.clear();
}

void StoreTable::Set(std::string_view key, float value) {
    StoreValue& v = Touch(key).value;
    v.type = StoreType::Float;
    v.f = value;
    v.s.clear();
}

void StoreTable::Set(std::string_view key, std::string_view value) {
    StoreValue& v = Touch(key).value;
    v.type = StoreType::String;
    v.s.assign(value);
}

// Only marks the entry; TakeChanges erases it once the deletion is in the batch.
void StoreTable::Delete(std::string_view key) {
    // A key never saved and not set this frame has nothing to delete.
    if (!Find(key)) return;
    StoreValue& v = Touch(key).value;
    v.type = StoreType::None;
    v.s.clear();
}

void StoreTable::DeleteAll() {
    _values.clear();
    // The list points into the nodes just freed, so it has to be emptied along with the map.
    _dirty.clear();
    _deleteAll = true;
}

// Leaves the dirty flag as it was, so a loaded value is not handed over as a change.
void StoreTable::Load(std::string_view key, StoreValue value) {
    auto it = _values.find(key);
    if (it == _values.end()) it = _values.emplace(std::string(key), Entry{}).first;
    it->second.value = std::move(value);
}

void StoreTable::Apply(const StoreBatch& batch) {
    if (batch.DeleteAll()) {
        _values.clear();
        _dirty.clear();
    }
    for (std::size_t i = 0; i < batch.Size(); ++i) {
        const StoreChange& c = batch[i];
        auto it = _values.find(c.key);
        if (c.value.type != StoreType::None) {
            Load(c.key, c.value);
        } else if (it != _values.end() && !it->second.dirty) {
            // Reached only for clean entries: a dirty one is still pointed to by _dirty, and
            // erasing it would leave that pointer dangling.
            _values.erase(it);
        }
    }
}

void StoreTable::TakeChanges(StoreBatch& out) {
    // Marked before any Add, since it wipes whatever the batch already holds.
    if (_deleteAll) out.MarkDeleteAll();
    _deleteAll = false;
    for (Map::value_type* node : _dirty) {
        out.Add(node->first, node->second.value);
        node->second.dirty = false;
    }
    // Erases in a second pass, after each changed value has been copied out. Erasing one node
    // leaves the pointers to the others valid.
    for (Map::value_type* node : _dirty)
        if (node->second.value.type == StoreType::None) _values.erase(_values.find(node->first));
    _dirty.clear();
}

int TableStore::GetInt(std::string_view key, int def) const {
    const StoreValue* v = _table.Find(key);
    return v && v->type == StoreType::Int ? v->i : def;
}

// A missing key gives def without a warning; a wrong type or an out-of-range number goes on to
// ReadOddInt.
int TableStore::ReadInt(std::string_view key, int def, int min, int max) const {
    const StoreValue* v = _table.Find(key);
    if (!v) return def;
    if (v->type == StoreType::Int && v->i >= min && v->i <= max) return v->i;
    return ReadOddInt(key, *v, def, min, max);
}

int TableStore::ReadOddInt(std::string_view key, const StoreValue& value, int def, int min, int max) const {
    // With a range of 0 to 10, a held 12 reads as 10, while a float or text gives def, which is
    // not clamped. The stored value is left unchanged.
    const int result = value.type == StoreType::Int ? std::clamp(value.i, min, max) : def;
    // Remembered by key alone, so a different odd value under the same key is not logged again,
    // even after DeleteAll.
    if (_reported.find(key) == _reported.end()) {
        _reported.emplace(key);
        std::string held;
        switch (value.type) {
        case StoreType::Int: held = std::to_string(value.i); break;
        case StoreType::Float: held = "the float " + std::to_string(value.f); break;
        case StoreType::String: held = "the text \"" + value.s.substr(0, 40) + "\""; break;
        case StoreType::None: break;
        }
        const std::string range = min == INT_MIN && max == INT_MAX ? "" : " from " + std::to_string(min) + " to " + std::to_string(max);
        Debug::LogWarning("Saved \"" + std::string(key) + "\" is not a whole number" + range + " (it holds " + held + "); read as " +
                          std::to_string(result));
    }
    return result;
}

void TableStore::SetInt(std::string_view key, int value) {
    _table.Set(key, value);
}

float TableStore::GetFloat(std::string_view key, float def) const {
    const StoreValue* v = _table.Find(key);
    return v && v->type == StoreType::Float ? v->f : def;
}

void TableStore::SetFloat(std::string_view key, float value) {
    _table.Set(key, value);
}

std::string TableStore::GetString(std::string_view key, std::string_view def) const {
    const StoreValue* v = _table.Find(key);
    return v && v->type == StoreType::String ? v->s : std::string(def);
}

void TableStore::SetString(std::string_view key, std::string_view value) {
    _table.Set(key, value);
}

bool TableStore::HasKey(std::string_view key) const {
    return _table.Find(key) != nullptr;
}

void TableStore::DeleteKey(std::string_view key) {
    _table.Delete(key);
}

void TableStore::DeleteAll() {
    _table.DeleteAll();
}

} // namespace eng
