#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"

class GManLaserVisualsHandler;
class LineShooter;
namespace eng {
class GameObject;
class LineBeam;
class ParticleBurst;
}

// The laser boss's eyes: when a lane attack is announced their beams sweep onto the attacked
// lanes (three beams for the left side, three for the right) and go out again.
class GManLaser : public eng::Component {
public:
    static constexpr float SWEEP_DELAY = 0.5f;
    static constexpr float STEP_WAIT = 0.01f;

    std::vector<eng::Ref<eng::ParticleBurst>> _particles;
    std::vector<eng::Ref<eng::LineBeam>> _laserLineRenderers; // 0-2 the left group, 3-5 the right
    std::vector<eng::Ref<eng::GameObject>> _laserEyes;
    eng::Ref<GManLaserVisualsHandler> _laserVisualHandler;
    std::vector<eng::Ref<LineShooter>> _lineShooters;
    glm::vec3 _offset{0};
    eng::Ref<eng::GameObject> _player;

    void Subscribe(const std::vector<eng::Ref<LineShooter>>& lines);
    void OnPrepareAttack();
    void Ability(bool left, bool mid, bool right);

    void OnDestroy() override;

private:
    eng::Routine Sweep(bool left, bool mid, bool right);
    void PointBeams(glm::vec3 leftAim, glm::vec3 rightAim);
};

// Plays a one-shot burst again from its start.
void PlayBurst(eng::ParticleBurst& burst);
