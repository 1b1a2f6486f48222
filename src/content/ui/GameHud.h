#pragma once
#include "content/ui/BossHud.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Label;
class World;
}
class PauseFlow;

namespace content {

// Canvas sort orders: the run's HUD and windows draw at 0, the Paused panel above them, and the
// simulated video (content/VideoPanel.h) above everything, in every scene.
inline constexpr int PAUSE_CANVAS_ORDER = 50;

// The game scene's HUD and its windows, as the scene builder wires them to the run's components.
// Each subsystem adds its own pieces under the canvas ("Canvas") from its own builder.
struct Hud {
    eng::GameObject* canvas = nullptr;
    eng::Label* coins = nullptr;
    eng::Label* score = nullptr;
    eng::GameObject* pauseWindow = nullptr;
    eng::Button* pause = nullptr;
    eng::Button* resume = nullptr;
    eng::Button* pauseMenu = nullptr;
    PauseFlow* pauseFlow = nullptr; // Continue's countdown and Menu's question
    eng::GameObject* reviveWindow = nullptr;
    eng::GameObject* revivePanel = nullptr;
    eng::Label* reviveTimer = nullptr;
    eng::Button* video = nullptr;
    eng::Button* giveUp = nullptr;
    eng::GameObject* endWindow = nullptr;
    eng::GameObject* scoreGroup = nullptr;
    eng::GameObject* moneyGroup = nullptr;
    eng::Label* endScore = nullptr;
    eng::Label* endCoins = nullptr;
    eng::Button* endMenu = nullptr;
    eng::Button* restart = nullptr;
    eng::GameObject* pinkEffect = nullptr;
    eng::Button* ability = nullptr;
    eng::Button* superAbility = nullptr;
    eng::Label* abilityTimer = nullptr;
    eng::Label* superAbilityTimer = nullptr;
    eng::Image* abilityFill = nullptr;
    eng::Image* superAbilityFill = nullptr;
    eng::Image* abilityImage = nullptr;
    BossHud boss;
};

// Builds the canvas with the run's HUD and windows (revive, end), inactive where they start so, and
// the Paused panel on a canvas of its own above it.
Hud BuildHud(eng::World& world);

} // namespace content
