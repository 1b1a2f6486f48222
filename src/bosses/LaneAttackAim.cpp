/*
 * Ties a boss part to the lane shooters. Subscribe hooks two events of each shooter: PrepareAttack
 * is answered at once, while Attacked brings the lanes and leads through Ability to a delayed
 * Sweep of the derived class. OnDestroy unhooks the same pairs, so no shooter calls a listener
 * that is gone.
 */
#include "bosses/LaneAttackAim.h"

#include "bosses/LineShooter.h"
#include "common/DelayTimer.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Renderers.h"

void PlayBurst(eng::ParticleBurst& burst) {
    eng::GameObject& object = burst.GetGameObject();
    // The restart comes from the switch from inactive to active, so a burst that is still on must
    // go off first.
    if (object.ActiveSelf()) object.SetActive(false);
    object.SetActive(true);
}

void LaneAttackAim::Subscribe(const eng::PooledVector<eng::Ref<LineShooter>>& lines) {
    // OnDestroy walks this copy, so it must keep naming the shooters that were hooked here;
    // subscribe once per object.
    _lineShooters = lines;
    if (eng::GameObject* pivot = eng::Find("PlayerPivot")) _player = pivot;
    for (const auto& line : _lineShooters)
        if (LineShooter* shooter = line.Get()) {
            shooter->PrepareAttack.Add(this, &LaneAttackAim::OnPrepareAttack);
            shooter->Attacked.Add(this, &LaneAttackAim::Ability);
        }
}

void LaneAttackAim::OnDestroy() {
    for (const auto& line : _lineShooters)
        if (LineShooter* shooter = line.Get()) {
            shooter->PrepareAttack.Remove(this, &LaneAttackAim::OnPrepareAttack);
            shooter->Attacked.Remove(this, &LaneAttackAim::Ability);
        }
}

// The sweep starts after the delay even if the boss left meanwhile, unless its object is gone or
// hidden by then.
void LaneAttackAim::Ability(bool left, bool mid, bool right) {
    DelayTimer::RunWithDelay(
        [self = eng::Ref<LaneAttackAim>(this), left, mid, right] {
            if (LaneAttackAim* aim = self.Get(); aim && aim->GetGameObject().ActiveInHierarchy())
                aim->StartRoutine(aim->Sweep(left, mid, right));
        },
        SWEEP_DELAY);
}
