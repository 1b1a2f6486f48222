#pragma once
#include <glm/glm.hpp>

#include "platform/render/Renderers.h"

namespace eng {
class World;
}

namespace frontend {

// Where a camera stands and what it looks at, in world space.
struct CameraPose {
    glm::vec3 eye{-6, 4, 0};
    glm::vec3 target{6, 0.5f, 0};
    float fieldOfView = 60;
};

// The world is left-handed (x right, y up, z forward), GL is right-handed: the view mirrors z so
// that what lies to the camera's right in the game is drawn on the right.
glm::mat4 MirroredLookAt(glm::vec3 eye, glm::vec3 target);
glm::mat4 PerspectiveFor(float fieldOfViewDegrees, float aspect);

// Exponential smoothing towards `goal`; damping 0 (or less) snaps.
glm::vec3 SmoothToward(glm::vec3 current, glm::vec3 goal, float damping, float dt);

// Smooth value noise in [-1, 1] per axis; continuous in `time`, different per axis.
glm::vec3 ShakeNoise(double time);

// The pose a virtual camera asks for before smoothing and noise: its follow target's position plus
// the follow offset (its own position without one), looking at its look-at target plus the look
// offset (straight ahead without one).
CameraPose DesiredPose(const eng::VirtualCamera& camera);

// Follows the live camera with the highest priority (the newest of equals) from frame to frame:
// snaps on the first frame, then eases with the camera's damping; adds the camera's noise on top.
class CameraRig {
public:
    static constexpr float SHAKE_POSITION = 0.12f; // world units per unit of amplitude gain
    static constexpr float SHAKE_AIM = 0.35f;      // look-target wobble per unit of amplitude gain
    static constexpr float SHAKE_RATE = 9.0f;      // noise cycles per second per unit of frequency gain

    void Update(eng::World& world, float realDelta);
    // The pose after smoothing and noise, ready for the view matrix.
    const CameraPose& Pose() const { return _shaken; }
    glm::mat4 View() const { return MirroredLookAt(_shaken.eye, _shaken.target); }
    void Reset() { _hasPose = false; }

    // Picks the camera to draw with; null when none is active.
    static const eng::VirtualCamera* ActiveCamera(eng::World& world);
    // One step of the rig for a known camera, `time` driving the noise (tests call this).
    void Advance(const eng::VirtualCamera* camera, float realDelta, double time);

private:
    CameraPose _smoothed;
    CameraPose _shaken;
    bool _hasPose = false;
    double _noiseTime = 0;
};

} // namespace frontend
