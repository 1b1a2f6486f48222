#pragma once
#include <string_view>

// Reads of the catalogue's saved integers that survive a damaged store: a value saved as a float
// or a string (an older build, a hand-edited save) is read for what it says, and a value outside
// [min, max] or unreadable gives `fallback`; either way the debug log says which key and why.
namespace SavedValues {

int ReadInt(std::string_view key, int fallback, int min, int max);

// For counts read often (a panel's tick): a value outside [min, max] reads as the nearer end, and
// one outside it or not stored as a whole number is said once and stored again as what it reads as.
int RepairInt(std::string_view key, int fallback, int min, int max);

// The ownership keys ("Skin" + name, "Toilet" + name): 1 is owned. A 1 kept as another type
// still counts and is stored back as the integer, so an owned item is never lost to a bad type.
bool ReadOwned(std::string_view key);

} // namespace SavedValues
