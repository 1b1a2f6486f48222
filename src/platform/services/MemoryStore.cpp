#include "platform/services/MemoryStore.h"

namespace eng {

int ReadInt(const StoreTable& table, std::string_view key, int def) {
    const StoreValue* v = table.Find(key);
    return v && v->type == StoreType::Int ? v->i : def;
}

float ReadFloat(const StoreTable& table, std::string_view key, float def) {
    const StoreValue* v = table.Find(key);
    return v && v->type == StoreType::Float ? v->f : def;
}

std::string ReadString(const StoreTable& table, std::string_view key, std::string_view def) {
    const StoreValue* v = table.Find(key);
    return v && v->type == StoreType::String ? v->s : std::string(def);
}

int MemoryStore::GetInt(std::string_view key, int def) const {
    return ReadInt(_table, key, def);
}

void MemoryStore::SetInt(std::string_view key, int value) {
    _table.Set(key, value);
}

float MemoryStore::GetFloat(std::string_view key, float def) const {
    return ReadFloat(_table, key, def);
}

void MemoryStore::SetFloat(std::string_view key, float value) {
    _table.Set(key, value);
}

std::string MemoryStore::GetString(std::string_view key, std::string_view def) const {
    return ReadString(_table, key, def);
}

void MemoryStore::SetString(std::string_view key, std::string_view value) {
    _table.Set(key, value);
}

bool MemoryStore::HasKey(std::string_view key) const {
    return _table.Find(key) != nullptr;
}

void MemoryStore::DeleteKey(std::string_view key) {
    _table.Delete(key);
}

void MemoryStore::DeleteAll() {
    _table.DeleteAll();
}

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
