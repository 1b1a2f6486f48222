#pragma once
#include <string>
#include <vector>

#include "heroes/SavedValues.h"

// The catalogue entry whose index is saved under `key`. An empty catalogue gives a default entry;
// a saved index the catalogue does not hold, or one saved as another type that reads as no index,
// falls back to entry 0 (with a log line) instead of reading past the list.
template <class T> const T& SavedChoice(const std::vector<T>& catalogue, const std::string& key) {
    static const T fallback{};
    if (catalogue.empty()) return fallback;
    const int index = SavedValues::ReadInt(key, 0, 0, static_cast<int>(catalogue.size()) - 1);
    return catalogue[static_cast<std::size_t>(index)];
}
