/*
 * Animates the jetpack's exhaust from two fixed sets of objects. Awake records their built scales,
 * which Update needs as the base for flicker and growth. Each frame flickers the flames, ages the
 * puffs already out, then leaves a new one when the interval has passed; OnDisable hides the puffs
 * and marks their slots as expired.
 */
#include "boosters/TrailJetpack.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Renderers.h"
#include "run/ChunkSpawner.h"
#include "run/Movement.h"

void TrailJetpack::Awake() {
    // Both lists share their indices with fixed arrays, so extra entries are dropped before any
    // loop runs over them.
    if (_flames.size() > MAX_FLAMES) _flames.resize(MAX_FLAMES);
    if (_puffs.size() > MAX_PUFFS) _puffs.resize(MAX_PUFFS);
    for (std::size_t i = 0; i < _flames.size(); ++i)
        _flameScales[i] = _flames[i] ? _flames[i]->GetTransform().LocalScale() : glm::vec3(1);
    for (std::size_t i = 0; i < _puffs.size(); ++i)
        if (eng::MeshRenderer* puff = _puffs[i].Get()) {
            _state[i].startScale = puff->GetTransform().LocalScale();
            puff->GetGameObject().SetActive(false);
        }
}

void TrailJetpack::OnDisable() {
    // Puffs already out finish on their own; none is left hanging in the air after the flight.
    for (auto& puff : _puffs)
        if (eng::MeshRenderer* p = puff.Get()) p->GetGameObject().SetActive(false);
    for (Puff& p : _state) p.age = 1e9f;
}

void TrailJetpack::Update() {
    const float dt = eng::Time::DeltaTime();
    if (dt <= 0) return;
    _time += dt;
    for (std::size_t i = 0; i < _flames.size(); ++i) {
        eng::GameObject* flame = _flames[i].Get();
        if (!flame) continue;
        // Two unrelated waves per cone, so the flames never pulse together.
        const float phase = static_cast<float>(i) * 1.7f;
        // The length factor stays between 0.48 and 1.12. It multiplies the recorded scale, so
        // changes do not build up from frame to frame.
        const float flicker = 0.8f + 0.2f * std::sin(_time * 37.0f + phase) + 0.12f * std::sin(_time * 61.0f + 2 * phase);
        glm::vec3 scale = _flameScales[i];
        scale.y *= flicker;
        flame->GetTransform().SetLocalScale(scale);
    }
    const ChunkSpawner* spawner = Movement::Instance ? Movement::Instance->Spawner() : nullptr;
    // movingSpeed is a distance per fixed tick; at 0.3 per tick of 0.02 s the road runs 15 units
    // per second.
    const float roadSpeed = spawner ? spawner->movingSpeed / eng::Time::FixedDeltaTime() : 0.0f;
    AgePuffs(dt, roadSpeed);
    _sincePuff += dt;
    if (_sincePuff >= interval) {
        _sincePuff = 0;
        EmitPuff();
    }
}

void TrailJetpack::EmitPuff() {
    if (_puffs.empty() || _nozzles.empty()) return;
    eng::MeshRenderer* puff = _puffs[_nextPuff].Get();
    const eng::GameObject* nozzle = _nozzles[_nextNozzle].Get();
    _state[_nextPuff].age = 0;
    // Both rings advance even if an entry turns out empty, so a lost object costs one turn and
    // does not block the rest. With 16 puffs at 0.05 s a slot comes round after about 0.8 s, past
    // the 0.55 s a puff lives.
    _nextPuff = (_nextPuff + 1) % _puffs.size();
    _nextNozzle = (_nextNozzle + 1) % _nozzles.size();
    if (!puff || !nozzle) return;
    puff->GetTransform().SetPosition(nozzle->GetTransform().Position());
    puff->GetGameObject().SetActive(true);
}

// A puff stays where it was left on the road, so the road carries it away behind the hero.
void TrailJetpack::AgePuffs(float dt, float roadSpeed) {
    for (std::size_t i = 0; i < _puffs.size(); ++i) {
        eng::MeshRenderer* puff = _puffs[i].Get();
        Puff& state = _state[i];
        if (!puff || state.age >= puffSeconds) continue;
        state.age += dt;
        if (state.age >= puffSeconds) {
            puff->GetGameObject().SetActive(false);
            continue;
        }
        const float k = state.age / puffSeconds;
        eng::Transform& t = puff->GetTransform();
        t.SetPosition(t.Position() + glm::vec3(-roadSpeed * dt, -0.6f * dt, 0));
        // Halfway through its life, with a growth of 2.2, a puff is 1.6 times its first size.
        t.SetLocalScale(state.startScale * (1 + (puffGrowth - 1) * k));
        puff->color = glm::mix(hotColour, coldColour, k);
    }
}
