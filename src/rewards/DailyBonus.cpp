/*
 * Pays a ladder of gifts in order: coins for the earlier ones and a hero for the last. The number
 * of gifts taken and the time of the last claim are kept in the key-value store, and Load must
 * read them before anything is coloured or paid. Start paints the ladder and begins the tick,
 * which switches the texts and the next gift's colour as it becomes ready. GetBonus makes a claim,
 * stores it and then calls UpdateTime so that the display follows at once.
 */
#include "rewards/DailyBonus.h"

#include <algorithm>
#include <string>

#include "common/ADChipsPopUp.h"
#include "common/AudioController.h"
#include "common/SavedTime.h"
#include "heroes/Hero.h"
#include "heroes/HeroPopUp.h"
#include "heroes/Heroes.h"
#include "heroes/SavedValues.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/services/Clock.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Tally.h"
#include "platform/ui/Widgets.h"
#include "rewards/RewardsText.h"
#include "run/Money.h"

namespace {

// These values index _color, so its entries must stand in the same order.
enum { TAKEN = 0, READY = 1, NOT_YET = 2 };

std::int64_t Now() {
    const eng::Clock* clock = eng::Clock::Current();
    return clock ? clock->UnixSeconds() : 0;
}

void Show(const eng::Ref<eng::Label>& label, bool shown) {
    if (eng::Label* l = label.Get()) l->GetGameObject().SetActive(shown);
}

} // namespace

std::int64_t DailyBonus::_remainingTime() const { return _nextBonusTime() - Now(); }

void DailyBonus::Load() {
    _timeLastBonus = SavedTime::ReadNotAfter(_lastTimeKey, Now());
    // Gifts are taken one at a time from 0, so the nearest count is the player's best guess.
    _currentDay = SavedValues::RepairInt(_currentDayKey, 0, 0, GIFTS);
}

void DailyBonus::Colour(int gift, int colour) {
    // A gift without an image is skipped, so colouring never decides whether a gift can be paid.
    if (gift < 0 || gift >= static_cast<int>(_dailyImages.size())) return;
    if (eng::Image* image = _dailyImages[static_cast<std::size_t>(gift)].Get()) image->color = _color[static_cast<std::size_t>(colour)];
}

// With _currentDay at 2 and the bonus ready, images 0 and 1 are TAKEN, 2 is READY and the later
// ones are NOT_YET. Once the ladder is finished all are TAKEN.
void DailyBonus::ColourLadder() {
    for (int i = 0; i < static_cast<int>(_dailyImages.size()); ++i)
        Colour(i, Finished() || i < _currentDay ? TAKEN : i == _currentDay ? (BonusReady() ? READY : NOT_YET) : NOT_YET);
    // Remembers what has been painted, so UpdateTime repaints only when readiness changes.
    _shownReady = BonusReady();
}

void DailyBonus::Start() {
    // A hero that is already set is kept. An index outside the list leaves the pointer null, which
    // GetBonus tests before it uses it. The pointer aims at an element of the list, so that
    // element must stay in place.
    if (!_bonusHero && Heroes::Instance && _bonusHeroIndex >= 0 &&
        _bonusHeroIndex < static_cast<int>(Heroes::Instance->HeroesList().size()))
        _bonusHero = &Heroes::Instance->HeroesList()[static_cast<std::size_t>(_bonusHeroIndex)];
    Load();
    ColourLadder();
    if (Finished()) {
        Show(_timeToNextBonusText, false);
        Show(_toNextBonusText, false);
        Show(_bonusReadyText, false);
        // Returning before StartRoutine means that no tick runs for a finished ladder, so the
        // texts hidden above stay hidden.
        return;
    }
    if (BonusReady() && _menu.OpenDaily) _menu.OpenDaily();
    StartRoutine(Tick());
}

eng::Routine DailyBonus::Tick() {
    for (;;) {
        UpdateTime();
        co_await eng::WaitForSeconds{TICK_SECONDS};
    }
}

void DailyBonus::GetBonus() {
    // Reads the store again, so the test below rests on the saved count and time and not on copies
    // from an earlier tick.
    Load();
    if (Finished() || !BonusReady()) return;
    const int gift = _currentDay;
    eng::Transform* canvas = _canvas ? &_canvas->GetTransform() : nullptr;
    if (gift < GIFTS - 1) {
        SavedTime::Write(_lastTimeKey, Now() - 1);
        // A ladder shorter than its images pays its last step again rather than nothing.
        const int coins = _bonus.empty() ? 0 : std::max(0, _bonus[std::min<std::size_t>(static_cast<std::size_t>(gift), _bonus.size() - 1)]);
        // With steps 10, 20 and 30, gift 1 pays 20 and a coin gift past index 2 pays 30. An empty
        // ladder or a negative step gives 0 coins, yet the gift still counts as taken.
        if (Money::Instance) Money::Instance->AddMoney(coins, CoinSource::DailyBonus);
        Colour(gift, TAKEN);
        if (_popUp)
            if (auto* popUp = eng::Instantiate(*_popUp, canvas).GetComponent<ADChipsPopUp>()) popUp->Init(std::to_string(coins));
        eng::Tally::Count("rewards.daily.claim");
        eng::Tally::Count("rewards.daily.coins", coins);
    } else {
        // The hero is granted by this write alone; the pop-up further down only presents it.
        if (_bonusHero) eng::Prefs::SetInt(OwnershipKey(*_bonusHero), 1);
        SavedTime::Write(_lastTimeKey, Now() - 1);
        Colour(gift, TAKEN);
        if (_heroPopUp && _bonusHero)
            if (auto* popUp = eng::Instantiate(*_heroPopUp, canvas).GetComponent<HeroPopUp>()) popUp->Init(*_bonusHero);
        eng::Tally::Count("rewards.daily.claim");
        eng::Tally::Count("rewards.daily.hero");
    }
    _timeLastBonus = Now() - 1;
    // After the last gift the count equals GIFTS, which is why Load allows that value as its upper
    // bound.
    ++_currentDay;
    eng::Prefs::SetInt(_currentDayKey, _currentDay);
    // Comes after the new time and count are in place: UpdateTime reads the time back from the
    // store and uses _currentDay to choose the image to repaint.
    UpdateTime();
    if (AudioController::Instance) AudioController::Instance->PlayPressButton();
}

void DailyBonus::UpdateTime() {
    _timeLastBonus = SavedTime::ReadNotAfter(_lastTimeKey, Now());
    // Once the ladder is done nothing is ready again, and no countdown runs to a gift that will not come.
    if (Finished()) {
        Show(_bonusReadyText, false);
        Show(_toNextBonusText, false);
        Show(_timeToNextBonusText, false);
        return;
    }
    const bool ready = BonusReady();
    Show(_bonusReadyText, ready);
    Show(_toNextBonusText, !ready);
    Show(_timeToNextBonusText, !ready);
    if (!ready)
        if (eng::Label* label = _timeToNextBonusText.Get()) RewardsText::SetCountdown(*label, _toNextBonusTime().count());
    // The gift that will be paid next shows as ready the moment it is, also with the panel open.
    if (ready != _shownReady) {
        // After a claim _currentDay already names the next gift, so that one turns NOT_YET while
        // the gift just paid keeps its TAKEN colour.
        Colour(_currentDay, ready ? READY : NOT_YET);
        _shownReady = ready;
    }
}
