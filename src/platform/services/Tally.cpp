/*
 * Counts named events in a fixed array that is searched from the front. Add raises an existing
 * counter or takes the next free entry, and Get reads one back, with 0 for an unknown name. The
 * static Count forwards to whichever tally SetCurrent last published through an atomic pointer.
 */
#include "platform/services/Tally.h"

#include <algorithm>
#include <string>

#include "platform/services/Log.h"

namespace eng {

std::atomic<Tally*> Tally::_current{nullptr};

Tally::Entry* Tally::Find(std::string_view name) {
    for (std::size_t i = 0; i < _size; ++i)
        if (_entries[i].Name() == name) return &_entries[i];
    return nullptr;
}

const Tally::Entry* Tally::Find(std::string_view name) const {
    for (std::size_t i = 0; i < _size; ++i)
        if (_entries[i].Name() == name) return &_entries[i];
    return nullptr;
}

void Tally::Add(std::string_view name, long long amount) {
    if (Entry* e = Find(name)) {
        e->value += amount;
        return;
    }
    // Checked only after the search, so known names keep counting when the table is full. A new
    // name past the limits is dropped, with one warning until Clear.
    if (_size == CAPACITY || name.size() > NAME_CAPACITY || name.empty()) {
        if (!_warnedFull) {
            _warnedFull = true;
            Debug::LogWarning("Tally: dropped the counter '" + std::string(name) + "' (table full or name too long)");
        }
        return;
    }
    Entry& e = _entries[_size++];
    // No terminator is written; length alone bounds the name, so leftovers of a longer name used
    // before a Clear do no harm.
    std::copy(name.begin(), name.end(), e.name.begin());
    e.length = name.size();
    e.value = amount;
}

long long Tally::Get(std::string_view name) const {
    const Entry* e = Find(name);
    return e ? e->value : 0;
}

void Tally::Clear() {
    _size = 0;
    _warnedFull = false;
}

Tally* Tally::Current() { return _current.load(std::memory_order_acquire); }

void Tally::SetCurrent(Tally* tally) { _current.store(tally, std::memory_order_release); }

void Tally::Count(std::string_view name, long long amount) {
    // The pointer is loaded once, so the null check and the call see the same tally.
    if (Tally* t = Current()) t->Add(name, amount);
}

} // namespace eng
