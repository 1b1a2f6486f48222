/*
 * Turns the barrier's box into a trigger and removes the barrier on request, either by an
 * explosion or by shrinking it. The blorf effect instead tips it over once and lets Update carry
 * it along.
 */
#include "run/Obstacles.h"

#include "platform/core/Time.h"
#include "platform/core/World.h"

void Obstacles::Start() {
    Initialize();
    if (!Object) Object = &GetGameObject();
    if (eng::BoxCollider* box = _boxCollider.Get()) box->SetTrigger(true);
}

void Obstacles::Update() {
    if (!blorfEfActivate) return;
    GetTransform().Translate({-speed * eng::Time::DeltaTime(), 0, 0});
}

void Obstacles::ObstacleDestroy(bool explosion) {
    if (explosion)
        ExplosionActivate();
    else
        ScaleDestroy();
}

void Obstacles::ExplosionActivate() {
    // Started on an inactive barrier the sequence cannot run; the barrier is out of play anyway.
    StartRoutine(Explosion());
}

eng::Routine Obstacles::Explosion() {
    // Switched off at once, so the box cannot cause another hit during the frame before the object
    // is destroyed.
    if (eng::BoxCollider* box = _boxCollider.Get()) box->SetEnabled(false);
    if (explosionParticle)
        eng::World::Current().Instantiate(*explosionParticle, GetTransform().Position(), GetTransform().Rotation());
    co_await eng::NextFrame{};
    eng::Destroy(GetGameObject());
}

void Obstacles::ScaleDestroy() {
    // The object may be destroyed elsewhere before the tween ends, so the callback looks it up
    // again.
    eng::Ref<eng::GameObject> self(&GetGameObject());
    eng::Tweens::Scale(GetTransform(), glm::vec3(0), 0.12f).OnComplete([self] {
        if (eng::GameObject* o = self.Get()) eng::Destroy(*o);
    });
}

void Obstacles::BlorfEffectActivate() {
    // Tipping happens once; Update moves the barrier from then on.
    if (blorfEfActivate) return;
    blorfEfActivate = true;
    eng::Transform& t = GetTransform();
    const glm::vec3 e = t.EulerAngles();
    auto setHeight = [&t](float y) {
        glm::vec3 p = t.Position();
        p.y = y;
        t.SetPosition(p);
    };
    // The id selects the axis and the new height; any other id moves without tipping.
    switch (obstacleID) {
    case 1:
        eng::Tweens::Rotate(t, {e.x, e.y, 90}, 1);
        setHeight(1);
        break;
    case 2:
        eng::Tweens::Rotate(t, {90, e.y, e.z}, 1);
        setHeight(2);
        break;
    case 3:
        eng::Tweens::Rotate(t, {-90, e.y, e.z}, 1);
        setHeight(1);
        break;
    default: break;
    }
}
