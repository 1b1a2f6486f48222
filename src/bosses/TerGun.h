#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"

class LineShooter;
namespace eng {
class GameObject;
class ParticleBurst;
}

// The shooter boss's two guns: when a lane attack is announced they swing onto the attacked
// lanes with their muzzles flashing.
class TerGun : public eng::Component {
public:
    std::vector<eng::Ref<eng::GameObject>> _particlesMuzzle;
    eng::Ref<eng::ParticleBurst> _leftParticlesAttack;
    eng::Ref<eng::ParticleBurst> _rightParticlesAttack;
    eng::Ref<eng::GameObject> _left;
    eng::Ref<eng::GameObject> _right;
    std::vector<eng::Ref<LineShooter>> _lineShooters;
    eng::Ref<eng::GameObject> _player;
    glm::vec3 _offset{0};

    void Subscribe(const std::vector<eng::Ref<LineShooter>>& lines);
    void OnPrepareAttack() {}
    void Ability(bool left, bool mid, bool right);

    void OnDestroy() override;

private:
    eng::Routine Sweep(bool left, bool mid, bool right);
    void ShowMuzzles(bool shown);
};
