#pragma once
#include <cstdint>
#include <string>

#include "content/looks/CaseModels.h"

namespace eng {
class GameObject;
struct Prefab;
}
class CaseWindow;
class Menu;

namespace content {

struct MenuPanel;

// The case view: the four slots over the shelf, the free case, the odds of every kind, the
// video offer with its one-time hint, and the opening window with its reward card. The slots'
// and the opening's components live on objects of their own, awake from the menu's start.
void BuildCaseView(const MenuPanel& panel, Menu& menu, const ShelfModels& shelf, eng::GameObject& shelfGroup, CaseWindow& window,
                   const eng::Prefab& coinPopUp);

// A kind's wait as the odds show it, from its own TimeToOpen: whole hours ("Opens in 2 hours",
// "Открывается 2 часа"), else minutes rounded up.
std::string WaitText(std::int64_t seconds, bool russian);

// The window that says another case is already waiting (spawned under the menu's canvas).
const eng::Prefab& CantOpenCaseWindow();

} // namespace content
