/*
 * A road barrier with a box trigger that a shielded player's contact sets off through
 * ExplosionActivate.
 */
#pragma once
#include "platform/core/Prefab.h"
#include "platform/tweens/Tween.h"
#include "run/ObstacleBase.h"

namespace eng {
class GameObject;
}

// A barrier on the road.
class Obstacles final : public ObstacleBase {
public:
    eng::Ref<eng::GameObject> Object; // the part a blaster shot hides
    // With this set, Player::LossGame ignores the contact of a player whose slide flag is on.
    bool slideMode = false;
    int obstacleID = 0;
    const eng::Prefab* explosionParticle = nullptr;
    bool blorfEfActivate = false;
    float speed = 10;

    void Start() override;
    void Update() override;

    void ObstacleDestroy(bool explosion);
    void ExplosionActivate();
    void ScaleDestroy();
    void BlorfEffectActivate();

private:
    eng::Routine Explosion();
};
