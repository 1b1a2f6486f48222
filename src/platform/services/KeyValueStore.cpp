/*
 * Forwards the game's static calls to whichever store is installed in one atomic pointer. Each
 * call loads that pointer once, so its null check and its use see the same store. Reads without a
 * store quietly give the fallback, while writes, deletes and Flush go through a helper that logs
 * an error and drops them.
 */
#include "platform/services/KeyValueStore.h"

#include "platform/services/Log.h"

namespace eng {

std::atomic<KeyValueStore*> KeyValueStore::_current{nullptr};

KeyValueStore::~KeyValueStore() = default;

KeyValueStore* KeyValueStore::Current() {
    return _current.load(std::memory_order_acquire);
}

void KeyValueStore::SetCurrent(KeyValueStore* store) {
    // Release pairs with the acquire in Current(), so a thread that sees the pointer also sees the
    // store fully built. The pointer does not own the store and the destructor does not reset it,
    // so set another store or null before destroying this one.
    _current.store(store, std::memory_order_release);
}

namespace {

KeyValueStore* Reader() {
    return KeyValueStore::Current();
}

// The message is only built when there is no store, so steady writes do not allocate here.
KeyValueStore* Writer(std::string_view what) {
    KeyValueStore* store = KeyValueStore::Current();
    if (!store) Debug::LogError("Prefs: no save store, " + std::string(what) + " is not saved");
    return store;
}

} // namespace

int Prefs::GetInt(std::string_view key, int def) {
    KeyValueStore* s = Reader();
    return s ? s->GetInt(key, def) : def;
}

int Prefs::ReadInt(std::string_view key, int def, int min, int max) {
    KeyValueStore* s = Reader();
    // Without a store `def` comes back as given, not clamped: a default of 5 with a range of 0 to
    // 3 gives 5.
    return s ? s->ReadInt(key, def, min, max) : def;
}

void Prefs::SetInt(std::string_view key, int value) {
    if (KeyValueStore* s = Writer(key)) s->SetInt(key, value);
}

float Prefs::GetFloat(std::string_view key, float def) {
    KeyValueStore* s = Reader();
    return s ? s->GetFloat(key, def) : def;
}

void Prefs::SetFloat(std::string_view key, float value) {
    if (KeyValueStore* s = Writer(key)) s->SetFloat(key, value);
}

std::string Prefs::GetString(std::string_view key, std::string_view def) {
    KeyValueStore* s = Reader();
    return s ? s->GetString(key, def) : std::string(def);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    if (KeyValueStore* s = Writer(key)) s->SetString(key, value);
}

bool Prefs::HasKey(std::string_view key) {
    KeyValueStore* s = Reader();
    return s && s->HasKey(key);
}

void Prefs::DeleteKey(std::string_view key) {
    if (KeyValueStore* s = Writer(key)) s->DeleteKey(key);
}

void Prefs::DeleteAll() {
    if (KeyValueStore* s = Writer("DeleteAll")) s->DeleteAll();
}

bool Prefs::Flush() {
    KeyValueStore* s = Writer("Flush");
    return s && s->Flush();
}

bool Prefs::IsPersistent() {
    // Skips Writer, so asking without a store logs nothing.
    const KeyValueStore* s = KeyValueStore::Current();
    return s && s->IsPersistent();
}

} // namespace eng
