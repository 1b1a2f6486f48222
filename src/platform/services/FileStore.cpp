/*
 * Keeps a table of typed values in a JSON file, or in memory alone when the file must not be
 * written. Opening loads the file into the table and into _saved, a second copy of what the file
 * should hold. From then on changes flow one way: taken from the table as a batch, merged into
 * _saved, then written out as a whole file. EndFrame spaces the writes out, while Flush and Close
 * do not wait.
 */
#include "platform/services/FileStore.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/services/Log.h"

namespace eng {
namespace {

using Json = nlohmann::json;

// A value as the file keeps it: {"int": 5}, {"float": 0.5} or {"string": "..."}.
Json ToJson(const StoreValue& v) {
    switch (v.type) {
    case StoreType::Int: return {{"int", v.i}};
    // JSON has no form for infinity or NaN and the library would write null, which FromJson
    // refuses, so such a float is stored as 0.
    case StoreType::Float: return std::isfinite(v.f) ? Json{{"float", v.f}} : Json{{"float", 0.0f}};
    case StoreType::String: return {{"string", v.s}};
    case StoreType::None: break;
    }
    return nullptr;
}

// False for anything but one of the three forms with a value of its type.
bool FromJson(const Json& j, StoreValue& out) {
    if (!j.is_object() || j.size() != 1) return false;
    const auto only = j.begin();
    const std::string& kind = only.key();
    const Json& value = only.value();
    if (kind == "int" && value.is_number_integer()) {
        const auto n = value.get<long long>();
        // Read as long long first so that a number outside int is refused, not cut down:
        // 3000000000 makes the entry unreadable.
        if (n < INT32_MIN || n > INT32_MAX) return false;
        out = {StoreType::Int, static_cast<int>(n), 0, {}};
    } else if (kind == "float" && value.is_number()) {
        out = {StoreType::Float, 0, value.get<float>(), {}};
    } else if (kind == "string" && value.is_string()) {
        out = {StoreType::String, 0, 0, value.get<std::string>()};
    } else {
        return false;
    }
    return true;
}

} // namespace

FileStore::FileStore(std::string path, Options options) : _path(std::move(path)), _options(std::move(options)) {
    _batch.Reserve(256, 63);
    Open();
}

FileStore::~FileStore() { Close(); }

// Picks the store's state and loads what it can. In ReadOnly mode no path here moves or changes
// the file, since it is in use elsewhere.
void FileStore::Open() {
    std::error_code ec;
    if (!std::filesystem::exists(_path, ec)) {
        _state = _options.mode == Mode::ReadOnly ? StoreState::InUse : StoreState::Saving;
        if (_options.mode == Mode::ReadOnly) Debug::LogWarning("save: " + _path + " is in use elsewhere; playing from memory");
        return;
    }
    std::ifstream file(_path, std::ios::binary);
    if (!file) {
        _state = StoreState::Unavailable;
        Debug::LogError("save: cannot read " + _path + "; playing from memory, nothing will be saved");
        return;
    }
    std::stringstream text;
    text << file.rdbuf();
    file.close();
    // With exceptions off, damaged text gives a discarded value. That is tested first below,
    // before root is used as an object.
    const Json root = Json::parse(text.str(), nullptr, false);
    if (root.is_discarded() || !root.is_object() || root.value("format", "") != FORMAT_NAME || !root.contains("version") ||
        !root["version"].is_number_integer() || !root.contains("values") || !root["values"].is_object()) {
        if (_options.mode == Mode::ReadOnly) {
            _state = StoreState::InUse;
            Debug::LogWarning("save: " + _path + " is unreadable and in use elsewhere; playing from memory");
            return;
        }
        SetAside(root.is_discarded() ? "is damaged" : "is not a save of this game");
        _state = StoreState::Saving;
        return;
    }
    // Tested before any value is loaded: a newer file is neither read into the table nor moved
    // aside. A version equal to or below FORMAT_VERSION is accepted.
    if (root["version"].get<long long>() > FORMAT_VERSION) {
        _state = StoreState::NewerVersion;
        Debug::LogError("save: " + _path + " was written by a newer version of the game; it is left as it is and "
                        "nothing will be saved");
        return;
    }
    for (const auto& [key, value] : root["values"].items()) {
        StoreValue v;
        // One bad entry does not reject the file. It is left out of _saved too, so the next write
        // drops it.
        if (!FromJson(value, v)) {
            Debug::LogWarning("save: the value of \"" + key + "\" is unreadable; it starts from its default");
            continue;
        }
        // Both copies are filled: the table serves the game, and _saved lets Write put back values
        // that never change during this run.
        _table.Load(key, v);
        _saved.emplace(key, std::move(v));
    }
    if (_options.mode == Mode::ReadOnly) {
        _state = StoreState::InUse;
        Debug::LogWarning("save: " + _path + " is in use elsewhere; its values are loaded, nothing will be saved");
        return;
    }
    _state = StoreState::Saving;
}

void FileStore::SetAside(const std::string& why) {
    const std::string base = _path + ".corrupt-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    std::string target = base;
    std::error_code ec;
    // Keeps earlier set-aside files: if the name for this second is taken, "-1" is added, then
    // "-2", until one is free.
    for (int n = 1; std::filesystem::exists(target, ec); ++n) target = base + "-" + std::to_string(n);
    std::filesystem::rename(_path, target, ec);
    if (ec) {
        Debug::LogError("save: " + _path + " " + why + " and could not be moved aside (" + ec.message() +
                        "); starting fresh over it");
        return;
    }
    _setAside = target;
    Debug::LogError("save: " + _path + " " + why + "; moved to " + target + ", starting fresh");
}

// Merges the table's changes into _saved and returns whether there were any. It does not touch the
// file, so it also runs for a store that is not persistent.
bool FileStore::TakeChanges() {
    if (!_table.HasChanges()) return false;
    _batch.Reset();
    _table.TakeChanges(_batch);
    // The clearing must come before the loop, or values set in the same batch as a delete-all
    // would be lost with the old ones.
    if (_batch.DeleteAll()) _saved.clear();
    for (std::size_t i = 0; i < _batch.Size(); ++i) {
        const StoreChange& change = _batch[i];
        // A change of type None is a deletion; the key may be absent from _saved if it was set and
        // deleted between two batches.
        if (change.value.type == StoreType::None) {
            if (auto it = _saved.find(change.key); it != _saved.end()) _saved.erase(it);
        } else {
            _saved.insert_or_assign(change.key, change.value);
        }
    }
    _table.Apply(_batch);
    return true;
}

bool FileStore::Write() {
    Json values = Json::object();
    for (const auto& [key, value] : _saved) values[key] = ToJson(value);
    const std::string text = Json{{"format", FORMAT_NAME}, {"version", FORMAT_VERSION}, {"values", values}}.dump();
    // The text goes to a side file first and then replaces the real one by rename, so a write that
    // fails halfway leaves the previous save in place.
    const std::string aside = _path + ".new";
    bool ok = false;
    if (std::FILE* file = std::fopen(aside.c_str(), "wb")) {
        ok = std::fwrite(text.data(), 1, text.size(), file) == text.size();
        // fclose stands first in the condition so that it runs even after a short write. Its
        // result counts because buffered data may fail to reach the file only at closing.
        ok = std::fclose(file) == 0 && ok;
    }
    std::error_code ec;
    if (ok) std::filesystem::rename(aside, _path, ec);
    if (!ok || ec) {
        std::filesystem::remove(aside, ec);
        // Logged once per run of failures; a successful write resets the flag. _pending stays set
        // on failure, so a later EndFrame or Flush tries again.
        if (!_warnedWrite) Debug::LogError("save: cannot write " + _path + "; the latest changes are kept in memory only");
        _warnedWrite = true;
        return false;
    }
    _warnedWrite = false;
    _pending = false;
    ++_writes;
    _lastWrite = std::chrono::steady_clock::now();
    if (_options.written) _options.written();
    return true;
}

void FileStore::EndFrame() {
    if (_closed) return;
    if (TakeChanges()) _pending = true;
    if (!_pending || !IsPersistent()) return;
    const double since = std::chrono::duration<double>(std::chrono::steady_clock::now() - _lastWrite).count();
    // The first write does not wait. After that, with a minimum of 5 seconds, a change made 2
    // seconds after a write stays pending until an EndFrame at least 5 seconds after it.
    if (_writes > 0 && since < _options.minSecondsBetweenWrites) return;
    Write();
}

// Writes without regard to the minimum interval. True means nothing is left to write, including
// when there was nothing to begin with; false means closed, not persistent or a failed write.
bool FileStore::Flush() {
    if (_closed) return false;
    if (TakeChanges()) _pending = true;
    if (!IsPersistent()) return false;
    return !_pending || Write();
}

void FileStore::Close() {
    if (_closed) return;
    // Must come before _closed is set, because Flush does nothing on a closed store. A second
    // Close, such as the destructor's after an explicit one, returns early.
    Flush();
    _closed = true;
}

} // namespace eng
