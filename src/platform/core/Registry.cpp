/*
 * Gives live objects slots from a free list threaded through the slots themselves, and empties a
 * slot when its object unregisters or is destroyed.
 */
#include "platform/core/Registry.h"

namespace eng {

Registry::Id Registry::Add(Object* object) {
    std::uint32_t index;
    if (_freeHead != UINT32_MAX) {
        index = _freeHead;
        _freeHead = _slots[index].nextFree;
    } else {
        index = static_cast<std::uint32_t>(_slots.size());
        _slots.push_back({});
    }
    Slot& s = _slots[index];
    s.object = object;
    ++_live;
    return {index, s.generation};
}

void Registry::Remove(Id id) {
    if (id.index >= _slots.size()) return;
    Slot& s = _slots[id.index];
    if (s.generation != id.generation) return;
    s.object = nullptr;
    // Generation 0 means null, so the wrap after 4294967295 goes to 1 instead.
    s.generation = s.generation + 1 == 0 ? 1 : s.generation + 1;
    s.nextFree = _freeHead;
    _freeHead = id.index;
    --_live;
}

Object::~Object() { UnregisterObject(); }

void Object::RegisterObject() {
    if (Registry* r = Registry::Current()) _id = r->Add(this);
}

void Object::UnregisterObject() {
    // Makes a repeated call harmless: the destructor comes here again for an object already
    // unregistered.
    if (_id.generation == 0) return;
    if (Registry* r = Registry::Current()) r->Remove(_id);
    _id = {};
}

} // namespace eng
