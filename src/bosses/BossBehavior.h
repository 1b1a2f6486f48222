#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

class BossFightManager;
class BossTypeManager;
namespace eng {
class Animator;
class Slider;
}

// The boss's health and the end of its fight: only the spawner can be hurt (its tapped heads fly
// back into it); at no health left it winds the countdown down within a few frames.
class BossBehavior final : public eng::Component {
public:
    static constexpr int START_HEALTH = 5;
    static constexpr double FIGHT_SECONDS_AT_CREATION = 30;
    static constexpr double COUNTDOWN_CUT = 29;
    static constexpr double END_ANIMATION_AT = 1.6;

    eng::Ref<eng::Slider> bar;
    int Health = START_HEALTH;
    eng::Ref<BossTypeManager> bossTypeManager;
    eng::Ref<BossFightManager> manager;
    eng::Ref<eng::Animator> animator;
    eng::Ref<eng::Animator> animator3;
    bool Called = false;

    void TakeDamage();
    void RecoilAnim();
    void ResetFightCountdown();

    void Start() override;
    void Update() override;

private:
    void Hit();
    void DelayForHpBar();
    eng::Slider* HealthSlider() const;
};
