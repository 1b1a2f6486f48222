/*
 * Shows the model of the case being opened and turns the backdrop. LoadCase picks the model by
 * rarity and keeps its animator in _animatorCase; Show later sets the "Open" trigger on that
 * animator, so LoadCase has to come first, and without an animator Show does nothing.
 */
#include "cases/CaseWindow.h"

#include "cases/Case.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/tweens/Tween.h"

void CaseWindow::Awake() { Instance = this; }

void CaseWindow::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void CaseWindow::LoadCase(const Case& caseToOpen) {
    const int rarity = static_cast<int>(caseToOpen.Rarity);
    // Guards the array index below; a rarity out of range returns before any model is hidden, so
    // the last one stays.
    if (rarity < 0 || rarity > Case::MAX_RARITY) return;
    for (const auto& model : _casesObject)
        if (eng::GameObject* o = model.Get()) o->SetActive(false);
    eng::GameObject* shown = _casesObject[static_cast<std::size_t>(rarity)].Get();
    if (!shown) return;
    shown->SetActive(true);
    _animatorCase = shown->GetComponent<eng::Animator>();
    // A model shown again starts closed, as a freshly made one would.
    if (eng::Animator* animator = _animatorCase.Get()) animator->Play("Closed");
}

void CaseWindow::Show() {
    if (eng::Animator* animator = _animatorCase.Get()) animator->SetTrigger("Open");
}

void BackgroundRotation::Start() {
    // A full turn ends at the angle it began with, so with linear easing each restart joins the
    // last without a jump.
    eng::Tweens::LocalRotate(GetTransform(), {0, 0, 360}, _speed, eng::RotateMode::FastBeyond360)
        .SetEase(eng::Ease::Linear)
        .SetLoops(-1, eng::LoopType::Restart);
}
