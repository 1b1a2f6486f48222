/*
 * Writes a wait into a label, choosing the form by its length and going through AssignIfChanged,
 * as callers may repeat it on a tick.
 */
#include "rewards/RewardsText.h"

#include <algorithm>

#include "common/TextFormat.h"
#include "platform/services/Localization.h"
#include "platform/ui/Widgets.h"

namespace RewardsText {

void SetCountdown(eng::Label& label, std::int64_t seconds) {
    // A wait already over shows as zero.
    seconds = std::max<std::int64_t>(seconds, 0);
    if (seconds < 86400) {
        TextFormat::AssignIfChanged(label.text, TextFormat::Countdown(seconds));
        return;
    }
    eng::Localization* localization = eng::Localization::Current();
    // Falls back to "d" without a localization or the key.
    std::string_view dayMark = localization && localization->HasKey("days_short") ? localization->Text("days_short") : std::string_view("d");
    TextFormat::AssignIfChanged(label.text, TextFormat::CountdownWithDays(seconds, dayMark));
}

} // namespace RewardsText
