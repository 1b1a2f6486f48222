/*
 * Turns the collider off and swaps the model's materials at once, then doubles the road speed
 * after 0.3 s and runs the base routine. BeginInvisibility records the renderers and their
 * materials in two lists, and EndInvisibility reads them to put the materials back.
 */
#include "heroes/MoonTitanAbility.h"

#include "heroes/AbilityParts.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderers.h"

// Room for every part of the model twice over (boosters and effects mounted in the run add parts),
// made with the hero, so the switch in the run does not grow the lists.
void MoonTitanAbility::Awake() {
    GetGameObject().GetComponentsInChildren<eng::MeshRenderer>(_found, true);
    // This search only counts: 40 renderers found give each list room for 80.
    const std::size_t room = 2 * _found.size();
    _found.clear();
    _found.reserve(room);
    _renderers.reserve(room);
    _originalMaterials.reserve(room);
}

void MoonTitanAbility::Start() {
    nameAnimation = "CameraManTitanAbility";
    _runnerChunk.Find();
}

void MoonTitanAbility::SetLayerWeight() {
    if (eng::Animator* a = animator.Get(); a && a->LayerCount() > 1) a->SetLayerWeight(1, 0.6f);
}

eng::Routine MoonTitanAbility::Activate() {
    BeginInvisibility();
    AbilityParts::Play(&AudioController::PlayCameraManTitanAbility);
    co_await eng::WaitForSeconds{0.3f};
    _runnerChunk.Multiply(2);
    co_await Ability::Activate();
}

void MoonTitanAbility::StopAbility() {
    EndInvisibility();
    _runnerChunk.Multiply(0.5f);
}

void MoonTitanAbility::BeginInvisibility() {
    // Must not run twice without EndInvisibility between: the second pass would record the
    // see-through material as the original one.
    _renderers.clear();
    _originalMaterials.clear();
    if (eng::Collider* c = _collider.Get()) c->SetEnabled(false);
    _found.clear();
    GetGameObject().GetComponentsInChildren<eng::MeshRenderer>(_found);
    for (eng::MeshRenderer* r : _found) {
        _renderers.emplace_back(r);
        _originalMaterials.push_back({r, r->material});
        r->material = material;
    }
    // These are plain pointers, of use only during the loop; the lists that last through the
    // ability hold Refs instead.
    _found.clear();
}

void MoonTitanAbility::EndInvisibility() {
    if (eng::Collider* c = _collider.Get()) c->SetEnabled(true);
    for (const eng::Ref<eng::MeshRenderer>& ref : _renderers) {
        eng::MeshRenderer* r = ref.Get();
        // A renderer destroyed during the ability resolves to null and is passed over.
        if (!r) continue;
        // The material is looked up by renderer, so restoring does not depend on the two lists
        // having the same order.
        for (const OriginalMaterial& original : _originalMaterials)
            if (original.renderer.Get() == r) {
                r->material = original.material;
                break;
            }
    }
    _renderers.clear();
}
