/*
 * Carries the daily half that the seasonal editions share: the claim date and streak in storage,
 * the payout, and the panel's images and timer. Dates are compared as UTC midnights, so a claim
 * depends on the calendar day and not on 24 hours having passed. The component outlives the menu,
 * whose panel hands over its parts through Bind; that runs the edition's PanelStart, which may
 * start the one repeating tick. An edition must take the day from DayToPay before it calls
 * StoreClaim.
 */
#include "rewards/SeasonalDaily.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <string>

#include "common/ADChipsPopUp.h"
#include "common/TextFormat.h"
#include "heroes/SavedValues.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/services/Clock.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Log.h"
#include "platform/services/Tally.h"
#include "platform/ui/Widgets.h"
#include "rewards/RewardsText.h"
#include "run/Money.h"

namespace {

constexpr std::int64_t DAY = 86400;

std::int64_t Now() {
    const eng::Clock* clock = eng::Clock::Current();
    // Without a clock the time reads as 0, which makes today 1 January 1970.
    return clock ? clock->UnixSeconds() : 0;
}

void Show(const eng::Ref<eng::Label>& label, bool shown) {
    if (eng::Label* l = label.Get()) l->GetGameObject().SetActive(shown);
}

} // namespace

std::int64_t SeasonalDailyHalf::Today() {
    const std::int64_t now = Now();
    // The double modulo keeps the remainder positive before 1970 too: 100000 gives 86400, and -1
    // gives -86400.
    return now - ((now % DAY) + DAY) % DAY;
}

// At 100000 the wait is 172800 - 100000 = 72800 seconds. The clock is read twice, so midnight
// passing in between could give a negative wait, which the lower bound turns into 0.
std::int64_t SeasonalDailyHalf::GetTimeToNextClaimUtc() { return std::max<std::int64_t>(0, Today() + DAY - Now()); }

int SeasonalDailyHalf::GetStreakDay() const {
    const int stored = SavedValues::ReadInt(_streakKey, 0, INT_MIN, INT_MAX);
    // Clamps only the value returned; RepairStreak is what corrects the stored one.
    return std::clamp(stored, 0, _streakMax);
}

void SeasonalDailyHalf::RepairStreak() const { SavedValues::RepairInt(_streakKey, 0, 0, _streakMax); }

std::optional<std::int64_t> SeasonalDailyHalf::StoredDate() const {
    const std::string text = eng::Prefs::GetString(_lastClaimKey, "");
    // A missing date and an unreadable one both come back as nullopt, which the callers treat as
    // no earlier claim; only the unreadable one is logged.
    const std::optional<std::int64_t> date = eng::Clock::ParseUtcDate(text);
    if (!date) {
        // Said once: the tick asks twice a second.
        if (eng::Prefs::HasKey(_lastClaimKey) && !_badDateLogged) {
            eng::Debug::LogWarning("Saved \"" + std::string(_lastClaimKey) + "\" is no date \"yyyy-MM-dd\"; a claim is ready");
            _badDateLogged = true;
        }
        return std::nullopt;
    }
    return date;
}

bool SeasonalDailyHalf::DatePassed() const {
    const std::optional<std::int64_t> stored = StoredDate();
    if (stored && *stored > Today() && !_futureDateLogged) {
        eng::Debug::LogWarning("Saved \"" + std::string(_lastClaimKey) +
                               "\" lies after today (the clock set back?); the next claim comes the day after it");
        _futureDateLogged = true;
    }
    // Strictly earlier, so a second claim on the same day is refused, and so is one while the
    // stored date lies ahead.
    return !stored || *stored < Today();
}

int SeasonalDailyHalf::DayToPay() const {
    // After a claim on the 10th, the 11th is one DAY later and continues the streak; the 12th is
    // two and pays index 0. The stored streak stays as it is until the claim is made.
    const std::optional<std::int64_t> stored = StoredDate();
    // Two or more days after the last claim, a day was missed: the streak starts again.
    if (stored && Today() - *stored >= 2 * DAY) return 0;
    return GetStreakDay();
}

