#pragma once
#include <string>
#include <vector>

#include "heroes/Ability.h"
#include "heroes/RoadLink.h"
#include "platform/core/SlabPool.h"

namespace eng {
class Collider;
class MeshRenderer;
}

// Turns see-through for 5 s at double road speed: the contact volume is off, so nothing on the
// road can touch the hero, and every part of the model shows the see-through material.
class MoonTitanAbility : public Ability {
public:
    RoadLink _runnerChunk;
    eng::Ref<eng::Collider> _collider;
    eng::PooledVector<eng::Ref<eng::MeshRenderer>> _renderers;
    // Each collected renderer with the material it had (a renderer here holds one material).
    struct OriginalMaterial {
        eng::Ref<eng::MeshRenderer> renderer;
        std::string material;
    };
    eng::PooledVector<OriginalMaterial> _originalMaterials;
    std::string material = "seeThrough";

    MoonTitanAbility() : Ability("heroes.ability.moontitan") { executionTime = 5; }
    void Awake() override;
    void Start() override;
    void SetLayerWeight() override;
    void StopAbility() override;
    eng::Routine Activate() override;

private:
    void BeginInvisibility();
    void EndInvisibility();
    eng::PooledVector<eng::MeshRenderer*> _found; // the renderer search's buffer, kept between uses
};
