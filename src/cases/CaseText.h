#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// The case texts given in the game's code rather than the locale tables (the slot states, the
// coin card's words), in the language the game speaks, and the countdowns.
namespace CaseText {

std::string_view Open();   // "OPEN"
std::string_view Closed(); // "CLOSED"
std::string_view Chips();  // "CHIPS"
std::string_view Currency(); // "CURRENCY"

// "hh:mm:ss"; a span of a day or more leads with its days ("1d 02:03:04", the locale's day mark);
// below 0 reads 00:00:00.
std::string Countdown(std::int64_t seconds);
void AssignCountdown(std::string& out, std::int64_t seconds);
void Assign(std::string& out, std::string_view text);

} // namespace CaseText
