#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Prefab.h"
#include "platform/core/Registry.h"
#include "rewards/RewardsMenu.h"

namespace eng {
class GameObject;
class Image;
class Label;
}

// What one menu's event panel gives the live daily half: its images, labels and the pop-ups'
// parent. The daily half outlives the menu that showed it, so each menu binds its own parts.
struct SeasonalPanelParts {
    std::vector<eng::Ref<eng::Image>> dailyImages;
    eng::Ref<eng::Label> timeToNextBonusText;
    eng::Ref<eng::Label> toNextBonusText;
    eng::Ref<eng::Label> bonusReadyText;
    eng::Ref<eng::Label> collectGiftsText;
    eng::Ref<eng::GameObject> canvas;
    RewardsMenu menu;
};

// The daily half of a seasonal event: one claim of coins per UTC calendar day on up to five days in
// a row, a streak that starts again after a missed day, and the panel's countdown to the next UTC
// midnight. Dates are stored as "yyyy-MM-dd". The editions differ in how the streak ends and what
// they flush; this holds what they share.
class SeasonalDailyHalf : public eng::Component {
public:
    static constexpr int DAYS = 5;
    static constexpr float TICK_SECONDS = 0.5f;

    RewardsMenu menu;
    std::vector<eng::Ref<eng::Image>> _dailyImages;
    std::array<glm::vec4, 3> _color{glm::vec4(0.35f, 0.75f, 0.4f, 1), glm::vec4(1, 0.8f, 0.2f, 1), glm::vec4(0.4f, 0.42f, 0.5f, 1)};
    std::vector<int> dailyGiftRewards{10, 15, 20, 25, 30};
    eng::Ref<eng::Label> _timeToNextBonusText;
    eng::Ref<eng::Label> _toNextBonusText;
    eng::Ref<eng::Label> _bonusReadyText;
    eng::Ref<eng::Label> _collectGiftsText;
    eng::Ref<eng::GameObject> _canvas;
    const eng::Prefab* _popUp = nullptr; // an ADChipsPopUp
    eng::Event<int> OnDailyClaimed;    // (day)
    eng::Event<int> OnDailyDayChanged; // (streak)

    virtual bool CanClaimDaily() = 0;
    virtual void TryClaimDaily() = 0;
    virtual int GetStreakDay() const;
    // The next UTC midnight minus now, never below 0.
    static std::int64_t GetTimeToNextClaimUtc();
    // The day a claim now would pay: the streak, or 0 after a missed day.
    int DayToPay() const;

    // The menu's panel of this edition: its parts, then the panel's start.
    void Bind(const SeasonalPanelParts& parts);
    virtual void PanelStart() = 0;
    virtual void UpdateTime() = 0;

protected:
    SeasonalDailyHalf(std::string_view lastClaimKey, std::string_view streakKey, int streakMax, const char* tallyName)
        : _lastClaimKey(lastClaimKey), _streakKey(streakKey), _streakMax(streakMax), _tallyName(tallyName) {}

    // The stored claim date's UTC midnight, when it reads as "yyyy-MM-dd". A date after today (a
    // clock set back) stays as it is: a claim comes only on a later date, so moving the clock back
    // and forth pays nothing more.
    std::optional<std::int64_t> StoredDate() const;
    static std::int64_t Today();
    // True when the stored date reads and lies before today, or when none reads.
    bool DatePassed() const;
    void GiveDailyReward(int day);
    void StoreClaim(int streak);
    void SetGiftText(int gifts, int needed);
    void Colour(int image, int colour);
    void ShowTimer(bool ready);
    void HideTimer();
    void StartTick();
    // A damaged save's streak is read as the nearest bound and stored so, said once at start.
    void RepairStreak() const;

    std::string_view _lastClaimKey;
    std::string_view _streakKey;
    int _streakMax;
    const char* _tallyName;

private:
    eng::Routine Tick();
    bool _ticking = false;
    mutable bool _badDateLogged = false;
    mutable bool _futureDateLogged = false;
};
