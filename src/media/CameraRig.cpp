/*
 * Turns the active virtual camera into a smoothed, shaking pose and the matrices to draw with.
 * Each Update moves the noise clock on by real time and passes it to Advance, which eases the
 * smoothed pose towards the camera's goal and lays the shake over a copy. The shake is never fed
 * back into the smoothed pose, so it cannot build up or drift.
 */
#include "media/CameraRig.h"

#include <cmath>
#include <cstdint>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/ScreenRay.h"

namespace frontend {
namespace {

// Hashes a cell number and an axis to a repeatable value: the low 24 bits map 0 to -1 and 0xFFFFFF
// to 1. Unsigned arithmetic wraps, so negative cells work too.
float Lattice(std::int64_t i, std::uint32_t axis) {
    auto h = static_cast<std::uint32_t>(i) * 0x9E3779B1u ^ (axis + 1) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0xFFFFFF) * 2.0f - 1.0f;
}

float ValueNoise(double t, std::uint32_t axis) {
    const double cell = std::floor(t);
    const auto i = static_cast<std::int64_t>(cell);
    const auto f = static_cast<float>(t - cell);
    // Smoothstep weight, flat at both ends, so neighbouring cells join without a kink. At t =
    // 2.25, f is 0.25 and s is about 0.156, giving 84% of cell 2 and 16% of cell 3.
    const float s = f * f * (3 - 2 * f);
    return Lattice(i, axis) * (1 - s) + Lattice(i + 1, axis) * s;
}

} // namespace

glm::mat4 MirroredLookAt(glm::vec3 eye, glm::vec3 target) {
    const glm::vec3 flip{1, 1, -1};
    glm::vec3 dir = target - eye;
    // Looking straight up or down would make the up vector degenerate.
    const glm::vec3 up = std::abs(glm::normalize(dir).y) > 0.999f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    // Flipping the points as well as the eye and target leaves the picture right but reverses
    // triangle winding.
    return glm::lookAt(eye * flip, target * flip, up) * glm::scale(glm::mat4(1), flip);
}

glm::mat4 PerspectiveFor(float fieldOfViewDegrees, float aspect) {
    return glm::perspective(glm::radians(fieldOfViewDegrees), aspect, 0.3f, 400.0f);
}

glm::vec3 SmoothToward(glm::vec3 current, glm::vec3 goal, float damping, float dt) {
    if (damping <= 0) return goal;
    // The exponential makes the result independent of frame rate for a still goal: damping 5 over
    // 0.1 s covers 39% of the gap, in one step or two.
    return current + (goal - current) * (1 - std::exp(-damping * dt));
}

glm::vec3 ShakeNoise(double time) {
    return {ValueNoise(time, 0), ValueNoise(time + 17.3, 1), ValueNoise(time + 41.9, 2)};
}

CameraPose DesiredPose(const eng::VirtualCamera& camera) {
    const eng::CameraView view = eng::DesiredView(camera);
    return {view.eye, view.target, view.fieldOfView};
}

const eng::VirtualCamera* CameraRig::ActiveCamera(eng::World& world) { return eng::ActiveCamera(world); }

void CameraRig::Update(eng::World& world, float realDelta) {
    _noiseTime += realDelta;
    Advance(ActiveCamera(world), realDelta, _noiseTime);
}

void CameraRig::Advance(const eng::VirtualCamera* camera, float realDelta, double time) {
    const CameraPose goal = camera ? DesiredPose(*camera) : CameraPose{};
    if (!_hasPose) {
        _smoothed = goal;
        _hasPose = true;
    } else {
        // With no camera the damping is 0, so the rig snaps to the default pose.
        const float damping = camera ? camera->damping : 0;
        _smoothed.eye = SmoothToward(_smoothed.eye, goal.eye, damping, realDelta);
        _smoothed.target = SmoothToward(_smoothed.target, goal.target, damping, realDelta);
        _smoothed.fieldOfView = goal.fieldOfView;
    }
    _shaken = _smoothed;
    if (camera && camera->noise.amplitudeGain != 0) {
        const double phase = time * SHAKE_RATE * camera->noise.frequencyGain;
        const float amp = camera->noise.amplitudeGain;
        _shaken.eye += ShakeNoise(phase) * (amp * SHAKE_POSITION);
        // The offset reads another stretch of noise, so the target does not sway in step with the
        // eye.
        _shaken.target += ShakeNoise(phase + 101.0) * (amp * SHAKE_AIM);
    }
}

} // namespace frontend
