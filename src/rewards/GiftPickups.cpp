/*
 * Puts the event's gifts on the road and their count on the run's HUD, both working through a
 * GiftCounter that the subclass names. A pickup passes its contact to the counter, whose
 * OnGiftsChanged event makes the display read the count again. Counters are looked up when needed,
 * since the instance may be missing. SeasonalGifts separately decides by date which edition's
 * objects are active.
 */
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

// Goes by the count and not the granted flag; a missing counter hides the object just as a full
// count does.
bool Live(const GiftCounter* counter) { return counter && !counter->IsCollectedAllGifts(); }

bool Running(const GiftCounter* counter) { return counter && counter->IsEventRunning(); }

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
    // The turn repeats without end, so it is linked to the object, and linear easing keeps the
    // speed even where one turn meets the next.
    eng::Tweens::LocalRotate(GetTransform(), {0, 360, 0}, TURN_SECONDS, eng::RotateMode::FastBeyond360)
        .SetEase(eng::Ease::Linear)
        .SetLoops(-1, eng::LoopType::Restart)
        .SetLink(GetGameObject());
}

void GiftPickup::OnTriggerEnter(eng::Collider& other) {
    if (!other.GetGameObject().CompareTag("Player")) return;
    // A gift at the target is ignored by the count; the contact can come before Start has hidden it.
    GiftCounter* counter = Counter();
    if (!counter) return;
    counter->AddGifts(1);
    if (AudioController::Instance) AudioController::Instance->PlayPickupCoin();
    // Hidden straight after the contact, so one gift is not counted again by a later one.
    GetGameObject().SetActive(false);
}

void SeasonalGifts::Apply() {
    // Easter wins should the two windows ever meet, as in the menu's event panel.
    const bool easterRuns = Running(EasterRewardsSingleton::Instance);
    if (eng::GameObject* o = easter.Get()) o->SetActive(easterRuns);
    if (eng::GameObject* o = newYear.Get()) o->SetActive(!easterRuns && Running(NewYearRewards::Instance));
}

void GiftsDisplay::Start() {
    GiftCounter* counter = Counter();
    if (!Live(counter)) {
        GetGameObject().SetActive(false);
        return;
    }
    counter->OnGiftsChanged.Add(this, &GiftsDisplay::UpdateText);
    // Remembered so that OnDestroy removes only a subscription that was really made.
    _subscribed = counter;
    // Fills the label at once; otherwise it would keep its old text until the next gift.
    UpdateText(0, 0);
}

void GiftsDisplay::OnDestroy() {
    // The counter may have gone first, clearing its Instance. The remembered pointer is therefore
    // only compared, and used just when it is still the current one.
    if (_subscribed && _subscribed == Counter()) _subscribed->OnGiftsChanged.Remove(this, &GiftsDisplay::UpdateText);
    _subscribed = nullptr;
}

// The event's arguments are not needed: the stored count is read again.
void GiftsDisplay::UpdateText(int, int) {
    const GiftCounter* counter = Counter();
    eng::Label* label = _text.Get();
    if (!counter || !label) return;
    // Two ints of up to 11 characters, the slash and the terminator need 24 bytes at most.
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d", counter->GetGifts(), counter->giftsToUnlockToilet);
    TextFormat::AssignIfChanged(label->text, text);
}
