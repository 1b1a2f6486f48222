#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Prefab.h"
#include "platform/core/Registry.h"
#include "platform/routines/Routine.h"

namespace eng {
class GameObject;
}

// Covers every scene change with a transition overlay; kept for the whole application. An overlay
// template animates itself and removes itself through its TransitionBehaviour.
class TransitionHandler : public eng::Component {
public:
    static inline TransitionHandler* Instance = nullptr;

    std::vector<const eng::Prefab*> _transitionPrefab; // overlay templates, one chosen at random
    float _transitionDelay = 0.5f;

    // Completes _transitionDelay seconds of game time after the overlay covers the screen.
    eng::Completion ShowTransition();
    eng::GameObject* Overlay() const { return _overlay.Get(); }

    void Awake() override;
    void OnDestroy() override;

private:
    eng::Routine Cover(eng::Completion done, eng::Ref<eng::GameObject> overlay, bool lift);
    eng::GameObject& SpawnOverlay(bool& selfRemoving);

    eng::Ref<eng::GameObject> _overlay;
};
