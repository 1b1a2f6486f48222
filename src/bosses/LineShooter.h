#pragma once
#include "common/Enums.h"
#include "common/ObjectPool.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Prefab.h"
#include "platform/core/Registry.h"

class BossFightManager;
class BossTypeManager;
class PathsManager;
namespace eng {
class Animator;
class GameObject;
}

// One lane's attacker during a fight's attack phase: when the boss stands in its lane it aims,
// announces the attack (PrepareAttack, Attacked) and sends the boss kind's projectiles down the
// lane or lanes: bullets for the shooter, lasers for the laser boss, heads for the spawner.
// Its flags carry over from one fight to the next.
class LineShooter final : public eng::Component {
public:
    static constexpr float AIM_SHOOT_DELAY = 0.8f;
    static constexpr double REARM_BELOW = 18;
    static constexpr double NO_NEW_AIM_AT = 2.6;
    static constexpr double STOP_AT = 1.6;
    static constexpr float VOLLEY_GAP = 0.06f;
    static constexpr float BULLET_LIFETIME = 2;
    static constexpr float LASER_LIFETIME = 0.35f;
    static constexpr float TWO_LASERS_LIFETIME = 0.4f;
    static constexpr float HEAD_LIFETIME = 2;
    static constexpr float SIDE_HEADS_LIFETIME = 4;

    int currentOrder = 0;
    eng::Ref<eng::GameObject> Angler;
    bool aimed = false;
    eng::Ref<eng::GameObject> LeftLaserPoint;
    eng::Ref<eng::GameObject> RightLaserPoint;
    eng::Ref<eng::GameObject> MidLaserPoint;
    const eng::Prefab* laserPrefab = nullptr;
    eng::Ref<BossTypeManager> bossTypeManager;
    float AimShootDelay = AIM_SHOOT_DELAY;
    float TimeToFire = 0.6f;
    int order = 0;
    const eng::Prefab* SpawnersHeadPrefab = nullptr;
    const eng::Prefab* bulletPrefab = nullptr;
    int numberOfPrefabs = 5;
    eng::Ref<eng::GameObject> spawnPoint;
    eng::Ref<eng::GameObject> spawnPoint1;
    eng::Ref<eng::GameObject> spawnPoint2;
    eng::Ref<eng::GameObject> spawnPoint_Left;
    eng::Ref<eng::GameObject> spawnPoint_Right;
    eng::Ref<eng::GameObject> spawnPoint_Mid;
    eng::Ref<eng::Animator> left;
    eng::Ref<eng::Animator> right;
    eng::Ref<eng::Animator> mid;
    eng::Ref<PathsManager> pathsManager;
    eng::Ref<BossFightManager> bossManager;
    bool shot = false;
    eng::Ref<eng::GameObject> AimSight;
    eng::Ref<eng::GameObject> aim1;
    eng::Ref<eng::GameObject> aim2;
    SpawnedRef bulletSpawned;
    eng::Event<> PrepareAttack;
    eng::Event<bool, bool, bool> Attacked;
    bool _started = false;
    bool _delayStart = false;
    // Where the projectiles come from and go back to; without one they are spawned and destroyed.
    eng::Ref<ObjectPool> pool;

    void FindBoss();
    void EndAll();
    void FireAtLane();
    void AimSightAction();
    void LeftMidAim();
    void RightMidAim();
    void BothAim();
    void StartShooting();
    void LeftMidShoot();
    void RightMidShoot();
    void ShootBoth();
    // One lane choice, as the attack phase runs it every frame.
    void ChooseLane();

    void Start() override;
    void Update() override;

private:
    enum class Volley { Single, Both, LeftMid, RightMid };
    eng::Routine AttackLoop();
    // The start every aim shares: false when this lane is already aimed at.
    bool BeginAim();
    eng::Routine DelayedShot(Volley volley);
    eng::Routine ShooterBurst(eng::Ref<eng::GameObject> a, eng::Ref<eng::GameObject> b, bool setsShot);
    eng::Routine Lasers(eng::Ref<eng::GameObject> a, eng::Ref<eng::GameObject> b, float lifetime);
    eng::Routine Heads(eng::Ref<eng::GameObject> a, eng::Ref<eng::GameObject> b, float lifetime);
    eng::GameObject* SpawnAt(const eng::Prefab* prefab, const eng::GameObject* point, float lifetime, bool laser);
    BossType Kind() const;
    bool HasKind() const;
    double Remaining() const;
    bool HasCountdown() const;

    eng::Ref<eng::Animator> aim;
    eng::Ref<eng::Animator> _aim1;
    eng::Ref<eng::Animator> _aim2;
    eng::Ref<eng::Animator> _angler;
};
