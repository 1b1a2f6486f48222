#include "bosses/GManLaser.h"

#include "bosses/GManLaserPoints.h"
#include "bosses/GManLaserVisualsHandler.h"
#include "bosses/LineShooter.h"
#include "common/DelayTimer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/Renderers.h"

void PlayBurst(eng::ParticleBurst& burst) {
    eng::GameObject& object = burst.GetGameObject();
    if (object.ActiveSelf()) object.SetActive(false);
    object.SetActive(true);
}

void GManLaser::Subscribe(const std::vector<eng::Ref<LineShooter>>& lines) {
    _lineShooters = lines;
    if (eng::GameObject* pivot = eng::Find("PlayerPivot")) _player = pivot;
    for (const auto& line : _lineShooters)
        if (LineShooter* shooter = line.Get()) {
            shooter->PrepareAttack.Add(this, &GManLaser::OnPrepareAttack);
            shooter->Attacked.Add(this, &GManLaser::Ability);
        }
}

void GManLaser::OnDestroy() {
    for (const auto& line : _lineShooters)
        if (LineShooter* shooter = line.Get()) {
            shooter->PrepareAttack.Remove(this, &GManLaser::OnPrepareAttack);
            shooter->Attacked.Remove(this, &GManLaser::Ability);
        }
}

void GManLaser::OnPrepareAttack() {
    for (const auto& effect : _particles)
        if (eng::ParticleBurst* burst = effect.Get()) PlayBurst(*burst);
}

// The beams start half a second after the announcement, even if the boss left meanwhile.
void GManLaser::Ability(bool left, bool mid, bool right) {
    DelayTimer::RunWithDelay(
        [self = eng::Ref<GManLaser>(this), left, mid, right] {
            if (GManLaser* laser = self.Get(); laser && laser->GetGameObject().ActiveInHierarchy())
                laser->StartRoutine(laser->Sweep(left, mid, right));
        },
        SWEEP_DELAY);
}

void GManLaser::PointBeams(glm::vec3 leftAim, glm::vec3 rightAim) {
    for (std::size_t i = 0; i < _laserLineRenderers.size(); ++i) {
        eng::LineBeam* beam = _laserLineRenderers[i].Get();
        if (!beam) continue;
        eng::Transform& t = beam->GetTransform();
        if (i < _laserEyes.size())
            if (const eng::GameObject* eye = _laserEyes[i].Get()) t.SetPosition(eye->GetTransform().Position());
        beam->localEnd = t.InverseTransformPoint(i < 3 ? leftAim : rightAim);
    }
}

eng::Routine GManLaser::Sweep(bool left, bool mid, bool right) {
    LaneSweep sweep;
    if (!sweep.Begin(left, mid, right, _offset)) co_return;
    do {
        sweep.Step();
        PointBeams(sweep.leftNow, sweep.rightNow);
        if (GManLaserVisualsHandler* visuals = _laserVisualHandler.Get()) visuals->SetLaserActive(true);
        co_await eng::WaitForSeconds{STEP_WAIT};
    } while (!sweep.Done());
    if (GManLaserVisualsHandler* visuals = _laserVisualHandler.Get()) visuals->SetLaserActive(false);
}
