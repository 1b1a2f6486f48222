/*
 * Turns both guns along a LaneSweep, which supplies the point each gun looks at and says when the
 * motion is over. The muzzles are shown only once the sweep has begun and are hidden after its
 * last step.
 */
#include "bosses/TerGun.h"

#include "bosses/GManLaserPoints.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Renderers.h"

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
    // The test comes last, so a sweep that has begun aims the guns at least once. The guns are
    // fetched anew on each pass because they may go away during the wait.
    do {
        sweep.Step();
        if (eng::GameObject* gun = _left.Get()) gun->GetTransform().LookAt(sweep.leftNow);
        if (eng::GameObject* gun = _right.Get()) gun->GetTransform().LookAt(sweep.rightNow);
        co_await eng::WaitForSeconds{STEP_WAIT};
    } while (!sweep.Done());
    ShowMuzzles(false);
}
