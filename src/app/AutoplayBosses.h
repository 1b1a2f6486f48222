#pragma once
#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "app/AutoplaySkill.h"
#include "platform/core/Registry.h"

class LineShooter;
class ObjectPool;
namespace eng {
class GameObject;
class World;
}

namespace app {

// The bot's eyes during a boss fight: it reads the lanes the aim markers, the lasers and the
// projectiles threaten, as a player sees them, steps out of harm's way and taps the spawner's
// heads that invite a tap. With nothing to dodge or tap it leaves the pointer to the other skills
// (an ability, say) and to the road's own steering, which finds nothing on a cleared road.
class AutoplayBosses : public AutoplaySkill {
public:
    struct Advice {
        bool fight = false;   // a fight is on: the road's own dodging should not pick lanes now
        int move = 0;         // -1 left, 1 right: a lane change that gets out of harm's way
        bool tap = false;     // a tap at `tapAt` (pixels, y up) on a head that takes one
        glm::vec2 tapAt{0};
    };

    void Reset(Autoplay& bot) override;
    bool Act(Autoplay& bot, eng::World& world) override;
    // `lane` is the hero's lane order, `busy` whether it is still changing lanes.
    Advice Look(eng::World& world, int lane, float heroX, bool busy);

private:
    void FindFightPieces(eng::World& world);
    void Scan(float heroX);
    bool LaneSafeNow(int lane, float heroX) const;
    bool TapTarget(eng::World& world, glm::vec2& pixel);

    std::vector<eng::Ref<LineShooter>> _shooters;
    std::vector<LineShooter*> _found;
    eng::Ref<ObjectPool> _pool;
    bool _looked = false;
    // Lanes (index order + 1) under an aim marker, a laser or a projectile closing on the hero.
    std::array<bool, 3> _threatened{};
    struct Projectile {
        int lane;
        float x;
    };
    std::vector<Projectile> _projectiles;
};

} // namespace app
