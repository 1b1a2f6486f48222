/*
 * Picks the seasonal edition that runs now and connects it to the menu. Running() makes the
 * choice, LiveHalf() maps it to the matching daily half, and Start() shows one group and binds
 * that half to this menu's parts. Claim() asks again at each press, so it follows the event's
 * state at that moment, not the one at menu start.
 */
#include "rewards/SeasonalEventView.h"

#include "common/AudioController.h"
#include "platform/core/GameObject.h"
#include "rewards/EasterRewards.h"
#include "rewards/NewYearRewards.h"

SeasonalEventView::Edition SeasonalEventView::Running() {
    if (EasterRewardsSingleton::Instance && EasterRewardsSingleton::Instance->IsEventRunning()) return Edition::Easter;
    if (NewYearRewards::Instance && NewYearRewards::Instance->IsEventRunning()) return Edition::NewYear;
    return Edition::None;
}

SeasonalDailyHalf* SeasonalEventView::LiveHalf() {
    switch (Running()) {
    case Edition::Easter: return EasterRewards::Instance;
    case Edition::NewYear: return NewYearRewards::Instance;
    case Edition::None: break;
    }
    return nullptr;
}

void SeasonalEventView::Claim() {
    SeasonalDailyHalf* half = LiveHalf();
    if (!half) return;
    // A button that pays sounds as every menu button does; a refused claim stays silent.
    const bool claims = half->CanClaimDaily();
    // CanClaimDaily() is asked before this call, because a paid claim uses up the day and would
    // change the answer.
    half->TryClaimDaily();
    if (claims && AudioController::Instance) AudioController::Instance->PlayPressButton();
}

void SeasonalEventView::Start() {
    const Edition edition = Running();
    if (eng::GameObject* o = easterGroup.Get()) o->SetActive(edition == Edition::Easter);
    if (eng::GameObject* o = newYearGroup.Get()) o->SetActive(edition == Edition::NewYear);
    if (eng::GameObject* o = noEventGroup.Get()) o->SetActive(edition == Edition::None);
    if (SeasonalDailyHalf* half = LiveHalf()) half->Bind(edition == Edition::Easter ? easter : newYear);
}
