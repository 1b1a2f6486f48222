/*
 * Holds the rules for the saved gift count and the granted flag that the editions share, reading
 * both from storage on each call instead of keeping a copy. Added only computes a count, which the
 * edition then stores, while Grant writes the flag and the ownership itself.
 */
#include "rewards/GiftCounter.h"

#include <algorithm>
#include <climits>

#include "heroes/SavedValues.h"
#include "heroes/Toilet.h"
#include "heroes/ToiletSkins.h"
#include "platform/services/Clock.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Log.h"
#include "platform/services/Tally.h"

int GiftCounter::GetGifts() const {
    // The upper bound is at least 1 because std::clamp needs its bounds in order, even with a
    // target below zero.
    return std::clamp(SavedValues::ReadInt(_giftsKey, 0, INT_MIN, INT_MAX), 0, std::max(1, giftsToUnlockToilet));
}

bool GiftCounter::IsNewToiletUnlocked() const { return SavedValues::ReadInt(_unlockedKey, 0, INT_MIN, INT_MAX) == 1; }

bool GiftCounter::IsEventRunning() const {
    const eng::Clock* clock = eng::Clock::Current();
    // Without a clock no event counts as running.
    return clock && _window.Contains(clock->UnixSeconds());
}

int GiftCounter::Added(int amount) const {
    // Summed in 64 bits, so 90 gifts plus INT_MAX clamps to a target of 100 instead of
    // overflowing.
    const long long sum = static_cast<long long>(GetGifts()) + amount;
    return static_cast<int>(std::clamp<long long>(sum, 0, std::max(1, giftsToUnlockToilet)));
}

bool GiftCounter::Grant() {
    if (IsNewToiletUnlocked()) return false;
    eng::Prefs::SetInt(_unlockedKey, 1);
    if (newToilet) eng::Prefs::SetInt(OwnershipKey(*newToilet), 1);
    eng::Tally::Count("rewards.event.toilet");
    return true;
}

void GiftCounter::GrantIfDue() {
    // A damaged or out-of-range count is set right once here rather than said at every read.
    SavedValues::RepairInt(_giftsKey, 0, 0, std::max(1, giftsToUnlockToilet));
    // Only 1 is a grant: anything else leaves the toilet to be won, which grants it for good.
    const bool flagged = eng::Prefs::HasKey(_unlockedKey) && !IsNewToiletUnlocked();
    if (flagged && SavedValues::ReadInt(_unlockedKey, 0, INT_MIN, INT_MAX) != 0)
        eng::Debug::LogWarning("Saved \"" + std::string(_unlockedKey) + "\" is neither 0 nor 1; the toilet reads as not won yet");
    // Runs after the repair, so a saved count above the target has already become the target and
    // is granted here.
    if (!IsCollectedAllGifts() || IsNewToiletUnlocked()) return;
    eng::Debug::LogWarning("Saved \"" + std::string(_giftsKey) + "\" is at the target but the toilet was never granted; granting it now");
    // Goes through the edition's override, so its own flush, event or count update happens as
    // well.
    UnlockNewToilet();
}
