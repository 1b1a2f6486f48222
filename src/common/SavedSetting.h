#pragma once
#include <string_view>

// A whole-number setting of the store. A key holding another type (a damaged or foreign save)
// reads as `def`, with one warning in the log per key.
int SavedInt(std::string_view key, int def);
// True when the key holds a value of another type than a whole number.
bool SavedIntHasWrongType(std::string_view key);
// A switch saved as 0 or 1 is on only while it holds 1; any other whole number (a damaged save)
// counts as off. Called where the switch is first read, this says so in the log.
void ReportOddSwitch(std::string_view key);
