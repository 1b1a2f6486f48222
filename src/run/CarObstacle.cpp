/*
 * Takes the slot from waiting for PoliceZubbo's start to its own destruction. Awake hides the car,
 * StartMove shows it standing still, and the player's entry sets it driving with 8 seconds left
 * until the explosion. CarHacking stops the car and lets Update fire bullets. Timed ends go
 * through ExplodeAfter, while ScaleDestroy shrinks the car away and a boss fight removes the slot
 * at once.
 */
#include "run/CarObstacle.h"

#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/tweens/Tween.h"
#include "run/Car.h"
#include "run/CarZone.h"
#include "run/PoliceZubbo.h"
#include "run/Seams.h"

void CarObstacle::Initialize() {
    if (CarZone* zone = GetGameObject().GetComponentInChildren<CarZone>(true)) {
        _boxCollider = zone->GetGameObject().GetComponent<eng::BoxCollider>();
        return;
    }
    ObstacleBase::Initialize();
}

void CarObstacle::Awake() {
    if (Car* c = car.Get()) c->GetGameObject().SetActive(false);
    timer = 1;
}

void CarObstacle::OnEnable() {
    // A slot enabled after the start moves at once; an earlier one waits for Started. The
    // _subscribed flag keeps a second enabling from adding the handler twice.
    if (PoliceZubbo::Instance && PoliceZubbo::Instance->wasStart) {
        StartMove();
    } else if (PoliceZubbo::Instance && !_subscribed) {
        PoliceZubbo::Instance->Started.Add(this, &CarObstacle::StartMove);
        _subscribed = true;
    }
}

void CarObstacle::OnDestroy() { Unsubscribe(); }

void CarObstacle::Unsubscribe() {
    if (_subscribed && PoliceZubbo::Instance) PoliceZubbo::Instance->Started.Remove(this, &CarObstacle::StartMove);
    _subscribed = false;
}

void CarObstacle::StartMove() {
    Initialize();
    if (eng::BoxCollider* box = _boxCollider.Get()) box->SetTrigger(true);
    if (Car* c = car.Get()) {
        c->speed = 0;
        c->IsCarMove = true;
        c->GetGameObject().SetActive(true);
    }
}

void CarObstacle::OnTriggerEnter(eng::Collider& other) {
    if (isHacked || !other.GetGameObject().CompareTag("Player")) return;
    if (Car* c = car.Get()) c->speed = 10;
    ExplodeAfter(8);
}

void CarObstacle::ExplodeAfter(float seconds) {
    // An inactive slot skips both the wait and the explosion.
    if (!GetGameObject().ActiveInHierarchy()) {
        eng::Destroy(GetGameObject());
        return;
    }
    StartRoutine(Explosion(seconds));
}

eng::Routine CarObstacle::Explosion(float seconds) {
    co_await eng::WaitForSeconds{seconds};
    // The car is looked up after the wait, as it may be gone by then; the slot is destroyed either
    // way.
    if (Car* c = car.Get(); c && explosionParticle) {
        eng::World::Current().Instantiate(*explosionParticle, c->GetTransform().Position(), c->GetTransform().Rotation());
    }
    eng::Destroy(GetGameObject());
}

void CarObstacle::CarDestroy(bool explosion) {
    if (isHacked) return;
    if (explosion)
        ExplodeAfter(0);
    else
        ScaleDestroy();
}

void CarObstacle::ScaleDestroy() {
    Car* c = car.Get();
    if (!c) {
        eng::Destroy(GetGameObject());
        return;
    }
    c->speed = 0;
    // The tween's end holds a Ref, not a pointer, since the slot may be destroyed during the 0.12
    // seconds.
    eng::Ref<eng::GameObject> slot(&GetGameObject());
    eng::Tweens::Scale(c->GetTransform(), glm::vec3(0), 0.12f).OnComplete([slot] {
        if (eng::GameObject* o = slot.Get()) eng::Destroy(*o);
    });
}

void CarObstacle::ExplosionActivate() {
    if (isHacked) ExplodeAfter(0);
}

void CarObstacle::CarHacking() {
    if (isHacked) return;
    Car* c = car.Get();
    if (c) c->Rotation();
    isHacked = true;
    // Without a parent, the slot no longer goes when the object it hung under is removed.
    GetTransform().SetParent(nullptr);
    if (c) {
        c->speed = 0;
        if (infectionParticle)
            eng::World::Current().Instantiate(*infectionParticle, c->GetTransform().Position(), c->GetTransform().Rotation());
    }
    ExplodeAfter(12);
}

void CarObstacle::Update() {
    if (FightSeam::Current && FightSeam::Current->BossFight) {
        eng::Destroy(GetGameObject());
        return;
    }
    // With the default values the timer runs from 1 to 1.5, so the first shot comes half a second
    // after hacking and the later ones 1.5 seconds apart.
    if (isHacked && timer < fireInterval) {
        timer += eng::Time::DeltaTime();
        if (timer >= fireInterval) {
            if (bulletPrefab) {
                eng::GameObject* from = spawnTransform.Get();
                const eng::Transform& t = from ? from->GetTransform() : GetTransform();
                eng::World::Current().Instantiate(*bulletPrefab, t.Position(), t.Rotation());
            }
            timer = 0;
        }
    }
}
