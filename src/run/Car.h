/*
 * Holds a car model's movement settings and the reference to its slot, a CarObstacle that shows
 * the model and sets its speed.
 */
#pragma once
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"

class CarObstacle;

// The car model of a car slot.
class Car final : public eng::Component {
public:
    eng::Ref<CarObstacle> carObstacle;
    // The slot overwrites this: 0 when it shows the car, 10 once the player enters the zone.
    float speed = 5;
    float rotationSpeed = 400;
    float floatSpeed = 10;
    float floatAmplitude = 4;
    bool IsCarMove = false;
    bool blorfEfActivate = false;
    glm::vec3 startPosition{0};
    float minHeight = 1;
    float rotationTimer = 0.5f;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;

    void CarDestroy(bool explosion);
    void CarHacking();
    CarObstacle* GetCarObstacleScript() const;
    void BlorfEffectActivate() { blorfEfActivate = true; }
    void Rotation();
};
