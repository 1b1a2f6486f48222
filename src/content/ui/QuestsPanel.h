#pragma once

class QuestsExecutor;
namespace eng {
class GameObject;
}

namespace content {

struct MenuLayout;

// The quest store on the managers' object, drawing from the program-wide definitions.
void BuildQuests(eng::GameObject& managers, QuestsExecutor& executor);
// The quest panel: three rows and the countdown to the next draw, with QuestsUI on an object of
// its own beside the panel, awake when the menu loads.
void BuildQuestsPanel(const MenuLayout& layout);

} // namespace content
