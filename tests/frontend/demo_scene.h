#pragma once
#include <glm/glm.hpp>

namespace eng {
class World;
}

namespace demo {

// A small stand-in for the game's run: a grey road along +x, a red hero box at the origin, a
// green box ahead in the hero's right lane (world -z), a camera that follows the hero, and a
// canvas with a score label at the top and a button near the bottom.
constexpr glm::vec3 HERO{0, 0.5f, 0};
constexpr glm::vec3 RIGHT_LANE_BOX{12, 0.75f, -2.5f};
constexpr glm::vec4 HERO_COLOR{0.9f, 0.1f, 0.1f, 1};
constexpr glm::vec4 ROAD_COLOR{0.35f, 0.35f, 0.38f, 1};
constexpr glm::vec4 LANE_BOX_COLOR{0.1f, 0.8f, 0.2f, 1};
// Canvas units (1080 x 1920, y up).
constexpr glm::vec2 SCORE_CENTRE{540, 1760};
constexpr glm::vec2 SCORE_SIZE{800, 140};
constexpr glm::vec2 BUTTON_CENTRE{540, 300};
constexpr glm::vec2 BUTTON_SIZE{560, 170};

void Register(eng::World& world); // registers the scene "Demo"
void Boot(eng::World& world);     // loads it

} // namespace demo
