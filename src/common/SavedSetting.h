#pragma once
#include <string_view>

// A whole-number setting of the store. A key holding another type (a damaged or foreign save)
// reads as `def`, with one warning in the log per key.
int SavedInt(std::string_view key, int def);
// True when the key holds a value of another type than a whole number.
bool SavedIntHasWrongType(std::string_view key);
