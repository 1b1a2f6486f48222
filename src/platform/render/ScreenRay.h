#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "platform/physics/Physics.h"

namespace eng {

class VirtualCamera;
class World;

struct Ray {
    glm::vec3 origin{0};
    glm::vec3 direction{0, 0, 1}; // unit length
};

// Where a camera stands, what it looks at and its vertical field of view, in world space.
struct CameraView {
    glm::vec3 eye{-6, 4, 0};
    glm::vec3 target{6, 0.5f, 0};
    float fieldOfView = 60;
};

// The pose a virtual camera asks for before any smoothing or shake: its follow target's position
// plus the follow offset (its own position without one), looking at its look-at target plus the
// look offset (straight ahead without one).
CameraView DesiredView(const VirtualCamera& camera);

// The live camera with the highest priority (the newest of equals); null when none is active.
const VirtualCamera* ActiveCamera(const World& world);

// The view a tap is cast from: the one the frontend last drew with (RenderSettings::drawnView),
// else, headless, the active camera's desired view. False when there is no camera at all.
bool CurrentView(World& world, CameraView& view);

// The ray from the eye through a screen point, in window pixels with y up, for a screen of the
// given size. It matches the frontend's projection (a perspective of the vertical field of view
// and the screen's aspect), so a point drawn under the pixel lies on the ray.
Ray ScreenPointToRay(const CameraView& view, glm::vec2 pixel, glm::vec2 screen);

// The pixel (y up) a world point is drawn at; false when it lies behind the eye.
bool WorldToScreenPoint(const CameraView& view, glm::vec3 world, glm::vec2 screen, glm::vec2& pixel);

// The first collider under a screen point of the current world's screen (the device's size),
// within the layers of the mask: a tap on a 3D object.
bool PointerRaycast(glm::vec2 pixel, RaycastHit& hit, std::uint32_t layerMask = ALL_LAYERS, float maxDistance = 400);

} // namespace eng
