/*
 * Drives a screen overlay from one number, the coverage. Update adds up real time, Coverage turns
 * it into 0..1 and Apply draws that as opacity, door position or iris scale, depending on the
 * kind. Once the whole length has passed, the overlay goes to its behaviour for removal.
 */
#include "common/OverlayAnimation.h"

#include <algorithm>

#include "common/TransitionBehaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/Widgets.h"

namespace {

float Smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // Eases in and out: 0.25 gives 0.156, 0.5 gives 0.5, and the ends stay 0 and 1.
    return t * t * (3 - 2 * t);
}

} // namespace

// With the default times, 0.15 s gives 0.5, 0.3 to 0.75 s gives 1, 0.925 s gives 0.5 again, and
// 1.1 s onwards gives 0. A cover time of 0 skips the first division and starts covered.
float OverlayAnimation::Coverage(float t) const {
    if (t < coverSeconds) return Smooth(t / coverSeconds);
    t -= coverSeconds;
    if (t < holdSeconds) return 1;
    t -= holdSeconds;
    return 1 - Smooth(t / uncoverSeconds);
}

void OverlayAnimation::Awake() {
    eng::PooledVector<eng::Image*> images;
    eng::PooledVector<eng::Label*> labels;
    for (const auto& part : parts)
        if (eng::GameObject* o = part.Get()) {
            o->GetComponentsInChildren(images, true);
            o->GetComponentsInChildren(labels, true);
        }
    // The original opacities are read before Apply(0) below wipes them; parts added after Awake
    // are not faded.
    for (eng::Image* image : images)
        _faded.push_back({image, nullptr, image->color.a});
    for (eng::Label* label : labels)
        _faded.push_back({nullptr, label, label->color.a});
    Apply(0);
}

void OverlayAnimation::Update() {
    if (_done) return;
    _elapsed += eng::Time::UnscaledDeltaTime();
    // Applied before the end check, so the last frame is drawn fully uncovered.
    Apply(Coverage(_elapsed));
    if (_elapsed < Length()) return;
    _done = true;
    if (TransitionBehaviour* b = behaviour.Get()) b->Destroy();
}

void OverlayAnimation::Apply(float coverage) {
    switch (kind) {
    case Kind::Fade:
        for (const Faded& f : _faded) {
            if (eng::Image* image = f.image.Get()) image->color.a = f.alpha * coverage;
            if (eng::Label* label = f.label.Get()) label->color.a = f.alpha * coverage;
        }
        break;
    case Kind::Doors:
        for (std::size_t i = 0; i < parts.size(); ++i)
            if (eng::GameObject* o = parts[i].Get()) {
                // The first part comes from the left and the others from the right: 540 units out
                // when open, 270 at half coverage, meeting at 0.
                const float side = i == 0 ? -1.0f : 1.0f;
                o->GetTransform().SetLocalPosition({side * 540 * (1 - coverage), 0, 0});
            }
        break;
    case Kind::Iris:
        if (eng::GameObject* o = parts.empty() ? nullptr : parts.front().Get())
            o->GetTransform().SetLocalScale(glm::vec3(coverage));
        break;
    }
}
