#include "app/AutoplayAbility.h"

#include <random>

#include "app/Autoplay.h"
#include "app/BotTuning.h"
#include "heroes/Ability.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Widgets.h"
#include "run/Movement.h"

namespace app {

void AutoplayAbility::Reset(Autoplay&) {
    _wait = -1;
    _superWait = -1;
}

// What a player sees: the button on screen and lit, not dimmed under its countdown.
// The ability is asked first: a look-up by name reads the whole scene whenever it changed.
bool AutoplayAbility::Ready(eng::World& world, const char* button) const {
    const auto* ability = Movement::Instance ? dynamic_cast<const Ability*>(Movement::Instance->_ablity.Get()) : nullptr;
    if (!ability || ability->isCooldown) return false;
    const eng::GameObject* object = world.Find(button);
    if (!object || !object->ActiveInHierarchy()) return false;
    const eng::Button* b = object->GetComponent<eng::Button>();
    return b && b->interactable;
}

bool AutoplayAbility::Act(Autoplay& bot, eng::World& world) {
    if (bot.CurrentPhase() != Autoplay::Phase::Running) return false;
    auto press = [&](int& wait, const char* button) {
        if (!Ready(world, button)) {
            wait = -1;
            return false;
        }
        if (wait < 0)
            wait = BotTuning::ABILITY_LOOK_FRAMES +
                   std::uniform_int_distribution<int>(0, BotTuning::ABILITY_WAIT_FRAMES)(bot.Rng());
        if (--wait > 0) return false;
        wait = -1;
        return bot.TapWidget(world, button);
    };
    return press(_superWait, "SuperAbilityButton") || press(_wait, "AbilityButton");
}

} // namespace app
