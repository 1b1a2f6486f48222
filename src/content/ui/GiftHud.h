#pragma once

namespace eng {
class GameObject;
}

namespace content {

// The run HUD's gift count under the score: one display per edition, each showing only while its
// edition runs, so at most one is seen.
void BuildGiftHud(eng::GameObject& canvas);

} // namespace content
