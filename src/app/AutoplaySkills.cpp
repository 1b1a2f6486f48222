#include "app/Autoplay.h"
#include "app/AutoplayAbility.h"
#include "app/AutoplayBosses.h"
#include "app/AutoplayRevive.h"

namespace app {

// The bot's skills, in the order they are asked each frame; each subsystem adds its own line.
void Autoplay::AddDefaultSkills() {
    AddSkill(std::make_unique<AutoplayRevive>(_options.reviveShare));
    AddSkill(std::make_unique<AutoplayBosses>());
    AddSkill(std::make_unique<AutoplayAbility>());
}

} // namespace app
