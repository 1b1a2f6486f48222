#include "cases/CaseText.h"

#include <algorithm>
#include <cstdio>

#include "common/TextFormat.h"
#include "common/LanguageController.h"

namespace CaseText {

namespace {

std::string_view Pick(std::string_view english, std::string_view russian) {
    return LanguageController::IsRussian() ? russian : english;
}

} // namespace

std::string_view Open() { return Pick("OPEN", "\xD0\x9E\xD0\xA2\xD0\x9A\xD0\xA0\xD0\xAB\xD0\xA2\xD0\xAC"); }           // ОТКРЫТЬ
std::string_view Closed() { return Pick("CLOSED", "\xD0\x97\xD0\x90\xD0\x9A\xD0\xA0\xD0\xAB\xD0\xA2"); }               // ЗАКРЫТ
std::string_view Chips() { return Pick("CHIPS", "\xD0\xA7\xD0\x98\xD0\x9F\xD0\xAB"); }                                 // ЧИПЫ
std::string_view Currency() { return Pick("CURRENCY", "\xD0\x92\xD0\x90\xD0\x9B\xD0\xAE\xD0\xA2\xD0\x90"); }           // ВАЛЮТА

namespace {

// Into a buffer, so a label redrawn twice a second takes no heap.
std::size_t Format(char (&text)[48], std::int64_t seconds) {
    if (seconds < 0) seconds = 0;
    const long long days = seconds / 86400, h = seconds / 3600 % 24, m = seconds / 60 % 60, s = seconds % 60;
    const int n = days > 0 ? std::snprintf(text, sizeof(text), "%lld%s %02lld:%02lld:%02lld", days,
                                           LanguageController::IsRussian() ? "\xD0\xB4" : "d", h, m, s)
                           : std::snprintf(text, sizeof(text), "%02lld:%02lld:%02lld", h, m, s);
    return n < 0 ? 0 : std::min<std::size_t>(static_cast<std::size_t>(n), sizeof(text) - 1);
}

} // namespace

std::string Countdown(std::int64_t seconds) {
    char text[48];
    return std::string(text, Format(text, seconds));
}

void AssignCountdown(std::string& out, std::int64_t seconds) {
    char text[48];
    TextFormat::AssignIfChanged(out, std::string_view(text, Format(text, seconds)));
}

void Assign(std::string& out, std::string_view text) { TextFormat::AssignIfChanged(out, text); }

} // namespace CaseText
