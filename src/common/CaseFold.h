#pragma once
#include <string_view>

// Text compared as a player means it: letter case ignored, code point by code point, for the
// Latin and Cyrillic alphabets (ASCII, Latin-1, Latin Extended-A, Cyrillic and its supplement).
// Invalid UTF-8 compares byte for byte.
namespace CaseFold {

char32_t Fold(char32_t c);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

} // namespace CaseFold
