#pragma once

namespace eng {
class GameObject;
}

namespace content {

struct MenuPanel;

// The menu's settings panel: music, sound and low-graphics switches, the language switch and the
// reset control (behind a confirmation).
void BuildSettingsPanel(const MenuPanel& panel);
// The run's pause window: a music and a sound switch, heard at once.
void BuildPauseSettings(eng::GameObject& pauseWindow);

} // namespace content
