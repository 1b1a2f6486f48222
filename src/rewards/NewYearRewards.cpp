/*
 * Runs the New Year event in one component, from the gift count and its toilet to the daily claims
 * and their panel. Awake repairs the streak and the count before telling listeners either. Unlike
 * the Easter streak, the daily one wraps round after its last day, so the date alone decides
 * whether a claim is ready.
 */
#include "rewards/NewYearRewards.h"

#include "common/PersistentInstance.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Tally.h"

void NewYearRewards::Awake() {
    if (!ClaimPersistentInstance(*this)) return;
    RepairStreak();
    GrantIfDue();
    OnGiftsChanged.Invoke(GetGifts(), giftsToUnlockToilet);
    OnDailyDayChanged.Invoke(GetStreakDay());
}

void NewYearRewards::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void NewYearRewards::AddGifts(int amount) {
    if (amount <= 0 || IsNewToiletUnlocked()) return;
    const int before = GetGifts();
    const int gifts = Added(amount);
    eng::Prefs::SetInt(K_GIFTS, gifts);
    eng::Tally::Count(_giftTally, gifts - before);
    // Sent before the grant, so on the final gift listeners hear the full count while the toilet
    // still reads as locked.
    OnGiftsChanged.Invoke(gifts, giftsToUnlockToilet);
    if (gifts >= giftsToUnlockToilet) UnlockNewToilet();
}

void NewYearRewards::UnlockNewToilet() {
    // No event of its own: AddGifts has already told the listeners the count that grants it.
    if (!Grant()) return;
    // Leaves the count at the target even if the toilet is unlocked without going through
    // AddGifts.
    eng::Prefs::SetInt(K_GIFTS, giftsToUnlockToilet);
}

bool NewYearRewards::CanClaimDaily() { return DatePassed(); }

void NewYearRewards::TryClaimDaily() {
    if (!CanClaimDaily()) return;
    // Read before StoreClaim, whose new date would hide a missed day.
    const int day = DayToPay();
    GiveDailyReward(day);
    Colour(day, 0);
    // The fifth claim, index 4, stores 0, so the next day pays the first gift again.
    const int streak = day >= DAYS - 1 ? 0 : day + 1;
    StoreClaim(streak);
    OnDailyClaimed.Invoke(day);
    OnDailyDayChanged.Invoke(streak);
    SetGiftText(GetGifts(), giftsToUnlockToilet);
    UpdateTime();
}

void NewYearRewards::PanelStart() {
    const int streak = GetStreakDay();
    if (streak >= DAYS) {
        HideTimer();
        for (int i = 0; i < static_cast<int>(_dailyImages.size()); ++i) Colour(i, 0);
        return;
    }
    // After a missed day the image of the day that will be paid, day 1, is the one lit.
    const int s = DayToPay();
    const bool ready = CanClaimDaily();
    // Right after a full cycle s is 0 and nothing is ready, so a panel started that same day shows
    // all images in the waiting colour.
    for (int i = 0; i < static_cast<int>(_dailyImages.size()); ++i) Colour(i, i < s ? 0 : i == s ? (ready ? 1 : 2) : 2);
    SetGiftText(GetGifts(), giftsToUnlockToilet);
    StartTick();
}

void NewYearRewards::UpdateTime() {
    const bool ready = CanClaimDaily();
    ShowTimer(ready);
    // Updated only while waiting; once a claim is ready it keeps the last value.
    if (!ready) _toNextBonusTime = GetTimeToNextClaimUtc();
}
