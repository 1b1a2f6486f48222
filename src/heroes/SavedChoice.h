#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/KeyValueStore.h"
#include "platform/services/Log.h"

// The catalogue entry whose index is saved under `key`. An empty catalogue gives a default entry;
// a saved index the catalogue does not hold falls back to entry 0 instead of reading past the list.
template <class T> const T& SavedChoice(const std::vector<T>& catalogue, const std::string& key, std::string_view noun) {
    static const T fallback{};
    if (catalogue.empty()) return fallback;
    const int index = eng::Prefs::GetInt(key, 0);
    if (index < 0 || index >= static_cast<int>(catalogue.size())) {
        eng::Debug::LogWarning("Saved " + key + " is not in the catalogue; using " + std::string(noun) + " 0");
        return catalogue.front();
    }
    return catalogue[static_cast<std::size_t>(index)];
}
