#pragma once
#include "platform/core/Function.h"

namespace eng {
class GameObject;
class Transform;
}

// The game's one pop-up convention: a window opens by having its scale set to 0 and tweened to 1
// over 0.2 s, and closes by tweening back to 0 over 0.2 s; what hides or removes it then runs
// 0.2 s later through DelayTimer (a delayed action, which cannot be cancelled), so it happens even
// if the caller has gone meanwhile.
namespace PopUp {

inline constexpr float DURATION = 0.2f;

void ScaleIn(eng::Transform& window);
// `afterClose` runs DURATION seconds of game time after the close began (may be empty).
void ScaleOut(eng::Transform& window, eng::Action afterClose);
// Hides `object` once the close is over; the handle keeps a destroyed object harmless.
void ScaleOutAndHide(eng::Transform& window, eng::GameObject& object);
void ScaleOutAndDestroy(eng::Transform& window, eng::GameObject& object);

// A pop-up that is its own window.
void Open(eng::GameObject& popUp);
void CloseAndDestroy(eng::GameObject& popUp);

} // namespace PopUp
