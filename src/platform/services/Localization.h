#pragma once
#include <atomic>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/core/Event.h"
#include "platform/routines/Routine.h"

namespace eng {

// Text tables for "en" and "ru", read from <directory>/<code>.json (flat objects key -> text).
// Initialize() starts the tables loading and completes on the next Poll(), as an asynchronous
// start would; the world calls Poll() once per frame. Main loop only.
class Localization {
public:
    static constexpr const char* DEFAULT_LOCALE = "en";

    explicit Localization(std::string directory);

    Completion Initialize();
    void Poll();
    bool IsInitialized() const { return _initialized; }

    std::vector<std::string> AvailableLocales() const;
    // The same question without building the list.
    static bool HasLocale(std::string_view code);
    const std::string& SelectedLocale() const { return _selected; }
    // An unknown code is logged and changes nothing.
    void SetSelectedLocale(std::string_view code);

    // The text in the selected locale; a missing key gives the key itself, with one warning per
    // locale and key.
    std::string Get(std::string_view key);
    // The same without a copy: a view into the table (or of the key itself when it is missing),
    // valid until the tables change.
    std::string_view Text(std::string_view key);
    bool HasKey(std::string_view key) const;
    // The length of the key's longest text over every locale (the key's own length where no
    // locale has it): room a label reserves so a change of language does not reallocate.
    std::size_t LongestText(std::string_view key) const;

    Event<> SelectedLocaleChanged;

    static Localization* Current();
    static void SetCurrent(Localization* localization);

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using Table = std::unordered_map<std::string, std::string, Hash, std::equal_to<>>;

    Table LoadTable(const std::string& code) const;
    // Adds one file's key -> text pairs; a later file's key replaces an earlier one, with a warning.
    static void MergeFile(const std::string& path, Table& table);
    const Table* SelectedTable() const;

    std::string _directory;
    std::unordered_map<std::string, Table> _tables;
    std::unordered_set<std::string> _warned;
    std::string _selected = DEFAULT_LOCALE;
    Completion _ready;
    bool _started = false;
    bool _initialized = false;

    static std::atomic<Localization*> _current;
};

} // namespace eng
