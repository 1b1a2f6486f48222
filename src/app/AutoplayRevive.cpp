/*
 * Answers a run's revive offer: one draw from the bot's generator, kept until Reset, settles
 * whether to take it, and later frames count down to at most three presses of the chosen button.
 */
#include "app/AutoplayRevive.h"

#include <random>

#include "ads/AdsHandler.h"
#include "app/Autoplay.h"
#include "app/BotTuning.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/services/Tally.h"

namespace app {

void AutoplayRevive::Reset(Autoplay&) {
    _decided = false;
    _take = false;
    _wait = 0;
    _presses = 0;
    _answerNo = false;
}

bool AutoplayRevive::Act(Autoplay& bot, eng::World& world) {
    if (bot.CurrentPhase() != Autoplay::Phase::Reviving) return false;
    const eng::GameObject* button = world.Find("VideoButton");
    if (!button || !button->ActiveInHierarchy()) return false;
    if (!_decided) {
        _decided = true;
        _take = std::uniform_real_distribution<float>(0, 1)(bot.Rng()) < _share;
        _wait = BotTuning::REVIVE_LOOK_FRAMES;
        if (_take) eng::Tally::Count("bot.revive.video");
        // With _declined starting at 0, the first refused offer runs out and the second is
        // answered; Reset leaves the count alone, so the turns carry over between scenes.
        _answerNo = !_take && _declined++ % 2 == 1;
    }
    if (!_take && !_answerNo) return false;
    if (AdsHandler::Instance && AdsHandler::Instance->VideoShowing()) return false;
    if (--_wait > 0 || _presses >= 3) return false;
    _wait = BotTuning::REVIVE_RETRY_FRAMES;
    ++_presses;
    return bot.TapWidget(world, _take ? "VideoButton" : "GiveUpButton");
}

} // namespace app
