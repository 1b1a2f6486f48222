#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"
#include "platform/physics/Collider.h"

// Common part of barriers and car slots: the object's own box trigger.
class ObstacleBase : public eng::Component {
public:
    virtual void Initialize();

protected:
    eng::Ref<eng::BoxCollider> _boxCollider;
};
