#pragma once

namespace content {

struct MenuLayout;

// The daily bonus: the ladder of ten gifts in the daily pop-up, the countdown and the claim button,
// with the DailyBonus component on an object of its own beside the panel, awake when the menu loads.
void BuildDailyPanel(const MenuLayout& layout);

} // namespace content
