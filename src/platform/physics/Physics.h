#pragma once
#include <cstdint>

#include <glm/glm.hpp>

namespace eng {

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0};
    float distance = 0;
};

constexpr std::uint32_t ALL_LAYERS = 0xFFFFFFFFu;

// Queries and settings of the current world's physics.
namespace Physics {
// First collider hit along the ray (triggers included), within maxDistance; colliders the ray
// starts inside are not hit. Volumes are where the last physics step found them (a collider made
// since is seen where it stands; one switched off since is not hit).
bool Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance = 1e30f,
             std::uint32_t layerMask = ALL_LAYERS);
// Brings the volumes the ray casts see up to where the colliders stand now.
void SyncTransforms();
void SetLayerCollision(int layerA, int layerB, bool collide);
bool GetLayerCollision(int layerA, int layerB);
glm::vec3 Gravity();
} // namespace Physics

} // namespace eng
