/*
 * Moves the car model while IsCarMove is set, either driving along negative x or, under the blorf
 * effect, spinning and bobbing in place. Damage, hacking and ramp hits are passed to the slot,
 * which decides what happens.
 */
#include "run/Car.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/tweens/Tween.h"
#include "run/CarObstacle.h"

void Car::Start() { startPosition = GetTransform().Position(); }

void Car::Update() {
    if (!IsCarMove) return;
    eng::Transform& t = GetTransform();
    const float dt = eng::Time::DeltaTime();
    if (blorfEfActivate) {
        // Multiplying on the right turns the car about its own y axis; 400 degrees per second over
        // 0.02 s is 8 degrees.
        t.SetRotation(t.Rotation() * glm::angleAxis(glm::radians(rotationSpeed * dt), glm::vec3(0, 1, 0)));
        glm::vec3 p = t.Position();
        // With a start height of 0 and amplitude 4, the lower part of the wave is held at
        // minHeight.
        p.y = std::max(minHeight, startPosition.y + floatAmplitude * std::sin(static_cast<float>(eng::Time::GameTime()) * floatSpeed));
        t.SetPosition(p);
    } else {
        t.Translate({-speed * dt, 0, 0});
    }
}

void Car::OnTriggerEnter(eng::Collider& other) {
    if (!other.GetGameObject().CompareTag("Ramp")) return;
    if (CarObstacle* slot = carObstacle.Get()) slot->ExplosionActivate();
}

CarObstacle* Car::GetCarObstacleScript() const { return carObstacle.Get(); }

void Car::CarDestroy(bool explosion) {
    if (CarObstacle* slot = carObstacle.Get()) slot->CarDestroy(explosion);
}

void Car::CarHacking() {
    if (CarObstacle* slot = carObstacle.Get()) slot->CarHacking();
}

void Car::Rotation() {
    eng::Transform& t = GetTransform();
    const glm::vec3 e = t.EulerAngles();
    // Only the yaw is carried over, so 90 becomes 270 while any tilt eases back to 0.
    eng::Tweens::Rotate(t, {0, e.y + 180, 0}, rotationTimer).SetEase(eng::Ease::OutQuad);
}
