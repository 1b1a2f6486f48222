#pragma once
#include "app/AutoplaySkill.h"

namespace app {

// Presses the hero's ability button once it is up and ready, after a moment of noticing it, as a
// player does; and the super ability button the same way (only Speaker Man has one).
class AutoplayAbility : public AutoplaySkill {
public:
    void Reset(Autoplay& bot) override;
    bool Act(Autoplay& bot, eng::World& world) override;

private:
    bool Ready(eng::World& world, const char* button) const;
    int _wait = -1;
    int _superWait = -1;
};

} // namespace app
