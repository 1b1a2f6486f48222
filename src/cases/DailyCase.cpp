/*
 * Runs a free coin case on a saved timer. UpdateTime reads the last claim back from storage into
 * _timeLastBonus, and the labels and OpenCase both judge readiness from that value. OpenCase
 * refreshes it, saves the new claim, then pays and redraws.
 */
#include "cases/DailyCase.h"

#include "common/AudioController.h"
#include "cases/Case.h"
#include "cases/CaseText.h"
#include "common/SavedTime.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/services/Random.h"
#include "platform/services/Tally.h"
#include "platform/ui/Widgets.h"
#include "run/Money.h"
#include "common/ADChipsPopUp.h"

void DailyCase::Start() { UpdateTime(); }

void DailyCase::Update() {
    _sinceUpdate += eng::Time::UnscaledDeltaTime();
    if (_sinceUpdate < UPDATE_SECONDS) return;
    _sinceUpdate = 0;
    UpdateTime();
}

std::int64_t DailyCase::_remainingTime() const { return _nextBonusTime() - Case::Now(); }

void DailyCase::UpdateTime() {
    // A claim after now means the clock was set back: the interval starts again from now, so
    // the case is neither paid twice nor shown with a countdown longer than its interval.
    _timeLastBonus = SavedTime::ReadNotAfter(_lastTimeKey, Case::Now(), 0);
    const std::int64_t remaining = _remainingTime();
    const bool ready = remaining < 0;
    if (eng::Label* readyText = _bonusReadyText.Get()) readyText->GetGameObject().SetActive(ready);
    if (eng::Label* countdown = _timeToNextBonusText.Get()) {
        countdown->GetGameObject().SetActive(!ready);
        if (!ready) CaseText::AssignCountdown(countdown->text, _toNextBonusTime().count());
    }
}

void DailyCase::OpenCase() {
    // Refreshed first, so the test below does not rest on a claim time read up to half a second
    // ago.
    UpdateTime();
    if (_remainingTime() >= 0) return;
    // The minus 1 pairs with the strict "below 0" test: a claim at 1000 is saved as 999, the next
    // bonus time is 15399, and the case is ready from 15400, exactly 14400 seconds after the
    // claim.
    SavedTime::Write(_lastTimeKey, Case::Now() - 1);
    eng::Random* random = eng::Random::Current();
    // The upper bound is left out, so the draw is 10 to 25 and the amount 100 to 250 in tens; with
    // no random source it is 100.
    const int amount = 10 * (random ? random->Range(10, 26) : 10);
    if (_adChipsPopUp && _canvas.Get()) {
        eng::GameObject& popUp = eng::Instantiate(*_adChipsPopUp, &_canvas.Get()->GetTransform());
        if (ADChipsPopUp* chips = popUp.GetComponent<ADChipsPopUp>()) chips->Init(std::to_string(amount));
    }
    // Paid whether or not the pop-up could be made.
    if (Money::Instance) Money::Instance->AddMoney(amount, CoinSource::FreeCase);
    eng::Tally::Count("cases.daily");
    eng::Tally::Count("cases.coins", amount);
    UpdateTime();
    if (AudioController::Instance) AudioController::Instance->PlayPressButton();
}
