#pragma once
#include <array>

class BoosterUpgrade;
namespace eng {
class Button;
class GameObject;
}

namespace content {

// The menu's booster upgrades panel: a dimmed background holding the window, one upgrade row per
// booster kind, the wallet and a close button.
struct BoosterPanel {
    eng::GameObject* background = nullptr; // shown while the panel is open
    eng::GameObject* window = nullptr;     // scaled in and out
    eng::Button* close = nullptr;
    std::array<BoosterUpgrade*, 4> rows{};
    eng::GameObject* rowsGroup = nullptr; // the rows' parent, shown here or in the shop's boosters tab
};

// Builds the panel under `canvas`, closed.
BoosterPanel BuildBoosterPanel(eng::GameObject& canvas);

} // namespace content
