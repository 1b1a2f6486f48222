#pragma once

class Countdown;
namespace eng {
class Animator;
class GameObject;
class Label;
class Slider;
}

namespace content {

// The fight's pieces of the run's HUD: the boss's name banner, its health bar (spawner fights
// only), the fight countdown and the "+500 Coins" label. All start hidden or waiting.
struct BossHud {
    eng::GameObject* healthBar = nullptr;
    eng::Slider* health = nullptr;
    eng::GameObject* bossName = nullptr;
    eng::Label* nameText = nullptr;
    Countdown* countdown = nullptr;
    eng::Animator* reward = nullptr;
};

BossHud BuildBossHud(eng::GameObject& canvas);

} // namespace content
