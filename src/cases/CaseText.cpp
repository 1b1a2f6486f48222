#include "cases/CaseText.h"

#include <algorithm>

#include "common/TextFormat.h"
#include "common/LanguageController.h"
#include "platform/services/Localization.h"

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

// The locale's day mark, shared with the rewards' countdowns ("d", "д").
std::string_view DayMark() {
    // Asked only once the tables are there: the slots and the free case count down from the
    // menu's first frame, before the locale has loaded.
    eng::Localization* localization = eng::Localization::Current();
    const std::string_view mark = localization && localization->HasKey("days_short") ? localization->Text("days_short") : std::string_view();
    return mark.empty() ? std::string_view("d") : mark;
}

} // namespace

// Short enough for the string's own room: a label redrawn twice a second takes no heap.
std::string Countdown(std::int64_t seconds) { return TextFormat::CountdownWithDays(std::max<std::int64_t>(seconds, 0), DayMark()); }

void AssignCountdown(std::string& out, std::int64_t seconds) { TextFormat::AssignIfChanged(out, Countdown(seconds)); }

void Assign(std::string& out, std::string_view text) { TextFormat::AssignIfChanged(out, text); }

} // namespace CaseText
