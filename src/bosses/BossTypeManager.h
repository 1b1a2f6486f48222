#pragma once
#include <array>
#include <string_view>

#include "common/Enums.h"
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

class BossFightManager;
namespace eng {
class Animator;
class GameObject;
}

// The boss's kind: drawn when the boss appears, never the same as the previous boss's, and shown
// by making that kind's model the only one active.
class BossTypeManager final : public eng::Component {
public:
    // Model order of bossObjects: the shooter, the laser boss, the spawner.
    static constexpr int SHOOTER_MODEL = 0;
    static constexpr int LASER_MODEL = 1;
    static constexpr int SPAWNER_MODEL = 2;

    bool Debug = false;
    BossType bossType = BossType::Shooter;
    std::array<eng::Ref<eng::GameObject>, 3> bossObjects;
    eng::Ref<eng::Animator> BossAnimator;
    eng::Ref<BossFightManager> bossManager;

    BossType GetRandomBossType();
    static int ModelIndexOf(BossType type);

    void Start() override;
};

// The headless summary's count of fights of a kind: "bosses.fight.shooter" and the like.
std::string_view BossFightCounter(BossType type);
