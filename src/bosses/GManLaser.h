#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "bosses/LaneAttackAim.h"
#include "platform/core/Registry.h"
#include "platform/core/SlabPool.h"

class GManLaserVisualsHandler;
namespace eng {
class GameObject;
class LineBeam;
class ParticleBurst;
}

// The laser boss's eyes: when a lane attack is announced their beams sweep onto the attacked
// lanes (three beams for the left side, three for the right) and go out again.
class GManLaser : public LaneAttackAim {
public:
    eng::PooledVector<eng::Ref<eng::ParticleBurst>> _particles;
    eng::PooledVector<eng::Ref<eng::LineBeam>> _laserLineRenderers; // 0-2 the left group, 3-5 the right
    eng::PooledVector<eng::Ref<eng::GameObject>> _laserEyes;
    eng::Ref<GManLaserVisualsHandler> _laserVisualHandler;

    void OnPrepareAttack() override;

protected:
    eng::Routine Sweep(bool left, bool mid, bool right) override;

private:
    void PointBeams(glm::vec3 leftAim, glm::vec3 rightAim);
};
