/*
 * Keeps one boss's health, mirrors it on the fight's slider and ends the fight early by cutting
 * the shared countdown. TakeDamage lowers Health; once it is 0 or less, Update calls Hit on each
 * frame in which time advances, and Hit also schedules DelayForHpBar. The countdown and the bar
 * are reached through the manager found in Start, and each step tolerates their absence.
 */
#include "bosses/BossBehavior.h"

#include "bosses/BossFightManager.h"
#include "bosses/BossTypeManager.h"
#include "common/Countdown.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/ui/Widgets.h"

eng::Slider* BossBehavior::HealthSlider() const {
    const BossFightManager* fight = manager.Get();
    const eng::GameObject* healthBar = fight ? fight->healthBar.Get() : nullptr;
    return healthBar ? healthBar->GetComponent<eng::Slider>() : nullptr;
}

void BossBehavior::Start() {
    Health = START_HEALTH;
    if (eng::GameObject* object = eng::Find("BossFightManager")) manager = object->GetComponent<BossFightManager>();
    // Until the countdown starts 5 s later, the end checks must not read the 0 the last fight left.
    if (BossFightManager* fight = manager.Get())
        if (Countdown* countdown = fight->timer.Get()) countdown->remainingTime = FIGHT_SECONDS_AT_CREATION;
    if (eng::Animator* model = animator3.Get()) model->SetTrigger("Start");
    bar = HealthSlider();
    if (eng::Slider* slider = bar.Get()) {
        slider->maxValue = static_cast<float>(Health);
        slider->SetValueWithoutNotify(static_cast<float>(Health));
    }
    bossTypeManager = GetGameObject().GetComponent<BossTypeManager>();
}

void BossBehavior::Update() {
    BossFightManager* fight = manager.Get();
    Countdown* countdown = fight ? fight->timer.Get() : nullptr;
    const BossTypeManager* kind = bossTypeManager.Get();
    // While the countdown is active, the bar is looked up afresh and shown for a spawner only.
    if (countdown && countdown->IsActiveAndEnabled()) {
        bar = HealthSlider();
        if (eng::GameObject* healthBar = fight->healthBar.Get())
            healthBar->SetActive(kind && kind->bossType == BossType::Spawner);
    }
    // A frozen game (the revive offer, the pause) runs no timed call and no countdown: hitting
    // every frame then would only pile up delayed calls.
    if (Health <= 0 && eng::Time::DeltaTime() > 0) Hit();
    // Taken from the kind each frame, so the End trigger below reaches the model that the kind
    // currently names.
    if (kind) animator3 = kind->BossAnimator;
    // The trigger is set again on each frame from 1.6 s down, not just once.
    if (countdown && countdown->remainingTime <= END_ANIMATION_AT)
        if (eng::Animator* model = animator3.Get()) model->SetTrigger("End");
}

// Runs on successive frames while the boss has no health: with 30 s left, the first cut leaves
// about 1 s and the second takes the countdown below zero. Each call also queues its own
// DelayForHpBar one second later.
void BossBehavior::Hit() {
    Invoke(&BossBehavior::DelayForHpBar, 1);
    if (BossFightManager* fight = manager.Get())
        if (Countdown* countdown = fight->timer.Get()) countdown->remainingTime -= COUNTDOWN_CUT;
}

void BossBehavior::DelayForHpBar() {
    BossFightManager* fight = manager.Get();
    // Several delayed calls arrive for one defeat; this flag lets only the first trigger the
    // reward animation.
    if (!Called) {
        Called = true;
        if (eng::Animator* reward = fight ? fight->anim2.Get() : nullptr) reward->SetTrigger("Start");
    }
    eng::GameObject* healthBar = fight ? fight->healthBar.Get() : nullptr;
    if (healthBar) healthBar->SetActive(false);
    if (eng::Slider* slider = bar.Get()) slider->SetValueWithoutNotify(static_cast<float>(Health));
}

void BossBehavior::TakeDamage() {
    // Health is not clamped and may fall below 0, which is why Update tests for 0 or less.
    --Health;
    if (eng::Slider* slider = bar.Get()) slider->SetValueWithoutNotify(static_cast<float>(Health));
}

void BossBehavior::RecoilAnim() {
    if (eng::Animator* recoil = animator.Get()) recoil->SetTrigger("Shoot");
}

void BossBehavior::ResetFightCountdown() {
    if (BossFightManager* fight = manager.Get())
        if (Countdown* countdown = fight->timer.Get()) countdown->remainingTime = FIGHT_SECONDS_AT_CREATION;
}
