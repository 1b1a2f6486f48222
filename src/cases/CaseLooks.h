#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace eng {
class Animator;
class AnimatorController;
class GameObject;
}

// The state machines of the opening window. A case model: "Closed" (its entry), trigger "Open"
// plays "Open" (the lid flies up), which ends in "Opened". A reward card: trigger "Show" plays
// "Show" (from any state, again on every card) and rests in "Shown".
std::shared_ptr<const eng::AnimatorController> MakeCaseModelController();
std::shared_ptr<const eng::AnimatorController> MakeCaseCardController();

// Poses a case model after its animator: it sways while closed, shakes and throws its lid open
// in "Open", and shows its glow once opened.
class CaseModelLook : public eng::Component {
public:
    eng::Ref<eng::GameObject> lid;
    eng::Ref<eng::GameObject> glow;
    void LateUpdate() override;

private:
    eng::Ref<eng::Animator> _animator;
    bool _rested = false;
    glm::vec3 _rest{0};
    glm::vec3 _lidRest{0};
};

// Grows a card in, with a small overshoot, each time its animator plays "Show".
class CaseCardLook : public eng::Component {
public:
    void LateUpdate() override;

private:
    eng::Ref<eng::Animator> _animator;
};
