/*
 * Shows or hides beams, sparks and hit markers together, and places the markers and turns the
 * sparks by where the beams are at that moment. Each beam's position and local end must therefore
 * be set before the call.
 */
#include "bosses/GManLaserVisualsHandler.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Renderers.h"

glm::vec3 GManLaserVisualsHandler::EndOf(const eng::LineBeam& beam) {
    return beam.GetTransform().TransformPoint(beam.localEnd);
}

void GManLaserVisualsHandler::SetLaserActive(bool active) {
    _laserEnabled = active;
    for (std::size_t i = 0; i < _lasers.size(); ++i) {
        eng::LineBeam* beam = _lasers[i].Get();
        if (!beam) continue;
        beam->SetEnabled(active);
        eng::GameObject* spark = i < _sparks.size() ? _sparks[i].Get() : nullptr;
        if (spark) spark->SetActive(active);
        // The markers are handled inside the beam loop, so they change only if at least one beam
        // exists, and move only with beam 0 or beam 3.
        if (eng::GameObject* hit = _leftHit.Get()) {
            hit->SetActive(active);
            if (i == 0) hit->GetTransform().SetPosition(EndOf(*beam) + _hitOffset);
        }
        if (eng::GameObject* hit = _rightHit.Get()) {
            hit->SetActive(active);
            if (i == 3) hit->GetTransform().SetPosition(EndOf(*beam) + _hitOffset);
        }
        if (spark) {
            const glm::vec3 start = beam->GetTransform().Position();
            const glm::vec3 end = EndOf(*beam);
            eng::Transform& t = spark->GetTransform();
            // A beam without length gives no direction to look in, so the spark keeps its turn.
            // The limit is on the squared length: 1e-8 means 0.0001 units.
            if (glm::dot(end - start, end - start) > 1e-8f) t.LookAt(t.Position() + (end - start), t.Up());
        }
    }
}
