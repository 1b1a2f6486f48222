#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"
#include "platform/core/SlabPool.h"

class LineShooter;
namespace eng {
class GameObject;
class ParticleBurst;
}

// What the boss's laser eyes and guns share: they listen to every lane shooter and, half a second
// after an attack is announced, sweep onto the attacked lanes.
class LaneAttackAim : public eng::Component {
public:
    static constexpr float SWEEP_DELAY = 0.5f;
    static constexpr float STEP_WAIT = 0.01f;

    eng::PooledVector<eng::Ref<LineShooter>> _lineShooters;
    glm::vec3 _offset{0};
    eng::Ref<eng::GameObject> _player;

    void Subscribe(const eng::PooledVector<eng::Ref<LineShooter>>& lines);
    virtual void OnPrepareAttack() {}
    void Ability(bool left, bool mid, bool right);

    void OnDestroy() override;

protected:
    virtual eng::Routine Sweep(bool left, bool mid, bool right) = 0;
};

// Plays a one-shot burst again from its start.
void PlayBurst(eng::ParticleBurst& burst);
