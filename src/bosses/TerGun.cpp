#include "bosses/TerGun.h"

#include "bosses/GManLaser.h"
#include "bosses/GManLaserPoints.h"
#include "bosses/LineShooter.h"
#include "common/DelayTimer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/Renderers.h"

void TerGun::Subscribe(const std::vector<eng::Ref<LineShooter>>& lines) {
    _lineShooters = lines;
    if (eng::GameObject* pivot = eng::Find("PlayerPivot")) _player = pivot;
    for (const auto& line : _lineShooters)
        if (LineShooter* shooter = line.Get()) {
            shooter->PrepareAttack.Add(this, &TerGun::OnPrepareAttack);
            shooter->Attacked.Add(this, &TerGun::Ability);
        }
}

void TerGun::OnDestroy() {
    for (const auto& line : _lineShooters)
        if (LineShooter* shooter = line.Get()) {
            shooter->PrepareAttack.Remove(this, &TerGun::OnPrepareAttack);
            shooter->Attacked.Remove(this, &TerGun::Ability);
        }
}

void TerGun::Ability(bool left, bool mid, bool right) {
    DelayTimer::RunWithDelay(
        [self = eng::Ref<TerGun>(this), left, mid, right] {
            if (TerGun* gun = self.Get(); gun && gun->GetGameObject().ActiveInHierarchy())
                gun->StartRoutine(gun->Sweep(left, mid, right));
        },
        GManLaser::SWEEP_DELAY);
}

void TerGun::ShowMuzzles(bool shown) {
    for (const auto& muzzle : _particlesMuzzle)
        if (eng::GameObject* object = muzzle.Get()) object->SetActive(shown);
}

eng::Routine TerGun::Sweep(bool left, bool mid, bool right) {
    LaneSweep sweep;
    if (!sweep.Begin(left, mid, right, _offset)) co_return;
    if (eng::ParticleBurst* burst = _leftParticlesAttack.Get()) PlayBurst(*burst);
    if (eng::ParticleBurst* burst = _rightParticlesAttack.Get()) PlayBurst(*burst);
    ShowMuzzles(true);
    do {
        sweep.Step();
        if (eng::GameObject* gun = _left.Get()) gun->GetTransform().LookAt(sweep.leftNow);
        if (eng::GameObject* gun = _right.Get()) gun->GetTransform().LookAt(sweep.rightNow);
        co_await eng::WaitForSeconds{GManLaser::STEP_WAIT};
    } while (!sweep.Done());
    ShowMuzzles(false);
}
