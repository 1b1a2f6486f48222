/*
 * Turns screen pixels into world rays and world points into pixels, and casts taps into the
 * physics world. PointerRaycast takes its view from CurrentView, makes a ray with ScreenPointToRay
 * and hands it to Physics::Raycast. Both projections share BasisOf and the same tangent and aspect
 * scaling, so one undoes the other only while they are changed together.
 */
#include "platform/render/ScreenRay.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderers.h"
#include "platform/services/Device.h"
#include "platform/services/Services.h"

namespace eng {

namespace {

// The world is left-handed; the frontend draws it through a view that mirrors z into GL's
// right-handed space. The camera's axes are built in that mirrored space, as the view is.
constexpr glm::vec3 MIRROR{1, 1, -1};

struct Basis {
    glm::vec3 forward, right, up; // mirrored space
};

// Needs eye and target to differ, as a zero vector cannot be normalized. The default view looks
// along (12, -3.5, 0), length 12.5, so forward is (0.96, -0.28, 0) and right is mirrored (0, 0,
// 1), which is -z in the world.
Basis BasisOf(const CameraView& view) {
    Basis b;
    b.forward = glm::normalize((view.target - view.eye) * MIRROR);
    // Looking straight up or down would make the up vector degenerate.
    const glm::vec3 worldUp = std::abs(b.forward.y) > 0.999f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    b.right = glm::normalize(glm::cross(b.forward, worldUp));
    b.up = glm::cross(b.right, b.forward);
    return b;
}

float Aspect(glm::vec2 screen) { return screen.y > 0 ? screen.x / screen.y : 1.0f; }

} // namespace

CameraView DesiredView(const VirtualCamera& camera) {
    CameraView view;
    const Transform& own = camera.GetTransform();
    const GameObject* follow = camera.follow.Get();
    const GameObject* lookAt = camera.lookAt.Get();
    view.eye = follow ? follow->GetTransform().Position() + camera.followOffset : own.Position();
    // Without a look-at target this builds on the eye, so the eye must be set first.
    view.target = lookAt ? lookAt->GetTransform().Position() + camera.lookOffset : view.eye + own.Forward();
    view.fieldOfView = camera.fieldOfView;
    return view;
}

const VirtualCamera* ActiveCamera(const World& world) {
    const VirtualCamera* best = nullptr;
    world.ForEachObject([&](GameObject& o) {
        if (!o.ActiveInHierarchy()) return;
        for (const auto& c : o.Components()) {
            const auto* cam = dynamic_cast<const VirtualCamera*>(c.get());
            // With >=, a camera visited later replaces one of equal priority.
            if (cam && cam->Enabled() && (!best || cam->priority >= best->priority)) best = cam;
        }
    });
    return best;
}

bool CurrentView(World& world, CameraView& view) {
    const RenderSettings::DrawnView& drawn = world.Render().drawnView;
    if (drawn.valid) {
        view = {drawn.eye, drawn.target, drawn.fieldOfView};
        return true;
    }
    const VirtualCamera* camera = ActiveCamera(world);
    if (!camera) return false;
    view = DesiredView(*camera);
    return true;
}

Ray ScreenPointToRay(const CameraView& view, glm::vec2 pixel, glm::vec2 screen) {
    const Basis b = BasisOf(view);
    const float tanHalf = std::tan(glm::radians(view.fieldOfView) / 2);
    // Keeps a zero-sized screen from dividing by zero.
    const glm::vec2 size = glm::max(screen, glm::vec2(1));
    // Maps 0..width to -1..1: pixel 960 of 1280 gives 0.5.
    const float nx = pixel.x / size.x * 2 - 1;
    const float ny = pixel.y / size.y * 2 - 1;
    const glm::vec3 mirrored = b.forward + b.right * (nx * tanHalf * Aspect(screen)) + b.up * (ny * tanHalf);
    // Mirroring twice changes nothing, so the same factor leads back to world space.
    return {view.eye, glm::normalize(mirrored * MIRROR)};
}

bool WorldToScreenPoint(const CameraView& view, glm::vec3 world, glm::vec2 screen, glm::vec2& pixel) {
    const Basis b = BasisOf(view);
    const glm::vec3 v = (world - view.eye) * MIRROR;
    const float depth = glm::dot(v, b.forward);
    // Rejects points beside or behind the eye before dividing by depth; pixel is then left
    // untouched.
    if (depth <= 1e-4f) return false;
    const float tanHalf = std::tan(glm::radians(view.fieldOfView) / 2);
    const float nx = glm::dot(v, b.right) / (depth * tanHalf * Aspect(screen));
    const float ny = glm::dot(v, b.up) / (depth * tanHalf);
    // Nothing is clamped: a point in front of the eye but outside the picture returns true with a
    // pixel off the screen.
    pixel = {(nx + 1) / 2 * screen.x, (ny + 1) / 2 * screen.y};
    return true;
}

bool PointerRaycast(glm::vec2 pixel, RaycastHit& hit, std::uint32_t layerMask, float maxDistance) {
    World& world = World::Current();
    CameraView view;
    if (!CurrentView(world, view)) return false;
    // The default size stands when the world has no device service.
    glm::vec2 screen{Device::DEFAULT_SCREEN_WIDTH, Device::DEFAULT_SCREEN_HEIGHT};
    if (const Device* device = world.GetServices().device.get())
        screen = {static_cast<float>(device->ScreenWidth()), static_cast<float>(device->ScreenHeight())};
    const Ray ray = ScreenPointToRay(view, pixel, screen);
    return Physics::Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask);
}

} // namespace eng
