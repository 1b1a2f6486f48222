#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"
#include "platform/core/SlabPool.h"
#include "platform/render/Renderers.h"

namespace eng {
class GameObject;
}

// One look of the road's booster pickup.
struct BoosterMesh {
    eng::Primitive Mesh = eng::Primitive::Box;
    eng::PooledVector<glm::vec4> Materials; // colours by slot; the first colours the model
    glm::vec3 Scale{1};
    glm::vec3 Offset{0};
    glm::vec4 Color{1}; // start colour of the glow effects
};

// The booster pickup on the road: shows a randomly chosen kind and spins. Touching it (tag
// "Buster") hands its Index to the booster controller.
class Booster : public eng::Component {
public:
    // Pooled lists: every road chunk's pickup copies them when it spawns.
    eng::PooledVector<BoosterMesh> _boosterMeshes;
    eng::Ref<eng::GameObject> _meshFilter; // the visible model
    eng::Ref<eng::MeshRenderer> _meshRenderer;
    eng::PooledVector<eng::Ref<eng::ParticleBurst>> _boosterEffect;
    eng::PooledVector<eng::Ref<eng::GameObject>> _currentToilet; // entry i shows toilet i + 1
    int Index = 0;

    void Start() override;
    void Update() override;

private:
    void SetSkinToilet();
    eng::Routine Rotate();
};
