/*
 * Settles what kind of boss this is when it appears, then shows the matching model, starts its
 * theme and counts the fight. The choice is kept in two places: bossType, which the lane shooters
 * read, and the fight manager's lastBossType, which the next boss's draw must avoid.
 */
#include "bosses/BossTypeManager.h"

#include "bosses/BossFightManager.h"
#include "common/AudioController.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/services/Random.h"
#include "platform/services/Tally.h"

std::string_view BossFightCounter(BossType type) {
    switch (type) {
    case BossType::Shooter: return "bosses.fight.shooter";
    case BossType::Spawner: return "bosses.fight.spawner";
    case BossType::Laser: return "bosses.fight.laser";
    }
    return "bosses.fight.unknown";
}

// The model order is not a cast of the enum, so indexing bossObjects has to go through this
// mapping.
int BossTypeManager::ModelIndexOf(BossType type) {
    switch (type) {
    case BossType::Shooter: return SHOOTER_MODEL;
    case BossType::Laser: return LASER_MODEL;
    case BossType::Spawner: return SPAWNER_MODEL;
    }
    return SHOOTER_MODEL;
}

// Draws until the kind differs from the last one. Without a random source the next kind in turn is
// taken, 2 being followed by 0; it has to differ from last, or the loop would not end. Without a
// manager last is -1, so the first draw stands.
BossType BossTypeManager::GetRandomBossType() {
    BossFightManager* manager = bossManager.Get();
    const int last = manager ? manager->lastBossType : -1;
    eng::Random* random = eng::Random::Current();
    int drawn = 0;
    do {
        drawn = random ? random->Range(0, 3) : (last + 1) % 3;
    } while (drawn == last);
    if (manager) manager->lastBossType = drawn;
    return static_cast<BossType>(drawn);
}

// The manager must be set before the draw, which reads and writes its lastBossType. With Debug on,
// and no developer kind, bossType stays as it was set and lastBossType is left alone.
void BossTypeManager::Start() {
    bossManager = BossFightManager::Instance;
    if (BossFightManager::DeveloperKind >= 0 && BossFightManager::DeveloperKind <= 2) {
        bossType = static_cast<BossType>(BossFightManager::DeveloperKind);
        if (BossFightManager* manager = bossManager.Get()) manager->lastBossType = BossFightManager::DeveloperKind;
    } else if (!Debug) {
        bossType = GetRandomBossType();
    }
    BossAnimator = GetGameObject().GetComponentInChildren<eng::Animator>();
    if (eng::Animator* a = BossAnimator.Get()) a->SetTrigger("Start");
    // Everything goes off before one model goes on, so a model left active in the template cannot
    // show beside the chosen one.
    for (const auto& model : bossObjects)
        if (eng::GameObject* object = model.Get()) object->SetActive(false);
    if (eng::GameObject* shown = bossObjects[static_cast<std::size_t>(ModelIndexOf(bossType))].Get()) {
        shown->SetActive(true);
        BossAnimator = shown->GetComponentInChildren<eng::Animator>();
    }
    if (AudioController::Instance) AudioController::Instance->BossTheme(static_cast<int>(bossType));
    eng::Tally::Count(BossFightCounter(bossType));
}
