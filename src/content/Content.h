#pragma once
#include <array>

namespace eng {
class World;
}

namespace content {

inline constexpr const char* MENU_SCENE = "Menu";
inline constexpr const char* GAME_SCENE = "Game";
inline constexpr std::array<const char*, 2> SCENE_NAMES{MENU_SCENE, GAME_SCENE};

// Registers the "Menu" and "Game" scenes with the world.
void RegisterScenes(eng::World& world);
// Loads the first scene, "Menu".
void Boot(eng::World& world);

// The scene builders: every object, field and link of the two scenes.
void BuildMenuScene(eng::World& world);
void BuildGameScene(eng::World& world);

} // namespace content
