#pragma once
#include <array>

#include <glm/glm.hpp>

class BoosterUpgrade;
namespace eng {
class Button;
class GameObject;
}

namespace content {

// Colours of the booster kinds on the HUD and in the menu, in pickup-index order.
inline constexpr std::array<glm::vec4, 4> BOOSTER_COLOURS{glm::vec4(0.75f, 0.92f, 1.0f, 1), glm::vec4(0.2f, 0.85f, 1.0f, 1),
                                                          glm::vec4(1.0f, 0.5f, 0.1f, 1), glm::vec4(1.0f, 0.8f, 0.15f, 1)};
// Locale keys of the booster kinds' names, in pickup-index order.
inline constexpr std::array<const char*, 4> BOOSTER_NAME_KEYS{"boosters.toilet", "boosters.blaster", "boosters.jetpack",
                                                              "boosters.double_coins"};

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
