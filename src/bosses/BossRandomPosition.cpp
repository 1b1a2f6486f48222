/*
 * Glides an object sideways between three z values. A routine picks the target and the wait until
 * the next pick, while Update closes on that target at constant speed, so a new pick redirects a
 * glide that is still under way.
 */
#include "bosses/BossRandomPosition.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/services/Random.h"

void BossRandomPosition::Start() {
    targetPosition = GetTransform().Position();
    StartRoutine(Wander());
}

eng::Routine BossRandomPosition::Wander() {
    for (;;) {
        eng::Random* random = eng::Random::Current();
        changeInterval = random ? random->Range(0.1f, 2.0f) : 1.0f;
        const glm::vec3 here = GetTransform().Position();
        // The index must stay below positions.size(), which relies on the integer Range leaving
        // out its upper bound.
        const int lane = random ? random->Range(0, static_cast<int>(positions.size())) : 0;
        targetPosition = {here.x, here.y, positions[static_cast<std::size_t>(lane)]};
        co_await eng::WaitForSeconds{changeInterval};
    }
}

void BossRandomPosition::Update() {
    eng::Transform& t = GetTransform();
    const glm::vec3 here = t.Position();
    const glm::vec3 toTarget = targetPosition - here;
    // With moveSpeed 1 this is 8 units per second: the widest crossing, from -1.32 to 2.68, takes
    // half a second.
    const float step = moveSpeed * eng::Time::DeltaTime() * 8;
    const float distance = glm::length(toTarget);
    // Landing on the target within one step prevents overshoot and also avoids dividing by a
    // distance of zero.
    t.SetPosition(distance <= step ? targetPosition : here + toTarget / distance * step);
}
