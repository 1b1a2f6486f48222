/*
 * Turns trigger contacts into crashes, absorbed hits and booster pickups. A contact passes the
 * tag, death and height checks, then the shields, and then LossGame, where a slide or the toilet
 * booster can still avert the death. Otherwise Die raises Dead and PoliceZubbo::PreLost takes
 * over, which later comes back through PlayerRespawn or, for a boss kill, PlayerDeathFromBoss.
 * While _death is set, further crash contacts are ignored.
 */
#include "run/Player.h"

#include "common/AudioController.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/services/Tally.h"
#include "platform/tweens/Tween.h"
#include "run/Car.h"
#include "run/CarObstacle.h"
#include "run/Movement.h"
#include "run/Obstacles.h"
#include "run/PoliceZubbo.h"
#include "run/Seams.h"

namespace {

// Die moves the hero body back by this much in x and PlayerRespawn adds it again: from x = 10 it
// comes to rest at 8.5 and returns to 10. Unequal steps would shift the body with each revive.
constexpr float DEATH_STEP_BACK = 1.5f;

void HideAbilityButtons() {
    if (Movement::Instance) Movement::Instance->SetActiveAbilityButton(false);
}

} // namespace

void Player::Awake() { Instance = this; }

void Player::Start() {
    movement = Movement::Instance;
    // The hero body is spawned at run time, so its animator and ability are taken from it.
    if (!animator && Movement::Instance) animator = Movement::Instance->_animatorHero;
    if (!_ablity && Movement::Instance) _ablity = Movement::Instance->_ablity;
}

void Player::OnDestroy() {
    // Another Player may have registered itself in the meantime; its entry must stay.
    if (Instance == this) Instance = nullptr;
}

// Above this the jetpack holds the pivot clear of cars and barriers.
bool Player::IsLow() const {
    const Movement* mover = movement.Get();
    if (!mover) mover = Movement::Instance;
    // Without a Movement to ask, the player counts as low, so contacts still lead to a crash.
    if (!mover) return true;
    // With Yoffset at 1, a pivot at 1.4 is low and one at 1.5 is clear.
    return mover->GetTransform().Position().y < Yoffset + 0.5f;
}

// The lasting shield wins over the one-hit shield, which is used up.
bool Player::AbsorbedByShield() {
    // Returns before the one-hit flag is touched, so with both shields on that one is kept for a
    // later contact.
    if (activateAbilityBlorq) return true;
    if (activateAbilityTVWoman) {
        if (AbilitySeam* ability = _ablity.Get()) ability->StopAbility();
        // Cleared here as well as stopping the ability, so the shield is spent even when no
        // ability is found.
        activateAbilityTVWoman = false;
        return true;
    }
    return false;
}

void Player::OnTriggerEnter(eng::Collider& other) {
    eng::GameObject& object = other.GetGameObject();
    // AbsorbedByShield stands inside the branch because it can spend a shield; a contact while
    // dead or high up must not cost one.
    if (object.CompareTag("CarObstacle") && !_death && IsLow()) {
        if (AbsorbedByShield()) {
            if (Car* car = object.GetComponent<Car>()) car->CarDestroy(true);
        } else {
            LossGame(object);
        }
    } else if (object.CompareTag("Obstacles") && !_death && IsLow()) {
        if (AbsorbedByShield()) {
            if (Obstacles* obstacle = object.GetComponent<Obstacles>()) obstacle->ExplosionActivate();
        } else {
            LossGame(object);
        }
    }
    // Outside the crash checks, so boosters are also picked up above the height limit of IsLow.
    if (object.CompareTag("Buster")) {
        object.SetActive(false);
        if (BoostSeam::Current) BoostSeam::Current->ActiveBoost(object);
    }
}

void Player::LossGame(eng::GameObject& other) {
    // Sliding excuses only obstacles with slideMode; any other object goes on to the checks below.
    if (slide) {
        if (const Obstacles* obstacle = other.GetComponent<Obstacles>(); obstacle && obstacle->slideMode) return;
    }
    // Reached only when no shield took the hit. The booster pays for it: the obstacle is hidden,
    // toiletAbort is raised and the player lives on.
    if (BoostSeam::Current && BoostSeam::Current->toilet) {
        if (const eng::Prefab* effect = Movement::Instance ? Movement::Instance->EffectDestroyToilet : nullptr)
            eng::Instantiate(*effect, GetTransform().Position(), glm::quat(1, 0, 0, 0));
        other.SetActive(false);
        BoostSeam::Current->toiletAbort = true;
        eng::Tally::Count("boosters.toilet.absorbed");
        if (Movement* mover = movement.Get()) mover->SetActiveAbilityButton(false);
        return;
    }
    HideAbilityButtons();
    CountDeath(other);
    Die();
    // A boss attack's death is finished by the pursuer's final loss through PlayerDeathFromBoss.
    currentDeathType = other.Layer() == BOSS_ATTACK_LAYER ? DeathType::Boss : DeathType::Default;
    // Comes after currentDeathType is set, because FinalLost reads it to choose the boss ending.
    if (PoliceZubbo::Instance) PoliceZubbo::Instance->PreLost();
}

// The headless summary's tally of what ended the runs.
void Player::CountDeath(const eng::GameObject& other) {
    const char* what = "run.death.other";
    // The boss layer is tested first, so a boss object that also carries the car tag still counts
    // as a boss death.
    if (other.Layer() == BOSS_ATTACK_LAYER) what = "run.death.boss";
    else if (other.CompareTag("CarObstacle")) what = "run.death.car";
    else if (const Obstacles* barrier = other.GetComponent<Obstacles>())
        what = barrier->slideMode ? "run.death.bar" : other.Name() == "Wall" ? "run.death.wall" : "run.death.barrier";
    eng::Tally::Count(what);
}

void Player::Die() {
    // Set before Dead is raised, so listeners already see the player as dead.
    _death = true;
    Dead.Invoke();
    if (AudioController::Instance) AudioController::Instance->PlayPlayerDeath();
    if (eng::Animator* body = animator.Get()) {
        eng::Transform& t = body->GetTransform();
        eng::Tweens::MoveX(t, t.Position().x - DEATH_STEP_BACK, 0.4f);
    }
}

void Player::PlayerRespawn() {
    if (Movement::Instance) Movement::Instance->SetActiveAbilityButton(true);
    // Cleared before Respawned is raised, so listeners see a living player and crashes count
    // again.
    _death = false;
    Respawned.Invoke();
    if (eng::Animator* body = animator.Get()) {
        eng::Transform& t = body->GetTransform();
        glm::vec3 position = t.Position();
        position.x += DEATH_STEP_BACK;
        t.SetPosition(position);
    }
}

// The player may already lie dead from the boss's hit; the death steps are not repeated then.
void Player::PlayerDeathFromBoss() {
    HideAbilityButtons();
    if (eng::GameObject* manager = eng::Find("BossFightManager"))
        if (FightSeam* fight = manager->GetComponent<FightSeam>()) fight->_DeathEnd();
    // A second Die would raise Dead again and push the body back another step.
    if (!_death) Die();
}
