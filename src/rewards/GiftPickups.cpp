#include "rewards/GiftPickups.h"

#include <cstdio>

#include "common/AudioController.h"
#include "common/TextFormat.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/tweens/Tween.h"
#include "platform/ui/Widgets.h"
#include "rewards/EasterRewards.h"
#include "rewards/NewYearRewards.h"

namespace {

bool Live(const GiftCounter* counter) { return counter && counter->IsEventRunning() && !counter->IsCollectedAllGifts(); }

} // namespace

GiftCounter* EasterGift::Counter() const { return EasterRewardsSingleton::Instance; }
GiftCounter* NewYearGift::Counter() const { return NewYearRewards::Instance; }
GiftCounter* EasterGiftsDisplay::Counter() const { return EasterRewardsSingleton::Instance; }
GiftCounter* NewYearGiftsDisplay::Counter() const { return NewYearRewards::Instance; }

void GiftPickup::Start() {
    if (!Live(Counter())) {
        GetGameObject().SetActive(false);
        return;
    }
    eng::Tweens::LocalRotate(GetTransform(), {0, 360, 0}, TURN_SECONDS, eng::RotateMode::FastBeyond360)
        .SetEase(eng::Ease::Linear)
        .SetLoops(-1, eng::LoopType::Restart)
        .SetLink(GetGameObject());
}

void GiftPickup::OnTriggerEnter(eng::Collider& other) {
    if (!other.GetGameObject().CompareTag("Player")) return;
    // A contact can come before the first frame's Start has hidden the other edition's look.
    GiftCounter* counter = Counter();
    if (!Live(counter)) return;
    counter->AddGifts(1);
    if (AudioController::Instance) AudioController::Instance->PlayPickupCoin();
    GetGameObject().SetActive(false);
}

void GiftsDisplay::Start() {
    GiftCounter* counter = Counter();
    if (!Live(counter)) {
        GetGameObject().SetActive(false);
        return;
    }
    counter->OnGiftsChanged.Add(this, &GiftsDisplay::UpdateText);
    _subscribed = counter;
    UpdateText(0, 0);
}

void GiftsDisplay::OnDestroy() {
    if (_subscribed && _subscribed == Counter()) _subscribed->OnGiftsChanged.Remove(this, &GiftsDisplay::UpdateText);
    _subscribed = nullptr;
}

// The event's arguments are not needed: the stored count is read again.
void GiftsDisplay::UpdateText(int, int) {
    const GiftCounter* counter = Counter();
    eng::Label* label = _text.Get();
    if (!counter || !label) return;
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d", counter->GetGifts(), counter->giftsToUnlockToilet);
    TextFormat::AssignIfChanged(label->text, text);
}
