#pragma once
#include "platform/core/Component.h"
#include "rewards/GiftCounter.h"
#include "rewards/SeasonalDaily.h"

// The Easter edition's gift half, kept for the whole application so it counts in runs too.
class EasterRewardsSingleton : public eng::Component, public GiftCounter {
public:
    static inline EasterRewardsSingleton* Instance = nullptr;
    static constexpr const char* K_GIFTS = "Easter_Gifts1";
    static constexpr const char* K_TOILET_UNLOCKED = "Easter_ToiletUnlocked";

    EasterRewardsSingleton() : GiftCounter(K_GIFTS, K_TOILET_UNLOCKED, "rewards.gift.easter") {}

    // Stored and flushed at once; the toilet is granted at the target.
    void AddGifts(int amount) override;
    void UnlockNewToilet() override;

    void Awake() override;
    void OnDestroy() override;
};

// The Easter edition's daily half: five claims on days in a row (10, 15, 20, 25, 30 coins), a
// missed day starting the streak again, and after the fifth the daily half is over for good.
class EasterRewards : public SeasonalDailyHalf {
public:
    static inline EasterRewards* Instance = nullptr;
    static constexpr const char* K_LAST_CLAIM_DATE = "Easter_LastClaimDate";
    static constexpr const char* K_STREAK_DAY = "Easter_StreakDay";

    EasterRewards() : SeasonalDailyHalf(K_LAST_CLAIM_DATE, K_STREAK_DAY, DAYS, "rewards.event.claim.easter") {}

    int giftsToUnlockToilet() const;
    int GetGifts() const;
    bool IsCollectedAllGifts() const;
    bool IsNewToiletUnlocked() const;

    bool CanClaimDaily() override;
    // The coins and the claim land in one commit of the store, flushed at once.
    void TryClaimDaily() override;
    void RefreshDailyImages();
    void PanelStart() override;
    void UpdateTime() override;

    void Awake() override;
    void OnDestroy() override;
};
