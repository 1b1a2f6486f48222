#pragma once
#include <string>
#include <string_view>

#include "platform/core/Event.h"
#include "rewards/EventWindow.h"

struct Toilet;

// The gift half of a seasonal event: gifts picked up in runs add to a saved count, and reaching
// giftsToUnlockToilet grants the event's toilet for good. Each edition keeps its own keys; what
// differs between the editions (flushing, the order of the grant and the event) is theirs.
class GiftCounter {
public:
    int giftsToUnlockToilet = 100;
    const Toilet* newToilet = nullptr;
    eng::Event<int, int> OnGiftsChanged;             // (gifts, needed)
    eng::Event<const std::string&> OnToiletUnlocked; // (toilet name); Easter only; nobody listens
    EventWindow _window;                             // the UTC dates the edition runs on

    // The saved count, read as a whole number from 0 to the target.
    int GetGifts() const;
    bool IsCollectedAllGifts() const { return GetGifts() >= giftsToUnlockToilet; }
    bool IsNewToiletUnlocked() const;
    // Whether today lies in the edition's window: its gifts lie on the road and its panel shows.
    bool IsEventRunning() const;

    virtual void AddGifts(int amount) = 0;
    virtual void UnlockNewToilet() = 0;

protected:
    GiftCounter(std::string_view giftsKey, std::string_view unlockedKey, const char* tallyName)
        : _giftsKey(giftsKey), _unlockedKey(unlockedKey), _giftTally(tallyName) {}
    ~GiftCounter() = default;

    // The count after `amount` more, clamped to 0..target; nothing when the toilet is already granted.
    int Added(int amount) const;
    // Stores the toilet as owned and the edition's granted flag; false when it was granted already.
    bool Grant();
    // Run at start: a damaged count is stored again as the nearest sound one, and a count at the
    // target without the toilet (a lowered target, a cut between two writes) grants it.
    void GrantIfDue();

    std::string_view _giftsKey;
    std::string_view _unlockedKey;
    const char* _giftTally; // "rewards.gift." + edition
};
