/*
 * Runs the Easter event as two long-lived components, one counting gifts towards the toilet and
 * one paying the daily streak and driving its panel. The daily half holds no gift state: it asks
 * the other through its Instance and answers zero or false while that is unset. Both Awake methods
 * put saved values right before telling listeners. A claim runs from the date check through coins,
 * stored streak and flush to the panel and the events.
 */
#include "rewards/EasterRewards.h"

#include "common/PersistentInstance.h"
#include "heroes/Toilet.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Tally.h"

void EasterRewardsSingleton::Awake() {
    if (!ClaimPersistentInstance(*this)) return;
    GrantIfDue();
    OnGiftsChanged.Invoke(GetGifts(), giftsToUnlockToilet);
}

// The comparison keeps a copy that never became Instance from clearing the pointer to the one in
// use.
void EasterRewardsSingleton::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void EasterRewardsSingleton::AddGifts(int amount) {
    if (amount <= 0 || IsNewToiletUnlocked()) return;
    const int before = GetGifts();
    const int gifts = Added(amount);
    // Saved with the frame's other changes, as the coins are: a flush would wait on the disk
    // for every gift picked up in a run.
    eng::Prefs::SetInt(K_GIFTS, gifts);
    // Tallies what the clamped count really gained: 5 gifts added at 99 of 100 count as 1.
    eng::Tally::Count(_giftTally, gifts - before);
    // The grant comes before the event, so listeners to OnGiftsChanged already find the toilet
    // unlocked.
    if (gifts >= giftsToUnlockToilet) UnlockNewToilet();
    OnGiftsChanged.Invoke(GetGifts(), giftsToUnlockToilet);
}

void EasterRewardsSingleton::UnlockNewToilet() {
    // Grant succeeds once only, so the flush and the event cannot repeat.
    if (!Grant()) return;
    eng::Prefs::Flush();
    static const std::string none;
    OnToiletUnlocked.Invoke(newToilet ? newToilet->Name : none);
}

void EasterRewards::Awake() {
    if (!ClaimPersistentInstance(*this)) return;
    RepairStreak();
    OnDailyDayChanged.Invoke(GetStreakDay());
}

void EasterRewards::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

int EasterRewards::giftsToUnlockToilet() const { return EasterRewardsSingleton::Instance ? EasterRewardsSingleton::Instance->giftsToUnlockToilet : 0; }
int EasterRewards::GetGifts() const { return EasterRewardsSingleton::Instance ? EasterRewardsSingleton::Instance->GetGifts() : 0; }
bool EasterRewards::IsCollectedAllGifts() const { return EasterRewardsSingleton::Instance && EasterRewardsSingleton::Instance->IsCollectedAllGifts(); }
bool EasterRewards::IsNewToiletUnlocked() const { return EasterRewardsSingleton::Instance && EasterRewardsSingleton::Instance->IsNewToiletUnlocked(); }

bool EasterRewards::CanClaimDaily() { return GetStreakDay() < DAYS && DatePassed(); }

void EasterRewards::TryClaimDaily() {
    if (!CanClaimDaily()) return;
    // Must be read before StoreClaim, which writes today's date and so wipes out the sign of a
    // missed day.
    const int day = DayToPay();
    // The streak stops at DAYS, which CanClaimDaily refuses from then on. Day index 2 stores 3;
    // the fifth claim, index 4, stores 5.
    const int streak = day >= DAYS - 1 ? DAYS : day + 1;
    GiveDailyReward(day);
    StoreClaim(streak);
    eng::Prefs::Flush();
    RefreshDailyImages();
    SetGiftText(GetGifts(), giftsToUnlockToilet());
    OnDailyClaimed.Invoke(day);
    OnDailyDayChanged.Invoke(streak);
    UpdateTime();
}

void EasterRewards::RefreshDailyImages() {
    if (_dailyImages.empty()) return;
    // A finished streak is tested first, because DayToPay falls back to 0 two days after the last
    // claim and would show the ladder as unpaid.
    const int streak = GetStreakDay();
    // After a missed day the image of the day that will be paid, day 1, is the one lit.
    const int s = streak >= DAYS ? DAYS : DayToPay();
    const bool ready = CanClaimDaily();
    // Colour 0 marks paid days, 1 the day ready now, 2 those still waiting. With s = 2 and a claim
    // ready, the images get 0, 0, 1, 2, 2.
    for (int i = 0; i < static_cast<int>(_dailyImages.size()); ++i)
        Colour(i, s >= DAYS || i < s ? 0 : i == s ? (ready ? 1 : 2) : 2);
}

void EasterRewards::PanelStart() {
    RefreshDailyImages();
    if (GetStreakDay() >= DAYS) {
        HideTimer();
        return;
    }
    if (CanClaimDaily() && menu.OpenEaster) menu.OpenEaster();
    SetGiftText(GetGifts(), giftsToUnlockToilet());
    StartTick();
}

void EasterRewards::UpdateTime() {
    // The tick goes on after the last claim, so this branch keeps the timer hidden on later calls.
    if (GetStreakDay() >= DAYS) {
        HideTimer();
        return;
    }
    ShowTimer(CanClaimDaily());
}
