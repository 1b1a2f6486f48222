#pragma once
#include "run/Destroyer.h"

class CarObstacle;

// The hacked car's shot: flies ahead along +x and wrecks what it meets, passing hacked cars.
class Bullet : public Destroyer {
public:
    float speed = 30;
    eng::Ref<CarObstacle> carObstacle;
    void Start() override;
    void Update() override;
    void EnterRamp() override;
    void EnterCarObstacle(eng::GameObject& other) override;
};

// A thrown knife: hacks cars and explodes barriers with the default reactions.
class Knife : public Destroyer {
public:
    float speed = 25;
    void Start() override;
    void Update() override;
    void EnterRamp() override;
};
