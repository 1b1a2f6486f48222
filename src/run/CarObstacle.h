#pragma once
#include "platform/core/Prefab.h"
#include "run/ObstacleBase.h"

class Car;
namespace eng {
class GameObject;
}

// A car slot: its box trigger is the zone in which the player sets the car driving (on the slot's
// CarZone child, so the slot can carry the "CarObstacle" tag the road clearing looks for); a
// hacked car turns into a turret that shoots along the road.
class CarObstacle : public ObstacleBase {
public:
    eng::Ref<Car> car;
    eng::Ref<eng::GameObject> spawnTransform;
    const eng::Prefab* bulletPrefab = nullptr;
    const eng::Prefab* infectionParticle = nullptr;
    const eng::Prefab* explosionParticle = nullptr;
    bool isHacked = false;
    float fireInterval = 1.5f;
    float timer = 1;

    // Takes the zone's box (the CarZone child's), or the slot's own when it has no zone.
    void Initialize() override;
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;

    void StartMove();
    void CarHacking();
    void CarDestroy(bool explosion);
    void ExplosionActivate();
    bool GetIsInfected() const { return isHacked; }

private:
    void ExplodeAfter(float seconds);
    eng::Routine Explosion(float seconds);
    void ScaleDestroy();
    void Unsubscribe();
    bool _subscribed = false;
};
