#pragma once

namespace eng {
class GameObject;
}

// The game's one way of opening and closing a pop-up: the scale snaps to 0 and grows to 1 over
// 0.2 s; closing shrinks it back over 0.2 s and removes it 0.2 s later (a delayed action, which
// cannot be cancelled).
namespace PopUp {

void Open(eng::GameObject& popUp);
void CloseAndDestroy(eng::GameObject& popUp);

} // namespace PopUp
