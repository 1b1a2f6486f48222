/*
 * Loads a table of key to text for each locale and looks texts up in the selected one. Initialize
 * only creates the completion; a later Poll reads the files, completes it and raises the change
 * event. A lookup that finds nothing returns the key itself and warns once per locale and key.
 * Since all tables are loaded together, selecting a locale only changes which one is searched.
 */
#include "platform/services/Localization.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/services/Json.h"
#include "platform/services/Log.h"

namespace eng {

namespace {
// Loading, listing and validation all go by this list, so a new locale's files are ignored until
// its code is added here.
const char* const LOCALES[] = {"en", "ru"};
}

std::atomic<Localization*> Localization::_current{nullptr};

Localization::Localization(std::string directory) : _directory(std::move(directory)) {}

Completion Localization::Initialize() {
    // Repeated calls share the first completion, so several callers can wait on the same load.
    if (!_started) {
        _started = true;
        _ready = Completion::Make();
    }
    return _ready;
}

void Localization::Poll() {
    // Does nothing before Initialize and loads only once, so it can be called repeatedly.
    if (!_started || _initialized) return;
    for (const char* code : LOCALES) _tables[code] = LoadTable(code);
    // Set before the completion and the event, so code they wake sees the tables as loaded.
    _initialized = true;
    _ready.Complete();
    // Labels enabled before the tables arrived show their keys until told.
    SelectedLocaleChanged.Invoke();
}

void Localization::MergeFile(const std::string& path, Table& table) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Debug::LogError("Localization: cannot read " + path + "; its texts show their keys");
        return;
    }
    std::stringstream text;
    text << file.rdbuf();
    std::optional<nlohmann::json> json = ParseJson(text.str(), path);
    // ParseJson has already logged the reason.
    if (!json) return;
    if (!json->is_object()) {
        Debug::LogError("Localization: " + path + " is not an object of key -> text");
        return;
    }
    for (auto& [key, value] : json->items()) {
        // A bad value costs only its own entry; the rest of the file is still merged.
        if (!value.is_string()) {
            Debug::LogWarning("Localization: " + path + ": \"" + key + "\" is not a text; skipped");
            continue;
        }
        // The table already holds the texts of earlier files, so this catches keys repeated
        // between files: if en.json and en/menu.json share one, the text from en/menu.json stays.
        auto [it, added] = table.insert_or_assign(key, value.get<std::string>());
        if (!added) Debug::LogWarning("Localization: " + path + ": \"" + key + "\" given twice; the later text wins");
    }
}

// A locale is <code>.json plus every <code>/*.json beside it, in name order, so each part of the
// game ships its own texts.
Localization::Table Localization::LoadTable(const std::string& code) const {
    Table table;
    MergeFile(_directory + "/" + code + ".json", table);
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::path(_directory) / code;
    // A locale without a folder is normal, and its single file is then the whole table. The error
    // code keeps a failed check from throwing.
    if (!std::filesystem::is_directory(folder, error)) return table;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory order is unspecified; sorting makes the same file win a repeated key on every
    // machine.
    std::sort(files.begin(), files.end());
    for (const auto& path : files) MergeFile(path.string(), table);
    return table;
}

std::vector<std::string> Localization::AvailableLocales() const {
    return {std::begin(LOCALES), std::end(LOCALES)};
}

bool Localization::HasLocale(std::string_view code) {
    return std::any_of(std::begin(LOCALES), std::end(LOCALES), [&](const char* c) { return code == c; });
}

std::size_t Localization::LongestText(std::string_view key) const {
    std::size_t longest = 0;
    bool found = false;
    for (const auto& [code, table] : _tables)
        if (auto it = table.find(key); it != table.end()) {
            // size() counts UTF-8 bytes, not characters, so a Cyrillic letter counts as two.
            longest = std::max(longest, it->second.size());
            found = true;
        }
    // With no translation anywhere the key itself is what gets shown, so its length is the answer.
    return found ? longest : key.size();
}

void Localization::SetSelectedLocale(std::string_view code) {
    if (!HasLocale(code)) {
        Debug::LogWarning("Localization: unknown locale \"" + std::string(code) + "\"; keeping \"" + _selected + "\"");
        return;
    }
    if (code == _selected) return;
    _selected = code;
    SelectedLocaleChanged.Invoke();
}

const Localization::Table* Localization::SelectedTable() const {
    // Finds nothing until Poll has filled the tables.
    auto it = _tables.find(_selected);
    return it == _tables.end() ? nullptr : &it->second;
}

bool Localization::HasKey(std::string_view key) const {
    const Table* table = SelectedTable();
    return table && table->find(key) != table->end();
}

std::string Localization::Get(std::string_view key) { return std::string(Text(key)); }

// The view points into the table or, on a miss, at the caller's own key, so it must not outlive
// either; Get returns an owned copy instead.
std::string_view Localization::Text(std::string_view key) {
    if (const Table* table = SelectedTable()) {
        if (auto it = table->find(key); it != table->end()) return it->second;
    }
    // Early requests are marked with "?", so a key can warn once as "?/title" before loading and
    // again as "en/title" if it is really missing.
    std::string marker = (_initialized ? _selected : std::string("?")) + "/" + std::string(key);
    if (_warned.insert(marker).second) {
        if (_initialized)
            Debug::LogWarning("Localization: no \"" + std::string(key) + "\" in \"" + _selected + "\"");
        else
            Debug::LogWarning("Localization: \"" + std::string(key) + "\" asked for before initialisation");
    }
    return key;
}

Localization* Localization::Current() {
    return _current.load(std::memory_order_acquire);
}

void Localization::SetCurrent(Localization* localization) {
    _current.store(localization, std::memory_order_release);
}

} // namespace eng
