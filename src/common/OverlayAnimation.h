#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"
#include "platform/core/SlabPool.h"

class TransitionBehaviour;
namespace eng {
class GameObject;
class Image;
class Label;
} // namespace eng

// The transition overlays' own animation, in real time so a paused game still sees it through:
// it covers the screen, holds while the next scene loads behind it, uncovers, and then hands the
// overlay to its TransitionBehaviour for removal.
class OverlayAnimation : public eng::Component {
public:
    enum class Kind { Fade, Doors, Iris };
    Kind kind = Kind::Fade;
    float coverSeconds = 0.3f;
    float holdSeconds = 0.45f;
    float uncoverSeconds = 0.35f;
    // Pooled lists, as the overlay is spawned for every scene change.
    eng::PooledVector<eng::Ref<eng::GameObject>> parts;
    eng::Ref<TransitionBehaviour> behaviour;

    // 0 uncovered .. 1 covered, at `seconds` after the start.
    float Coverage(float seconds) const;
    float Length() const { return coverSeconds + holdSeconds + uncoverSeconds; }

    void Awake() override;
    void Update() override;

private:
    void Apply(float coverage);
    struct Faded {
        eng::Ref<eng::Image> image;
        eng::Ref<eng::Label> label;
        float alpha;
    };
    eng::PooledVector<Faded> _faded; // what the fade makes see-through, with its own opacity
    float _elapsed = 0;
    bool _done = false;
};
