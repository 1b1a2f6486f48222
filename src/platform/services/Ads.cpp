/*
 * Holds the process-wide pointer to the rewarded-video SDK in use; replacing it does not delete
 * the previous one.
 */
#include "platform/services/Ads.h"

namespace eng {

std::atomic<RewardedAdsSdk*> RewardedAdsSdk::_current{nullptr};

RewardedAdsSdk::~RewardedAdsSdk() = default;

RewardedAdsSdk* RewardedAdsSdk::Current() {
    return _current.load(std::memory_order_acquire);
}

void RewardedAdsSdk::SetCurrent(RewardedAdsSdk* sdk) {
    _current.store(sdk, std::memory_order_release);
}

} // namespace eng
