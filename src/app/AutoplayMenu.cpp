/*
 * Walks once through a fixed list of menu buttons, pressing those it can and passing over the
 * others. Step is called once a frame and either counts down a wait or takes one entry of the
 * list, pressing through the caller's `tap`. The order of the list matters, since a panel's
 * closing button follows the one that opens it.
 */
#include "app/AutoplayMenu.h"

#include <iterator>
#include <string>

#include "app/BotTuning.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/services/Tally.h"
#include "platform/ui/Widgets.h"

namespace app {

namespace {

constexpr int LOOK = BotTuning::TOUR_LOOK_FRAMES;
constexpr int FLIP = BotTuning::TOUR_FLIP_FRAMES;
constexpr int FIRST_LOOK = BotTuning::TOUR_FIRST_LOOK_FRAMES;

// Each switch is listed twice so that the second press undoes the first. Names joined by a bar are
// alternatives, of which at most one is pressed.
constexpr TourStep STEPS[] = {
    {"NoticeOk", LOOK},
    {"NoInternetOk", LOOK},
    {"PromoLater", LOOK},
    // A ready claim opens its panel by itself, the event's over the daily bonus's: take it, close
    // its pop-up, close the panel.
    {"EventClaimButton", LOOK},
    {"PopUpClose", LOOK},
    {"EasterClose", LOOK},
    {"DailyClaimButton", LOOK},
    {"PopUpClose|HeroPopUpClose", LOOK},
    {"DailyClose", LOOK},
    {"SettingsButton", LOOK},
    {"MusicSwitch", FLIP},
    {"MusicSwitch", FLIP},
    {"SoundSwitch", FLIP},
    {"SoundSwitch", FLIP},
    {"BadGraphicsSwitch", FLIP},
    {"BadGraphicsSwitch", FLIP},
    {"LanguageEN|LanguageRU", LOOK},
    {"LanguageEN|LanguageRU", LOOK},
    {"SettingsClose", LOOK},
    {"ShopButton", LOOK},
    {"ShopClose", LOOK},
    {"InventoryButton", LOOK},
    {"InventoryClose", LOOK},
    {"CasesButton", LOOK},
    {"ReduceTimeHintOk", LOOK}, // the case view's one-time hint, once a case has come
    {"CaseClose", LOOK},
    {"DailyButton", LOOK},
    {"DailyClose", LOOK},
    {"QuestsButton", LOOK},
    {"QuestsClose", LOOK},
    {"BoostersButton", LOOK},
    {"BoostersCloseButton", LOOK},
    {"ChipsButton", LOOK},
    {"ChipsClose", LOOK},
    {"EasterButton", LOOK},
    {"EasterClose", LOOK},
    {"DonateButton", LOOK},
    {"DonateClose", LOOK},
};

bool OnScreen(eng::World& world, std::string_view name) {
    const eng::GameObject* o = world.Find(name);
    const eng::Button* button = o ? o->GetComponent<eng::Button>() : nullptr;
    return button && button->interactable;
}

} // namespace

MenuTour::MenuTour() : _steps(STEPS) {}

bool MenuTour::Done() const { return _step >= _steps.size(); }

// Clearing _started brings back the opening pause before the first press.
void MenuTour::Restart() {
    _started = false;
    _step = 0;
    _wait = 0;
}

bool MenuTour::Step(eng::World& world, const Tap& tap) {
    // The call that takes the last entry still returns true; the next one ends here, without
    // serving that entry's wait.
    if (Done()) return false;
    if (!_started) {
        _started = true;
        _wait = FIRST_LOOK;
    }
    if (_wait > 0) {
        --_wait;
        return true;
    }
    // The step moves on whether or not anything gets pressed, so an absent button costs one frame
    // and cannot hold up the tour.
    const TourStep& step = _steps[_step++];
    std::string_view names = step.names;
    while (!names.empty()) {
        // For "LanguageEN|LanguageRU" the bar is at 10: the first pass tries "LanguageEN" and
        // leaves "LanguageRU" for the second. With no bar left, the whole rest is the name and the
        // loop ends after it.
        const std::size_t bar = names.find('|');
        const std::string_view name = names.substr(0, bar);
        names = bar == std::string_view::npos ? std::string_view() : names.substr(bar + 1);
        if (!OnScreen(world, name) || !tap(name)) continue;
        ++_taps;
        eng::Tally::Count("bot.menu.press");
        _wait = step.waitFrames;
        break;
    }
    return true;
}

} // namespace app
