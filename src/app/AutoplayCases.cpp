#include "app/AutoplayCases.h"

#include <string>

#include "ads/AdsHandler.h"
#include "heroes/UpgradeController.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/services/Tally.h"
#include "platform/ui/Widgets.h"

namespace app {

namespace {

// A person's pace between presses, and a bound on one visit (a stuck screen ends it).
constexpr int LOOK = 24;
constexpr int TAP_GAP = 40; // the opening's taps: time to see each card
constexpr int MAX_STEPS = 120;
constexpr int FIRST_LOOK = 60; // a new menu comes in before anything is pressed
constexpr int SLOTS = 4;

bool Visible(eng::World& world, std::string_view name) {
    const eng::GameObject* o = world.Find(name);
    return o && o->ActiveInHierarchy();
}

bool Pressable(eng::World& world, std::string_view name) {
    const eng::GameObject* o = world.Find(name);
    const eng::Button* button = o ? o->GetComponent<eng::Button>() : nullptr;
    return button && button->interactable && o->ActiveInHierarchy();
}

std::string SlotText(eng::World& world, int slot) {
    const eng::GameObject* o = world.Find("CaseSlotTime" + std::to_string(slot));
    const eng::Label* label = o && o->ActiveInHierarchy() ? o->GetComponent<eng::Label>() : nullptr;
    return label ? label->text : std::string();
}

constexpr const char* OPEN_RU = "\xD0\x9E\xD0\xA2\xD0\x9A\xD0\xA0\xD0\xAB\xD0\xA2\xD0\xAC"; // ОТКРЫТЬ

// A countdown reads "hh:mm:ss" (or leads with its days); OPEN and CLOSED are words.
bool IsCountdown(const std::string& text) { return text.size() >= 8 && text[text.size() - 3] == ':'; }

} // namespace

void CaseVisit::Restart() {
    _stage = Stage::Enter;
    _wait = FIRST_LOOK;
    _steps = 0;
    _done = false;
    _videoAsked = false;
    _refused = 0;
    _lastSlot = -1;
}

bool CaseVisit::Step(eng::World& world, const Tap& tap) {
    if (_done) return false;
    if (_wait > 0) {
        --_wait;
        return true;
    }
    // A video on screen plays to its end; nothing else is pressed meanwhile.
    if (AdsHandler::Instance && AdsHandler::Instance->VideoShowing()) return true;
    auto press = [&](std::string_view name, int wait) {
        if (!Pressable(world, name) || !tap(name)) return false;
        _wait = wait;
        ++_steps;
        return true;
    };
    if (_steps > MAX_STEPS) _stage = Stage::Over;
    switch (_stage) {
    case Stage::Enter:
        // Whatever opened by itself over the menu (a message, a gift ready) is closed first.
        for (const char* name : {"NoticeOk", "NoInternetOk", "PromoLater", "DailyClose", "QuestsClose", "EasterClose"})
            if (press(name, LOOK)) return true;
        _stage = press("CasesButton", LOOK) ? Stage::Cases : Stage::Hero;
        return true;
    case Stage::Cases:
        // An opening's last tap closes the case view: the bot goes back in for the other cases.
        if (!Visible(world, "CaseWindow") && press("CasesButton", LOOK)) return true;
        if (!ActInView(world, tap)) _stage = Stage::Leave;
        return true;
    case Stage::Leave:
        press("CaseClose", LOOK);
        _stage = Stage::Hero;
        return true;
    case Stage::Hero:
        _stage = press("HeroButton", LOOK) ? Stage::HeroAbility : Stage::Over;
        return true;
    case Stage::HeroAbility:
        // A hero with an ability has its description: opened, then closed.
        _stage = press("AbilityInfoButton", LOOK) ? Stage::HeroDescription : Stage::HeroLeave;
        return true;
    case Stage::HeroDescription:
        press("AbilityDescriptionClose", LOOK);
        _stage = Stage::HeroLeave;
        return true;
    case Stage::HeroLeave: {
        // The buy button's colour says whether a press would buy.
        const eng::GameObject* panel = world.Find("HeroUpgrade");
        const UpgradeController* upgrade = panel ? panel->GetComponent<UpgradeController>() : nullptr;
        if (buysLevels && upgrade && upgrade->CanBuy() && press("UpgradeBuyButton", LOOK)) return true;
        press("HeroScreenClose", LOOK);
        _stage = Stage::Over;
        return true;
    }
    case Stage::Over:
        _done = true;
        return false;
    }
    return false;
}

// One press in the case view, the first that applies; false when nothing is left to do.
bool CaseVisit::ActInView(eng::World& world, const Tap& tap) {
    auto press = [&](std::string_view name, int wait) {
        if (!Pressable(world, name) || !tap(name)) return false;
        _wait = wait;
        ++_steps;
        return true;
    };
    if (Visible(world, "CantOpenOk") && _lastSlot >= 0) _refused |= 1 << _lastSlot;
    if (press("ReduceTimeHintOk", LOOK) || press("CantOpenOk", LOOK) || press("PopUpClose", LOOK)) return true;
    if (Visible(world, "CaseOpenWindow")) {
        if (!press("CaseOpenTap", TAP_GAP)) return false;
        eng::Tally::Count("bot.cases.tap");
        return true;
    }
    if (Visible(world, "DailyCaseReady") && press("DailyCaseButton", LOOK)) {
        eng::Tally::Count("bot.cases.daily");
        return true;
    }
    if (Visible(world, "ReduceTimePanel")) {
        if (!_videoAsked && videoAllowed && press("ReduceTimeButton", LOOK)) {
            _videoAsked = true;
            eng::Tally::Count("bot.cases.video");
            return true;
        }
        return press("ReduceTimeClose", LOOK);
    }
    // OPEN is a ready case or one whose wait has not started; the slots look alike, so a refused
    // start (the can't-open window) marks that slot for the rest of the visit. While a case
    // counts down, every OPEN slot is one that has not started.
    bool counting = false;
    for (int slot = 0; slot < SLOTS; ++slot) counting = counting || IsCountdown(SlotText(world, slot));
    for (int slot = 0; slot < SLOTS && !counting; ++slot) {
        const std::string text = SlotText(world, slot);
        if ((_refused >> slot & 1) || (text != "OPEN" && text != OPEN_RU)) continue;
        if (press("CaseSlot" + std::to_string(slot), LOOK)) {
            _lastSlot = slot;
            return true;
        }
    }
    if (!_videoAsked && videoAllowed)
        for (int slot = 0; slot < SLOTS; ++slot)
            if (IsCountdown(SlotText(world, slot)) && press("CaseSlot" + std::to_string(slot), LOOK)) return true;
    return false;
}

} // namespace app
