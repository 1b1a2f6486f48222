#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"
#include "platform/core/SlabPool.h"

namespace eng {
class GameObject;
class LineBeam;
}

// Switches the laser boss's eye beams on and off, with a spark along each beam and a hit marker
// where the first beam of each side ends.
class GManLaserVisualsHandler : public eng::Component {
public:
    eng::PooledVector<eng::Ref<eng::GameObject>> _sparks;
    eng::PooledVector<eng::Ref<eng::LineBeam>> _lasers;
    eng::Ref<eng::GameObject> _leftHit;
    eng::Ref<eng::GameObject> _rightHit;
    glm::vec3 _hitOffset{0};
    bool _laserEnabled = false;

    void SetLaserActive(bool active);

    // The world point a beam ends at.
    static glm::vec3 EndOf(const eng::LineBeam& beam);
};
