/*
 * Moves the eye beams through one lane attack. Sweep gets two aim points from a LaneSweep, points
 * the beams at them and only then calls the visuals handler, which places its markers and sparks
 * from the beams' current ends.
 */
#include "bosses/GManLaser.h"

#include "bosses/GManLaserPoints.h"
#include "bosses/GManLaserVisualsHandler.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Renderers.h"

void GManLaser::OnPrepareAttack() {
    for (const auto& effect : _particles)
        if (eng::ParticleBurst* burst = effect.Get()) PlayBurst(*burst);
}

void GManLaser::PointBeams(glm::vec3 leftAim, glm::vec3 rightAim) {
    for (std::size_t i = 0; i < _laserLineRenderers.size(); ++i) {
        eng::LineBeam* beam = _laserLineRenderers[i].Get();
        if (!beam) continue;
        eng::Transform& t = beam->GetTransform();
        if (i < _laserEyes.size())
            if (const eng::GameObject* eye = _laserEyes[i].Get()) t.SetPosition(eye->GetTransform().Position());
        // The end is stored in the beam's own space, so the beam must already stand at its eye
        // when the aim is converted.
        beam->localEnd = t.InverseTransformPoint(i < 3 ? leftAim : rightAim);
    }
}

eng::Routine GManLaser::Sweep(bool left, bool mid, bool right) {
    LaneSweep sweep;
    if (!sweep.Begin(left, mid, right, _offset)) co_return;
    do {
        sweep.Step();
        PointBeams(sweep.leftNow, sweep.rightNow);
        // Called on every step and not just the first, because it also makes the markers and
        // sparks follow the moving beams.
        if (GManLaserVisualsHandler* visuals = _laserVisualHandler.Get()) visuals->SetLaserActive(true);
        co_await eng::WaitForSeconds{STEP_WAIT};
    } while (!sweep.Done());
    if (GManLaserVisualsHandler* visuals = _laserVisualHandler.Get()) visuals->SetLaserActive(false);
}
