/*
 * Shows, spins and pulls in a coin. Start and the JetpackActive event decide whether it is
 * visible, OnEnable starts the endless spin, and GoToPlayer starts a flight that moves the coin a
 * step each frame until it reaches its target.
 */
#include "run/Coin.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/tweens/Tween.h"
#include "run/Seams.h"

void Coin::Start() {
    GetGameObject().SetActive(true);
    const bool jetpackOn = BoostSeam::Current && BoostSeam::Current->jetpack;
    // Hides a coin of the wrong kind: a road coin during a flight, or an air coin outside one.
    if (IsJetpack != jetpackOn) GetGameObject().SetActive(false);
    if (BoostSeam::Current && !_subscribed) {
        BoostSeam::Current->JetpackActive.Add(this, &Coin::OnJetpack);
        _subscribed = true;
    }
}

void Coin::OnDestroy() {
    if (_subscribed && BoostSeam::Current) BoostSeam::Current->JetpackActive.Remove(this, &Coin::OnJetpack);
    _subscribed = false;
}

void Coin::OnJetpack(bool active) { GetGameObject().SetActive(!active || IsJetpack); }

void Coin::OnEnable() { StartRoutine(Spin()); }

eng::Routine Coin::Spin() {
    co_await eng::WaitForSeconds{_timeDelayToSpin};
    for (;;) {
        eng::Tweens::LocalRotate(GetTransform(), {0, 180, 0}, 1, eng::RotateMode::FastBeyond360).SetEase(eng::Ease::Linear);
        co_await eng::WaitForSeconds{1};
        eng::Tweens::LocalRotate(GetTransform(), {0, 360, 0}, 1, eng::RotateMode::FastBeyond360).SetEase(eng::Ease::Linear);
        co_await eng::WaitForSeconds{1};
    }
}

void Coin::GoToPlayer(eng::GameObject* pullTarget) {
    target = pullTarget;
    // With a null target no flight starts, and one already under way ends at its next pass.
    if (!pullTarget) return;
    isMoving = true;
    StartRoutine(Flight());
}

eng::Routine Coin::Flight() {
    while (isMoving) {
        eng::GameObject* t = target.Get();
        if (!t) break;
        // Read anew each frame, so the coin follows a moving target.
        const glm::vec3 to = t->GetTransform().Position();
        glm::vec3 pos = GetTransform().Position();
        const glm::vec3 delta = to - pos;
        // At speed 50 a frame of 0.02 seconds allows a step of 1, so a coin 0.6 away moves only
        // 0.6.
        const float distance = glm::length(delta);
        // The step stops at the target: a full step past it would leave the coin circling it.
        if (distance > 0.00001f) pos += delta / distance * std::min(speed * eng::Time::DeltaTime(), distance);
        GetTransform().SetPosition(pos);
        if (glm::distance(pos, to) < 0.1f) {
            GetTransform().SetPosition(to);
            isMoving = false;
            break;
        }
        co_await eng::NextFrame{};
    }
}
