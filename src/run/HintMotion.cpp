/*
 * Sets the transform from real time each frame, as a breathing scale when pulse is positive and
 * otherwise as a repeating swipe.
 */
#include "run/HintMotion.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

void HintMotion::Update() {
    const float t = static_cast<float>(eng::Time::RealTime());
    eng::Transform& transform = GetTransform();
    if (pulse > 0) {
        transform.SetLocalScale(glm::vec3(1 + pulse * std::sin(t * 6.2831853f / period)));
        return;
    }
    const float phase = std::fmod(t, period) / period;
    // The finger arrives at about 71% of the period, then rests until the next swipe.
    const glm::vec2 at = travel * std::min(1.0f, phase * 1.4f);
    transform.SetLocalPosition({at.x, at.y, 0});
}
