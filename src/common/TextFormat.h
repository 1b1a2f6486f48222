#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// The number and time formats shown on the game's labels.
namespace TextFormat {

// "D6": at least six digits, zero padded; a minus sign goes in front of the padding.
std::string D6(std::int64_t value);
// "{0:D2}:{1:D2}:{2:D2}" of a span's hours, minutes and seconds components (days are dropped).
std::string Countdown(std::int64_t totalSeconds);
// The countdown of a wait that may last a day or more: the whole days go in front, followed by
// `dayMark` and a space ("2d 03:04:05"); under a day it is the plain countdown.
std::string CountdownWithDays(std::int64_t totalSeconds, std::string_view dayMark);
// "F1" followed by "s.": one decimal, rounded half away from zero, e.g. "2.5s.", with the decimal
// separator given (a Russian device writes "2,5s.").
std::string SecondsF1(float seconds, char decimalSeparator = '.');
// "{0}/{1}" and "{0} / {1}".
std::string Fraction(std::int64_t a, std::int64_t b);
std::string FractionSpaced(std::int64_t a, std::int64_t b);

// Labels rewritten every frame: `out` is written only when its text differs, in its own storage,
// so an unchanged number costs no allocation.
void AssignIfChanged(std::string& out, std::string_view text);
void AssignD6(std::string& out, std::int64_t value);
void AssignCountdown(std::string& out, std::int64_t totalSeconds);
void AssignSecondsF1(std::string& out, float seconds, char decimalSeparator = '.');
// The decimal separator of the language the game speaks ("decimal_separator" in its table).
char DecimalSeparator();

} // namespace TextFormat
