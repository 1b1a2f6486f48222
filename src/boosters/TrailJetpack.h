#pragma once
#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace eng {
class GameObject;
class MeshRenderer;
}

// The jetpack's flame trail while the jetpack model is shown: the flame cones at the nozzles
// flicker, and puffs of exhaust left at the nozzles every `interval` seconds stay behind with the
// road, swelling and fading. The puffs are a fixed set of objects made once, reused in turn.
class TrailJetpack : public eng::Component {
public:
    static constexpr std::size_t MAX_FLAMES = 4;
    static constexpr std::size_t MAX_PUFFS = 16;

    std::vector<eng::Ref<eng::GameObject>> _flames;  // flame cones, flickered about their built scale (MAX_FLAMES)
    std::vector<eng::Ref<eng::GameObject>> _nozzles; // where puffs are left, one after another
    std::vector<eng::Ref<eng::MeshRenderer>> _puffs; // the exhaust puffs, outside the hero's rig (MAX_PUFFS)
    float interval = 0.05f;
    float puffSeconds = 0.55f;
    float puffGrowth = 2.2f; // final size over the first
    glm::vec4 hotColour{1, 0.75f, 0.25f, 0.9f};
    glm::vec4 coldColour{0.6f, 0.6f, 0.64f, 0};

    void Awake() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Puff {
        float age = 1e9f;
        glm::vec3 startScale{0.3f};
    };
    void EmitPuff();
    void AgePuffs(float dt, float roadSpeed);

    // Fixed tables, so the first flight of a run takes nothing from the heap.
    std::array<glm::vec3, MAX_FLAMES> _flameScales{};
    std::array<Puff, MAX_PUFFS> _state{};
    float _sincePuff = 0;
    float _time = 0;
    std::size_t _nextPuff = 0;
    std::size_t _nextNozzle = 0;
};
