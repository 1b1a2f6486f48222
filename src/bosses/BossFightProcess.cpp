/*
 * Puts a fight's boss into the scene and takes it out again, and passes road clearing on to the
 * FindChunks on the same object. StartBossFight spawns the template and connects its beams or guns
 * to the lane shooters. EndBossFight returns the road at once but leaves the boss standing until
 * the delayed BossLeaves destroys it.
 */
#include "bosses/BossFightProcess.h"

#include "bosses/GManLaser.h"
#include "bosses/TerGun.h"
#include "common/AudioController.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/services/Log.h"
#include "run/FindChunks.h"
#include "run/Movement.h"

void BossFightProcess::Start() { findChunks = GetGameObject().GetComponent<FindChunks>(); }

// Looks again while the reference is empty, so a call that comes before Start still works. The
// result can be null, which is why the callers test it.
FindChunks* BossFightProcess::Finder() {
    if (!findChunks) findChunks = GetGameObject().GetComponent<FindChunks>();
    return findChunks.Get();
}

void BossFightProcess::StartBossFight() {
    if (Movement::Instance) Movement::Instance->SetActiveAbilityButton(false);
    if (!Boss_1_Prefab) {
        // The fight still runs its countdown and pays, with nobody to attack.
        eng::Debug::Log("BossFightProcess: no boss template, the fight has no boss");
        return;
    }
    eng::GameObject& boss = eng::Instantiate(*Boss_1_Prefab, bossPos, glm::quat(1, 0, 0, 0));
    Boss_1_Spawned = &boss;
    // A boss with neither component is fine: it simply gets no aim that follows the lane attacks.
    if (GManLaser* laser = boss.GetComponent<GManLaser>()) laser->Subscribe(_lineShooters);
    if (TerGun* gun = boss.GetComponent<TerGun>()) gun->Subscribe(_lineShooters);
}

void BossFightProcess::EndBossFight() {
    if (Movement::Instance) Movement::Instance->SetActiveAbilityButton(true);
    if (FindChunks* finder = Finder()) finder->ReturnChunks();
    // The delayed removal works on its own reference. A new StartBossFight within those 3 seconds
    // overwrites Boss_1_Spawned, and BossLeaves must still destroy the old boss, not the new one.
    _leaving = Boss_1_Spawned;
    Invoke(&BossFightProcess::BossLeaves, BOSS_LEAVES_SECONDS);
}

void BossFightProcess::BossLeaves() {
    if (AudioController::Instance) AudioController::Instance->PlayBackgroundMusicPlay();
    if (eng::GameObject* boss = _leaving.Get()) eng::Destroy(*boss);
    _leaving = {};
}

void BossFightProcess::RemoveChunks() {
    if (FindChunks* finder = Finder()) finder->RemoveChildObjectsExceptTownRoad1();
}

void BossFightProcess::RemoveChunksOnRespawn() {
    if (FindChunks* finder = Finder()) finder->RespawnChunksRemove();
}

void BossFightProcess::RemoveChunkWithoutParticles() {
    if (FindChunks* finder = Finder()) finder->RemoveChunkWithoutParticles();
}

void BossFightProcess::RemoveAfterJetpack() {
    if (FindChunks* finder = Finder()) finder->RemoveAfterJetpack();
}
