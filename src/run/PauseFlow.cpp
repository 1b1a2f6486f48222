/*
 * Leads out of a paused run, either through a countdown that ends in GameManager::Continue or
 * through a confirmed exit to Menu. _left holds the counting state: 0 or more means a count is
 * running, and each way out of the count puts it back to -1.
 */
#include "run/PauseFlow.h"

#include <cmath>

#include "common/AudioController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/services/Tally.h"
#include "platform/ui/Widgets.h"
#include "run/GameManager.h"

namespace {

void SetActive(const eng::Ref<eng::GameObject>& object, bool active) {
    if (eng::GameObject* o = object.Get(); o && o->ActiveSelf() != active) o->SetActive(active);
}

void PressSound() {
    if (AudioController::Instance) AudioController::Instance->PlayPressButton();
}

} // namespace

bool PauseFlow::Counting() const { return _left >= 0; }

void PauseFlow::StartResume() {
    GameManager* manager = GameManager::Instance;
    if (!manager || !manager->IsPaused() || Counting()) return;
    SetActive(_leaveQuestion, false);
    SetActive(manager->_pauseWin, false);
    _left = static_cast<float>(COUNT_FROM) * STEP_SECONDS;
    // No count shows 0, because the rest is rounded up while above zero. ShowNumber therefore
    // writes the first digit even when the last count stopped at 3.
    _shown = 0;
    ShowNumber();
    SetActive(_countdown, true);
    PressSound();
    eng::Tally::Count("run.resume.countdown");
}

void PauseFlow::BackToPause() {
    if (!Counting()) return;
    _left = -1;
    SetActive(_countdown, false);
    if (GameManager* manager = GameManager::Instance) SetActive(manager->_pauseWin, true);
}

void PauseFlow::ShowNumber() {
    // Rounding up keeps a digit for its whole step: 2.4 seconds left shows 3, exactly 2.0 shows 2.
    const int number = static_cast<int>(std::ceil(_left / STEP_SECONDS));
    if (number == _shown) return;
    _shown = number;
    // Builds a single character, so COUNT_FROM may not exceed 9.
    if (eng::Label* label = _countdownText.Get()) label->text.assign(1, static_cast<char>('0' + number));
}

void PauseFlow::Update() {
    if (!Counting()) return;
    GameManager* manager = GameManager::Instance;
    // The pause button or a lost focus paused again, or something else resumed: the count is over.
    if (!manager || manager->IsPaused() || eng::Time::TimeScale() > 0) {
        _left = -1;
        SetActive(_countdown, false);
        return;
    }
    // Scaled delta time would be zero here, since the check above lets the count run only while
    // the time scale is not positive.
    _left -= eng::Time::UnscaledDeltaTime();
    if (_left > 0) {
        ShowNumber();
        return;
    }
    _left = -1;
    SetActive(_countdown, false);
    manager->Continue();
}

void PauseFlow::AskLeave() {
    GameManager* manager = GameManager::Instance;
    if (!manager || !manager->IsPaused()) return;
    SetActive(_leaveQuestion, true);
    PressSound();
}

void PauseFlow::Stay() {
    SetActive(_leaveQuestion, false);
    PressSound();
}

void PauseFlow::Leave() {
    SetActive(_leaveQuestion, false);
    if (GameManager* manager = GameManager::Instance) manager->Menu();
}
