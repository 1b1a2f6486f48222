#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

// Which colliders and bodies take part in a physics step; shared by the contact and body passes.
namespace eng::physics_detail {

constexpr int LAYER_COUNT = 32;

inline int ValidLayer(int layer) { return layer >= 0 && layer < LAYER_COUNT ? layer : 0; }

// Destroying an object takes effect at the end of the frame; until then neither it nor anything
// below it should touch or be touched.
inline bool DestroyPendingInChain(const GameObject& object) {
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent())
        if (t->GetGameObject().IsDestroyPending()) return true;
    return false;
}

// IsAlive is false until the component is attached to its object, and again once it is gone.
inline bool Participates(const Component& c) {
    return c.IsAlive() && c.IsActiveAndEnabled() && !DestroyPendingInChain(c.GetGameObject());
}

} // namespace eng::physics_detail
