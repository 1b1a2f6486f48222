#pragma once
#include "heroes/Ability.h"
#include "heroes/RoadLink.h"
#include "platform/core/Prefab.h"

class Boost;

// A sound wave down the road at double speed with the magnet on; the super ability flies the
// hero for 6 s on a wave that shrinks what it meets. The only hero with a super ability button.
class SpeakerManAbility : public Ability {
public:
    eng::Ref<eng::GameObject> magnitTrigger;
    const eng::Prefab* waveParticlePrefab = nullptr;
    eng::Ref<eng::GameObject> waveSpawnTransform;
    eng::Ref<eng::GameObject> flyEffect;
    eng::Ref<eng::GameObject> soundWaveTrigger;
    RoadLink _runnerChunk;
    eng::Ref<Boost> boostScript;
    eng::Ref<eng::GameObject> waveParticle;

    SpeakerManAbility() : Ability("heroes.ability.speakerman", "heroes.super.speakerman") {
        executionTime = 1.3f;
        executionSuperAbilityTime = 6;
    }
    void Start() override;
    void ActivateAbilityButton() override;
    void DeactvateAbilityButton() override;
    void StopAbility() override;
    void StopSuperAbility() override;
    eng::Routine Activate() override;
    eng::Routine SuperActivate() override;

    // How far and how fast the wave travels.
    static constexpr float WAVE_DISTANCE = 40;
    static constexpr float WAVE_SECONDS = 5;

private:
    // The wave has shrunk away: magnet off, wave gone, and the super ability may start.
    void EndWave();
};
