/*
 * Gives a road pickup one random look at its start, then keeps it turning until a boss fight
 * removes it.
 */
#include "boosters/Booster.h"

#include "platform/core/World.h"
#include "platform/services/Random.h"
#include "platform/tweens/Tween.h"
#include "run/Seams.h"

void Booster::Start() {
    if (_boosterMeshes.empty()) return;
    // The list order must match Boost's numbering, because this index picks both the look and the
    // effect: entry 2 acts as a jetpack.
    Index = eng::Random::Current()->Range(0, static_cast<int>(_boosterMeshes.size()));
    const BoosterMesh& look = _boosterMeshes[static_cast<std::size_t>(Index)];
    if (eng::MeshRenderer* r = _meshRenderer.Get()) {
        r->shape = look.Mesh;
        if (!look.Materials.empty()) r->color = look.Materials.front();
    }
    if (eng::GameObject* model = _meshFilter.Get()) {
        model->GetTransform().SetLocalScale(look.Scale);
        model->GetTransform().SetLocalPosition(look.Offset);
    }
    for (auto& effect : _boosterEffect)
        if (eng::ParticleBurst* p = effect.Get()) p->color = look.Color;
    if (Index == 0) SetSkinToilet();
    StartRoutine(Rotate());
}

void Booster::SetSkinToilet() {
    if (!ToiletSeam::Current) return;
    const int t = ToiletSeam::Current->CurrentToiletIndex();
    // Toilet 3 shows entry 2; zero, or a number past the list, keeps the ordinary model.
    if (t <= 0 || static_cast<std::size_t>(t - 1) >= _currentToilet.size()) return;
    if (eng::GameObject* skin = _currentToilet[static_cast<std::size_t>(t - 1)].Get()) skin->SetActive(true);
    if (eng::MeshRenderer* r = _meshRenderer.Get()) r->SetEnabled(false);
}

// Each wait lasts as long as its one-second half turn, so the tweens follow one another without
// overlap, and linear easing keeps the speed even across the joins.
eng::Routine Booster::Rotate() {
    for (;;) {
        eng::Tweens::Rotate(GetTransform(), {0, 180, 0}, 1).SetEase(eng::Ease::Linear);
        co_await eng::WaitForSeconds{1};
        eng::Tweens::Rotate(GetTransform(), {0, 360, 0}, 1).SetEase(eng::Ease::Linear);
        co_await eng::WaitForSeconds{1};
    }
}

void Booster::Update() {
    if (FightSeam::Current && FightSeam::Current->BossFight) eng::Destroy(GetGameObject());
}
