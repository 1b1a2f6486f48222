/*
 * Flies a boss projectile in one of two modes chosen by Moving: straight ahead, or homing on the
 * boss after a tap. Copies are reused, so OnEnable resets the flight state before each run. OnTap
 * switches a tappable head to homing and schedules HitBoss by timer, while OnDisable cancels that
 * timer. A flight that hits the boss or bursts on the hero ends in Despawn.
 */
#include "bosses/SummonBullet.h"

#include <algorithm>

#include "bosses/BossBehavior.h"
#include "bosses/BossFightProcess.h"
#include "bosses/SpawnerBoss.h"
#include "common/AudioController.h"
#include "common/CameraShake.h"
#include "common/ObjectPool.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/services/Tally.h"
#include "platform/tweens/Tween.h"
#include "run/Movement.h"
#include "run/Player.h"

namespace {

constexpr float EFFECT_SECONDS = 1;
const glm::vec3 HIT_EFFECT_OFFSET{-5, 2, 0};

ObjectPool* PoolFor(const eng::GameObject& object) { return ObjectPool::PoolOf(object); }

// The shot at a tapped head leaves the hero's blaster, held at the hero's right hand.
glm::vec3 FirePoint(glm::vec3 fallback) {
    // The offset is in the hero's local space, so the muzzle point follows its position and
    // rotation. Without a hero the shot starts at the head itself.
    const eng::GameObject* hero = Movement::Instance ? Movement::Instance->Target() : nullptr;
    return hero ? hero->GetTransform().TransformPoint({0.3f, 1.1f, 0.5f}) : fallback;
}

} // namespace

void SummonBullet::OnEnable() {
    Moving = true;
    target = {};
    boss = {};
    currentSpeed = 0;
    accelerationProgress = 0;
    // Other projectiles stop here: they draw nothing, are not counted as heads and keep their
    // configured Clickable.
    if (!ZubboHead) return;
    eng::Random* random = eng::Random::Current();
    const int draw = random ? random->Range(0, 3) : 0;
    // This call also counts the head in, so it must run just once per appearance. Without a
    // SpawnerBoss every head is tappable.
    Clickable = SpawnerBoss::Instance ? SpawnerBoss::Instance->NextHeadClickable(draw) : true;
    if (eng::GameObject* marker = clickMe.Get()) marker->SetActive(Clickable);
}

// A head that leaves before its hit lands does no damage.
void SummonBullet::OnDisable() { CancelInvoke(&SummonBullet::HitBoss); }

void SummonBullet::Update() {
    eng::Transform& t = GetTransform();
    const float dt = eng::Time::DeltaTime();
    if (Moving) {
        t.Translate(-t.Right() * (speed * dt * 4));
        return;
    }
    // A tapped head with no boss to fly to hangs still until HitBoss removes it.
    const eng::GameObject* goal = target.Get();
    if (!goal) return;
    const glm::vec3 here = t.Position();
    const glm::vec3 to = goal->GetTransform().Position() - here;
    const float distance = glm::length(to);
    // On top of the goal the length is about zero, and dividing by it would give an invalid
    // direction.
    const glm::vec3 direction = distance < 0.00001f ? glm::vec3(0) : to / distance;
    // An accelerationTime of zero or less means full speed at once instead of a division by zero.
    accelerationProgress = std::clamp(accelerationProgress + (accelerationTime > 0 ? dt / accelerationTime : 1), 0.0f, 1.0f);
    const float p = accelerationProgress;
    // Smoothstep easing: with maxSpeed 30, progress 0.25 gives about 4.7, 0.5 gives 15 and 1 gives
    // 30.
    currentSpeed = maxSpeed * (3 * p * p - 2 * p * p * p);
    // When the next step would pass the goal, the head lands exactly on it, so it cannot overshoot
    // and swing back and forth.
    if (distance < currentSpeed * dt) t.SetPosition(goal->GetTransform().Position());
    else t.Translate(direction * (currentSpeed * dt));
}

bool SummonBullet::OnTap() {
    if (!Clickable) return false;
    // Cleared before anything else, so a second tap is refused and one appearance schedules one
    // hit.
    Clickable = false;
    const glm::vec3 here = GetTransform().Position();
    if (Projectile) {
        const glm::vec3 from = FirePoint(here);
        eng::GameObject& shot = SpawnFrom(PoolFor(GetGameObject()), *Projectile, from, glm::quat(1, 0, 0, 0), SHOT_SECONDS);
        // The tween lasts as long as the shot's lifetime. It ends one unit above where the head
        // was when tapped, not where it flies afterwards.
        eng::Tweens::Move(shot.GetTransform(), here + glm::vec3(0, 1, 0), SHOT_SECONDS);
    }
    Moving = false;
    eng::Debug::Log("Clickable head activated!");
    if (eng::GameObject* spawned = eng::Find(BossFightProcess::BOSS_NAME)) {
        target = spawned;
        boss = spawned->GetComponent<BossBehavior>();
    }
    if (eng::GameObject* marker = clickMe.Get()) marker->SetActive(false);
    eng::Tally::Count("bosses.heads.tapped");
    Invoke(&SummonBullet::HitBoss, HIT_BOSS_AFTER);
    return true;
}

void SummonBullet::HitBoss() {
    const glm::vec3 here = GetTransform().Position();
    if (ParticlesZubboHead)
        SpawnFrom(PoolFor(GetGameObject()), *ParticlesZubboHead, here + HIT_EFFECT_OFFSET, glm::quat(1, 0, 0, 0), EFFECT_SECONDS);
    if (CameraShake::Instance) CameraShake::Instance->StartShake();
    // The hit comes by time, not by contact. If the boss is gone by then, the effects still play
    // and the head still leaves.
    if (BossBehavior* hurt = boss.Get()) hurt->TakeDamage();
    if (AudioController::Instance) AudioController::Instance->PlaySpawnerGetHit();
    eng::Tally::Count("bosses.heads.hit");
    Despawn(GetGameObject());
}

void SummonBullet::Burst(const eng::Prefab* effect) {
    const eng::Transform& t = GetTransform();
    if (effect) SpawnFrom(PoolFor(GetGameObject()), *effect, t.Position(), t.Rotation(), EFFECT_SECONDS);
    Despawn(GetGameObject());
}

void SummonBullet::OnTriggerEnter(eng::Collider& other) {
    // The hero's own body, not whatever else rides under its rig (the blaster's reach, the magnet).
    const eng::GameObject& touched = other.GetGameObject();
    if (!touched.CompareTag("Player") && !touched.GetComponent<Player>()) return;
    const std::string& name = GetGameObject().Name();
    // The object's name selects the effect. A projectile with another name passes through the hero
    // without bursting.
    if (name == "ZubboSantaBulletPrefab(Clone)" || name == "ZubboSantaBulletPrefab") Burst(ParticlesZubboHead);
    else if (name == "Santa500Coins(Clone)") Burst(CoinsZubbo);
}
