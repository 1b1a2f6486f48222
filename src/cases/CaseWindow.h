#pragma once
#include <array>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"

class Case;
namespace eng {
class Animator;
class GameObject;
}

// The opening window's case: one model per kind (by CaseRarity), the one shown plays "Open".
class CaseWindow : public eng::Component {
public:
    static inline CaseWindow* Instance = nullptr;

    std::array<eng::Ref<eng::GameObject>, 4> _casesObject{};
    eng::Ref<eng::Animator> _animatorCase;
    eng::Ref<eng::GameObject> _pointSpawnCase; // not used by the rules

    void LoadCase(const Case& caseToOpen);
    void Show();

    void Awake() override;
    void OnDestroy() override;
};

// Turns the opening window's backdrop round its z axis for ever, one turn per `_speed` seconds.
class BackgroundRotation : public eng::Component {
public:
    float _speed = 30;

    void Start() override;
};
