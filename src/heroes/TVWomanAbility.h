#pragma once
#include "heroes/Ability.h"

class Player;
namespace eng {
class Animator;
}

// A television shield that takes one crash, for up to 12 s of game time, while the world runs at
// 1.5 times its speed. A hit ends it at once with a short destroyer burst.
class TVWomanAbility : public Ability {
public:
    static constexpr float SHIELD_TIME_SCALE = 1.5f;

    eng::Ref<Player> playerScript;
    eng::Ref<eng::GameObject> womanDestroyer;
    eng::Ref<eng::GameObject> tvObject;
    eng::Ref<eng::Animator> tvAnimator;
    bool isActivate = false;
    float abilityTimer = 0;

    TVWomanAbility() : Ability("heroes.ability.tvwoman") { executionTime = 12; }
    void Start() override;
    void Update() override;
    void StopAbility() override;
    eng::Routine Activate() override;

private:
    void SetFlags(bool on);
    void PutTvBack();
    eng::Routine QuietStop();
    eng::Routine DestroyerBurst();
};
