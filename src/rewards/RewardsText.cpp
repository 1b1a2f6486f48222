#include "rewards/RewardsText.h"

#include <algorithm>

#include "common/TextFormat.h"
#include "platform/services/Localization.h"
#include "platform/ui/Widgets.h"

namespace RewardsText {

void SetCountdown(eng::Label& label, std::int64_t seconds) {
    eng::Localization* localization = eng::Localization::Current();
    std::string_view dayMark = localization ? localization->Text("days_short") : std::string_view();
    if (dayMark.empty() || dayMark == "days_short") dayMark = "d";
    TextFormat::AssignIfChanged(label.text, TextFormat::CountdownWithDays(std::max<std::int64_t>(seconds, 0), dayMark));
}

} // namespace RewardsText
