/*
 * Forwards physics queries and settings to whichever world is current at the call, holding no
 * state itself.
 */
#include "platform/physics/Physics.h"

#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"

namespace eng::Physics {

bool Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance, std::uint32_t layerMask) {
    return World::Current().Physics().Raycast(origin, direction, hit, maxDistance, layerMask);
}

void SyncTransforms() { World::Current().Physics().SyncTransforms(); }

void SetLayerCollision(int layerA, int layerB, bool collide) {
    World::Current().Physics().SetLayerCollision(layerA, layerB, collide);
}

// A layer outside 0 to 31 is read as layer 0 here, whereas SetLayerCollision ignores the call.
bool GetLayerCollision(int layerA, int layerB) { return World::Current().Physics().GetLayerCollision(layerA, layerB); }

glm::vec3 Gravity() { return World::Current().Physics().Gravity(); }

} // namespace eng::Physics
