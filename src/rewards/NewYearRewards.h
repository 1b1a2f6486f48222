#pragma once
#include <cstdint>

#include "rewards/GiftCounter.h"
#include "rewards/SeasonalDaily.h"

// The New Year edition, both halves in one long-lived component: gifts collected in runs unlock its
// toilet, and its five daily gifts repeat in a cycle for as long as the event runs.
class NewYearRewards : public SeasonalDailyHalf, public GiftCounter {
public:
    static inline NewYearRewards* Instance = nullptr;
    static constexpr const char* K_GIFTS = "NY_Gifts";
    static constexpr const char* K_TOILET_UNLOCKED = "NY_ToiletUnlocked";
    static constexpr const char* K_LAST_CLAIM_DATE = "NY_LastClaimDate";
    static constexpr const char* K_STREAK_DAY = "NY_StreakDay";

    std::int64_t _toNextBonusTime = 0; // the last countdown shown, in seconds

    NewYearRewards()
        : SeasonalDailyHalf(K_LAST_CLAIM_DATE, K_STREAK_DAY, DAYS, "rewards.event.claim.newyear"),
          GiftCounter(K_GIFTS, K_TOILET_UNLOCKED, "rewards.gift.newyear") {}

    void AddGifts(int amount) override;
    void UnlockNewToilet() override;

    // Only on a date after the stored one: a clock moved back and forth pays no extra claim.
    bool CanClaimDaily() override;
    void TryClaimDaily() override;
    void PanelStart() override;
    void UpdateTime() override;

    void Awake() override;
    void OnDestroy() override;
};
