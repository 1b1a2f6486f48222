#pragma once
#include <glm/glm.hpp>

namespace eng {
class GameObject;
}

namespace content {

enum class MenuIcon { Shop, Inventory, Boosters, Chips, Daily, Quests, Cases, Easter, NewYear, Donate, Settings, Coin, Gem, Video };

// A small picture made of rectangles, circles and a glyph or two, centred in `parent`, `size`
// canvas units across. Icons never take presses: they pass them to the button they sit on.
eng::GameObject& Icon(eng::GameObject& parent, MenuIcon kind, float size, glm::vec2 position = glm::vec2(0));

} // namespace content
