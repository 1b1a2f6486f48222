/*
 * Lets each ability effect answer a hit in its own way: every class here derives from Destroyer
 * and overrides the same two hooks, one for cars and one for other obstacles, each given the
 * object that entered. Glow also overrides Start.
 */
#pragma once
#include <memory>

#include "run/Destroyer.h"

// These types are only named as Ref arguments in this header, so declarations are enough; code
// that reaches into the objects needs their full headers.
class CarObstacle;
namespace eng {
class Animator;
class LineBeam;
} // namespace eng

// The ability effects' triggers, each with its own way of treating cars and barriers.

class BlorfWave : public Destroyer {
public:
    void EnterCarObstacle(eng::GameObject& other) override;
    void EnterObstacle(eng::GameObject& other) override;
};

class Glow : public Destroyer {
public:
    eng::Ref<eng::Animator> anim;
    eng::Ref<eng::LineBeam> glowLight;
    void Start() override;
    void EnterCarObstacle(eng::GameObject& other) override;
    void EnterObstacle(eng::GameObject& other) override;
};

class ObjectDestroyer : public Destroyer {
public:
    void EnterCarObstacle(eng::GameObject& other) override;
    void EnterObstacle(eng::GameObject& other) override;
};

class VantuzTrigger : public Destroyer {
public:
    void EnterCarObstacle(eng::GameObject& other) override;
    void EnterObstacle(eng::GameObject& other) override;
};

class WomanDestroyer : public Destroyer {
public:
    eng::Ref<CarObstacle> carObstacle;
    void EnterCarObstacle(eng::GameObject& other) override;
    void EnterObstacle(eng::GameObject& other) override;
};

class SoundWaveDestroyer : public Destroyer {
public:
    void EnterCarObstacle(eng::GameObject& other) override;
    void EnterObstacle(eng::GameObject& other) override;
};
