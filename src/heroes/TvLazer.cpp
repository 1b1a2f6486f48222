#include "heroes/TvLazer.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace {
float PingPong(float t, float length) {
    if (length <= 0) return 0;
    const float m = std::fmod(t, length * 2);
    return length - std::abs(m - length);
}
} // namespace

void TvLazer::Update() {
    // The phase follows the game clock, not the beam's own start: every beam sweeps in step.
    const float t = static_cast<float>(eng::Time::GameTime()) * speed;
    const float yaw = minRotationY + PingPong(t, maxRotationY - minRotationY);
    GetTransform().SetLocalEulerAngles({9, yaw, 0});
}
