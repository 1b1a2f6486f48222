#pragma once
#include <cstdint>
#include <string>

// The number and time formats shown on the game's labels.
namespace TextFormat {

// "D6": at least six digits, zero padded; a minus sign goes in front of the padding.
std::string D6(std::int64_t value);
// "{0:D2}:{1:D2}:{2:D2}" of a span's hours, minutes and seconds components (days are dropped).
std::string Countdown(std::int64_t totalSeconds);
// "F1" followed by "s.": one decimal, rounded half away from zero, e.g. "2.5s.".
std::string SecondsF1(float seconds);
// "{0}/{1}" and "{0} / {1}".
std::string Fraction(std::int64_t a, std::int64_t b);
std::string FractionSpaced(std::int64_t a, std::int64_t b);

} // namespace TextFormat
