#pragma once
#include <array>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"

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
};

// Builds the panel under `canvas`, closed.
BoosterPanel BuildBoosterPanel(eng::GameObject& canvas);

// Opens and closes a panel the way every menu pop-up does: the window grows from 0 to full size
// in 0.2 s over its shown background, and shrinks back, the background hiding 0.2 s later.
class PanelPopUp : public eng::Component {
public:
    static constexpr float SECONDS = 0.2f;

    eng::Ref<eng::GameObject> background;
    eng::Ref<eng::GameObject> window;

    void Open();
    void Close();
};

} // namespace content