void SeasonalDailyHalf::GiveDailyReward(int day) {
    // A day beyond the reward list pays nothing and shows no pop-up, yet the caller still goes on
    // to store its claim.
    if (day < 0 || day >= static_cast<int>(dailyGiftRewards.size())) return;
    // A negative entry pays 0 and never takes coins away.
    const int coins = std::max(0, dailyGiftRewards[static_cast<std::size_t>(day)]);
    if (Money::Instance) Money::Instance->AddMoney(coins, CoinSource::EventGifts);
    if (_popUp)
        if (auto* popUp = eng::Instantiate(*_popUp, _canvas ? &_canvas->GetTransform() : nullptr).GetComponent<ADChipsPopUp>())
            popUp->Init(std::to_string(coins));
    eng::Tally::Count("rewards.event.claim");
    eng::Tally::Count("rewards.event.coins", coins);
    eng::Tally::Count(_tallyName);
}

void SeasonalDailyHalf::StoreClaim(int streak) {
    // A fresh date replaces the one complained about, so a later bad or future date may be logged
    // again.
    _badDateLogged = false;
    _futureDateLogged = false;
    // Written as a plain date, which StoredDate parses back for comparison with Today.
    eng::Prefs::SetString(_lastClaimKey, eng::Clock::FormatUtcDate(Today()));
    eng::Prefs::SetInt(_streakKey, streak);
}

void SeasonalDailyHalf::SetGiftText(int gifts, int needed) {
    if (eng::Label* label = _collectGiftsText.Get()) {
        char text[32];
        std::snprintf(text, sizeof text, "%d/%d", gifts, needed);
        TextFormat::AssignIfChanged(label->text, text);
    }
}

void SeasonalDailyHalf::Colour(int image, int colour) {
    // Only the image index is checked, so a ladder with fewer images is fine; colour must be a
    // valid index into _color.
    if (image < 0 || image >= static_cast<int>(_dailyImages.size())) return;
    if (eng::Image* i = _dailyImages[static_cast<std::size_t>(image)].Get()) i->color = _color[static_cast<std::size_t>(colour)];
}

void SeasonalDailyHalf::ShowTimer(bool ready) {
    // The ready label and the two countdown labels are never switched on together.
    Show(_bonusReadyText, ready);
    Show(_toNextBonusText, !ready);
    Show(_timeToNextBonusText, !ready);
    if (!ready)
        if (eng::Label* label = _timeToNextBonusText.Get()) RewardsText::SetCountdown(*label, GetTimeToNextClaimUtc());
}

void SeasonalDailyHalf::HideTimer() {
    Show(_toNextBonusText, false);
    Show(_bonusReadyText, false);
    Show(_timeToNextBonusText, false);
}

void SeasonalDailyHalf::Bind(const SeasonalPanelParts& parts) {
    // All references are replaced before PanelStart, which draws into them straight away.
    _dailyImages = parts.dailyImages;
    _timeToNextBonusText = parts.timeToNextBonusText;
    _toNextBonusText = parts.toNextBonusText;
    _bonusReadyText = parts.bonusReadyText;
    _collectGiftsText = parts.collectGiftsText;
    _canvas = parts.canvas;
    menu = parts.menu;
    PanelStart();
}

void SeasonalDailyHalf::StartTick() {
    // The tick lives with this long-lived half; a later menu's panel start finds it running.
    if (_ticking) {
        // Fills the new panel's labels now instead of up to TICK_SECONDS later; a second routine
        // would only double the updates.
        UpdateTime();
        return;
    }
    // Set before the routine starts, so a repeated call cannot start another.
    _ticking = true;
    StartRoutine(Tick());
}

eng::Routine SeasonalDailyHalf::Tick() {
    for (;;) {
        // Calls the edition's override first and waits afterwards, so the timer is right from the
        // first pass. The loop has no end of its own, and labels that are not there are passed
        // over by Show.
        UpdateTime();
        co_await eng::WaitForSeconds{TICK_SECONDS};
    }
}
