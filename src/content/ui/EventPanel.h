#pragma once

namespace eng {
class GameObject;
struct Prefab;
}

namespace content {

enum class MenuIcon;
struct MenuLayout;

// Both editions of the seasonal event on the managers' object, from data/rewards.json; a claimed
// day's coins show in `coinPopUp`.
void BuildSeasonalEvents(eng::GameObject& managers, const eng::Prefab& coinPopUp);
// The menu's event panel: one group per edition (its title, the toilet to unlock with the gift
// count, the five streak days, the countdown and the claim button) and the no-event notice, with
// the view that shows the edition running today on an object of its own.
void BuildEventPanel(const MenuLayout& layout);
// The event tile's picture: the edition that runs today (Easter should two windows meet), or
// else the one that comes next, as the no-event notice names it.
MenuIcon EventIcon();

} // namespace content
