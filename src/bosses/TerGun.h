#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "bosses/LaneAttackAim.h"
#include "platform/core/Registry.h"
#include "platform/core/SlabPool.h"

namespace eng {
class GameObject;
class ParticleBurst;
}

// The shooter boss's two guns: when a lane attack is announced they swing onto the attacked
// lanes with their muzzles flashing.
class TerGun : public LaneAttackAim {
public:
    eng::PooledVector<eng::Ref<eng::GameObject>> _particlesMuzzle;
    eng::Ref<eng::ParticleBurst> _leftParticlesAttack;
    eng::Ref<eng::ParticleBurst> _rightParticlesAttack;
    eng::Ref<eng::GameObject> _left;
    eng::Ref<eng::GameObject> _right;

protected:
    eng::Routine Sweep(bool left, bool mid, bool right) override;

private:
    void ShowMuzzles(bool shown);
};
