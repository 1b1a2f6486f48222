#pragma once

namespace eng {
struct Prefab;
}

namespace content {

struct MenuLayout;

// The daily bonus: the ladder of ten gifts in the daily pop-up, the countdown and the claim button,
// with the DailyBonus component on an object of its own beside the panel, awake when the menu loads.
// A claimed gift shows in `coinPopUp`, or in `heroPopUp` when it is the ladder's hero.
void BuildDailyPanel(const MenuLayout& layout, const eng::Prefab& coinPopUp, const eng::Prefab& heroPopUp);

} // namespace content
