/*
 * Walks through a reward one call at a time. LoadDataCaseOpen copies the reward and sets the step
 * back to 0, and each NextReward shows the current step and moves on, until the third call closes
 * the window.
 */
#include "cases/OpenCaseHandler.h"

#include "common/AudioController.h"
#include "cases/CaseCard.h"
#include "cases/CaseHandlerUI.h"
#include "cases/CaseWindow.h"
#include "platform/core/GameObject.h"

void OpenCaseHandler::Awake() {
    if (!Instance) Instance = this;
}

void OpenCaseHandler::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void OpenCaseHandler::LoadDataCaseOpen(const RewardCalculated& reward) {
    _reward = reward;
    _currentReward = 0;
}

void OpenCaseHandler::NextReward() {
    CaseCard* card = _caseCard.Get();
    if (card) card->GetGameObject().SetActive(true);
    if (_currentReward == 0) {
        if (CaseWindow::Instance) CaseWindow::Instance->Show();
        // With no hero in the reward, the second call still counts as a step and the coin card
        // stays up.
        if (card) card->Init(_reward.Chips);
    } else if (_currentReward == 1 && card && _reward.Hero) {
        card->Init(*_reward.Hero, _reward.CountHero);
    }
    if (AudioController::Instance) AudioController::Instance->PlayPressButton();
    const int step = _currentReward++;
    // The step is not reset here; LoadDataCaseOpen must run before the next reward.
    if (step >= 2) {
        if (card) card->GetGameObject().SetActive(false);
        if (CaseHandlerUI::Instance) CaseHandlerUI::Instance->CloseCaseWindow();
    }
}
