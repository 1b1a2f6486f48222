/*
 * Runs one lane's attacks against the fight's countdown. Update closes the lane choice near the
 * end, finds the boss, lets ChooseLane compare the boss's lane with order, and re-arms once the
 * boss is elsewhere. A match goes through BeginAim to DelayedShot, which waits and spawns the
 * projectiles of the boss's kind, while FireAtLane brings the shake and sound on its own timer.
 * Two flags tie this together: shot blocks a new lane choice and aimed blocks a new aim.
 */
#include "bosses/LineShooter.h"

#include "bosses/BossFightManager.h"
#include "bosses/BossTypeManager.h"
#include "bosses/PathsManager.h"
#include "common/AudioController.h"
#include "common/CameraShake.h"
#include "common/Countdown.h"
#include "common/ObjectPool.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/services/Random.h"
#include "run/PoliceZubbo.h"

namespace {

eng::Animator* AnimatorOf(const eng::GameObject* object) { return object ? object->GetComponent<eng::Animator>() : nullptr; }

void Trigger(eng::Animator* animator, const char* name) {
    if (animator) animator->SetTrigger(name);
}

// Lasers stand across the spawn point's lane, turned to run down the road towards the hero.
const glm::quat LASER_ROTATION = glm::angleAxis(glm::radians(-90.0f), glm::vec3(0, 1, 0));

} // namespace

void LineShooter::Start() {
    _angler = AnimatorOf(Angler.Get());
    // Holds only until Update knows the boss's kind and writes the real value.
    if (eng::Animator* a = _angler.Get()) a->SetBool("Spawner", true);
    aimed = false;
    if (eng::GameObject* object = eng::Find("BossFightManager")) bossManager = object->GetComponent<BossFightManager>();
    aim = AnimatorOf(AimSight.Get());
    if (aim1 && aim2) {
        _aim1 = AnimatorOf(aim1.Get());
        _aim2 = AnimatorOf(aim2.Get());
    }
}

bool LineShooter::HasCountdown() const {
    const BossFightManager* fight = bossManager.Get();
    return fight && fight->timer;
}

// Gives 0 when there is no manager or countdown. Update takes that as past STOP_AT, so a lane
// without a countdown stops instead of attacking.
double LineShooter::Remaining() const {
    const BossFightManager* fight = bossManager.Get();
    const Countdown* countdown = fight ? fight->timer.Get() : nullptr;
    return countdown ? countdown->remainingTime : 0;
}

bool LineShooter::HasKind() const { return static_cast<bool>(bossTypeManager); }

// Falls back to the shooter while the kind is unknown; HasKind tells the two cases apart.
BossType LineShooter::Kind() const {
    const BossTypeManager* kind = bossTypeManager.Get();
    return kind ? kind->bossType : BossType::Shooter;
}

void LineShooter::Update() {
    // With the countdown gone (the run's final loss took it) there is no fight to attack in.
    if (bossManager && !HasCountdown()) return;
    // This has to run before ChooseLane. With 2.0 s left and the boss in another lane, the re-arm
    // further down clears both flags late in the frame, and this sets them again in the next one
    // before a lane can be chosen. An attack already aimed may still fire until 1.6 s, when EndAll
    // stops its routine.
    if (bossManager) {
        const double remaining = Remaining();
        if (remaining <= STOP_AT) {
            aimed = shot = true;
            EndAll();
        }
        if (remaining <= NO_NEW_AIM_AT) aimed = shot = true;
    }
    const bool attacking = BossFightManager::Instance && BossFightManager::Instance->Started;
    // Only the projectile last stored in bulletSpawned is withdrawn when the attack phase is off;
    // the others run out their own lifetimes.
    if (!attacking)
        if (eng::GameObject* last = bulletSpawned.Get()) {
            Despawn(*last);
            bulletSpawned = {};
        }
    const bool lost = PoliceZubbo::Instance && PoliceZubbo::Instance->_Lost;
    if (!attacking || lost) return;
    FindBoss();
    if (!_started) {
        _started = true;
        StartRoutine(AttackLoop());
    } else if (_delayStart) {
        ChooseLane();
    }
    // Read again because FindBoss may just have set another manager.
    const double remaining = Remaining();
    if (remaining <= STOP_AT) aimed = true;
    if (HasKind()) {
        AimShootDelay = AIM_SHOOT_DELAY;
        if (eng::Animator* a = _angler.Get()) a->SetBool("Spawner", Kind() == BossType::Spawner);
        // One visit of the boss brings one attack: a lane with order 1 stays closed while
        // LineOrder is 1 and opens when it becomes 0 or -1. With 18 s or more left nothing is
        // re-armed.
        const PathsManager* paths = pathsManager.Get();
        if (paths && paths->LineOrder != static_cast<float>(order) && remaining < REARM_BELOW) shot = aimed = false;
    }
    // Takes back a re-arm made just above, so the flags end the frame set.
    if (remaining <= STOP_AT) {
        aimed = shot = true;
        EndAll();
    }
}

// Runs every attacking frame, so the scene-wide search is made only while no PathsManager is
// known. The kind is read from the object that holds the PathsManager, which ties it to the
// present boss. A manager among the parents replaces the one Start found by name.
void LineShooter::FindBoss() {
    if (BossFightManager* fight = GetGameObject().GetComponentInParent<BossFightManager>()) bossManager = fight;
    // The boss lives for one fight; a known one is kept while it lasts.
    if (!pathsManager) pathsManager = eng::FindObjectOfType<PathsManager>();
    if (const PathsManager* paths = pathsManager.Get()) bossTypeManager = paths->GetGameObject().GetComponent<BossTypeManager>();
}

void LineShooter::EndAll() { StopAllRoutines(); }

// Makes the first lane choice, then after a second sets _delayStart, from which point Update makes
// the choice every frame. It runs once, as _started is not cleared in this code.
eng::Routine LineShooter::AttackLoop() {
    ChooseLane();
    co_await eng::WaitForSeconds{1};
    _delayStart = true;
}

void LineShooter::ChooseLane() {
    if (shot) return;
    // Set before the lane is known to match, so a choice without an attack closes the lane too,
    // until Update re-arms it.
    shot = true;
    const PathsManager* paths = pathsManager.Get();
    if (!paths) return;
    const float lane = paths->LineOrder;
    const float z = paths->GetTransform().Position().z;
    bool l = false, m = false, r = false;
    // The z values are compared exactly, so the PathsManager has to stand on the very constants; a
    // position merely close to one matches nothing. The z tells an attack on a side lane alone
    // from one that takes in the middle.
    if (order == 1 && lane == 1 && z == PathsManager::RIGHT_Z) {
        AimSightAction();
        r = true;
    } else if (order == 1 && lane == 1 && z == PathsManager::MID_RIGHT_Z) {
        RightMidAim();
        m = r = true;
    } else if (order == -1 && lane == -1 && z == PathsManager::LEFT_Z) {
        AimSightAction();
        l = true;
    } else if (order == -1 && lane == -1 && z == PathsManager::LEFT_MID_Z) {
        LeftMidAim();
        l = m = true;
    } else if (order == 0 && lane == 0) {
        // A draw of 0 attacks both sides and leaves the middle free. Without a random source the
        // middle is attacked.
        eng::Random* random = eng::Random::Current();
        if (!random || random->Range(0, 4) != 0) {
            AimSightAction();
            m = true;
        } else {
            BothAim();
            l = r = true;
        }
    } else {
        return;
    }
    // With the default times the shake and sound come 0.6 s after the choice and the projectiles
    // 0.8 s after it, so the player is warned 0.2 s ahead.
    Invoke(&LineShooter::FireAtLane, TimeToFire);
    Attacked.Invoke(l, m, r);
}

void LineShooter::FireAtLane() {
    if (PathsManager* paths = pathsManager.Get()) paths->Boss_Shoot();
    if (CameraShake::Instance) CameraShake::Instance->StartShake();
    AudioController* audio = AudioController::Instance;
    if (!audio) return;
    switch (Kind()) {
    case BossType::Shooter: audio->PlayShootContainer(); break;
    case BossType::Spawner: audio->PlayShootSpawner(); break;
    case BossType::Laser: audio->PlayShootLaser(); break;
    }
}

bool LineShooter::BeginAim() {
    if (aimed) return false;
    PrepareAttack.Invoke();
    aimed = true;
    return true;
}

void LineShooter::AimSightAction() {
    if (!BeginAim()) return;
    // Remembers the lane at the moment of aiming. The boss can move on during the delay, and
    // DelayedShot picks the laser's point from this value.
    if (const PathsManager* paths = pathsManager.Get()) currentOrder = static_cast<int>(paths->LineOrder);
    Trigger(aim.Get(), "Shoot");
    StartShooting();
}

void LineShooter::RightMidAim() {
    if (!BeginAim()) return;
    RightMidShoot();
    Trigger(right.Get(), "Shoot");
    Trigger(mid.Get(), "Shoot");
}

void LineShooter::LeftMidAim() {
    if (!BeginAim()) return;
    LeftMidShoot();
    Trigger(left.Get(), "Shoot");
    Trigger(mid.Get(), "Shoot");
}

void LineShooter::BothAim() {
    if (!BeginAim()) return;
    ShootBoth();
    Trigger(_aim1.Get(), "Shoot");
    Trigger(_aim2.Get(), "Shoot");
}

void LineShooter::StartShooting() { StartRoutine(DelayedShot(Volley::Single)); }
void LineShooter::LeftMidShoot() { StartRoutine(DelayedShot(Volley::LeftMid)); }
void LineShooter::RightMidShoot() { StartRoutine(DelayedShot(Volley::RightMid)); }
void LineShooter::ShootBoth() { StartRoutine(DelayedShot(Volley::Both)); }

// Waits out the aim, then picks the spawn points by volley and the projectile by kind. A single
// volley leaves b empty, and SpawnAt skips an empty point, so one and two lanes share the same
// routines.
eng::Routine LineShooter::DelayedShot(Volley volley) {
    co_await eng::WaitForSeconds{AimShootDelay};
    const BossType kind = Kind();
    if (kind == BossType::Shooter || kind == BossType::Laser) Trigger(_angler.Get(), "Shoot");
    eng::Ref<eng::GameObject> a, b;
    switch (volley) {
    case Volley::Single: a = spawnPoint; break;
    case Volley::Both: a = spawnPoint1, b = spawnPoint2; break;
    case Volley::LeftMid: a = spawnPoint_Left, b = spawnPoint_Mid; break;
    case Volley::RightMid: a = spawnPoint_Right, b = spawnPoint_Mid; break;
    }
    switch (kind) {
    case BossType::Shooter: co_await ShooterBurst(a, b, volley != Volley::Single); break;
    case BossType::Laser:
        switch (volley) {
        case Volley::Single: {
            const eng::Ref<eng::GameObject> point = currentOrder == 0 ? MidLaserPoint : currentOrder == 1 ? RightLaserPoint : LeftLaserPoint;
            co_await Lasers(point, {}, LASER_LIFETIME);
            break;
        }
        case Volley::Both: co_await Lasers(LeftLaserPoint, RightLaserPoint, TWO_LASERS_LIFETIME); break;
        case Volley::LeftMid: co_await Lasers(LeftLaserPoint, MidLaserPoint, TWO_LASERS_LIFETIME); break;
        case Volley::RightMid: co_await Lasers(RightLaserPoint, MidLaserPoint, TWO_LASERS_LIFETIME); break;
        }
        break;
    case BossType::Spawner: {
        const bool longLived = volley == Volley::Both || volley == Volley::RightMid;
        co_await Heads(a, b, longLived ? SIDE_HEADS_LIFETIME : HEAD_LIFETIME);
        break;
    }
    }
}

// Returns null when the template or the point is missing, so callers can pass an empty second
// point. Lasers take the fixed rotation, other projectiles that of their point.
eng::GameObject* LineShooter::SpawnAt(const eng::Prefab* prefab, const eng::GameObject* point, float lifetime, bool laser) {
    if (!prefab || !point) return nullptr;
    const eng::Transform& t = point->GetTransform();
    return &SpawnFrom(pool.Get(), *prefab, t.Position(), laser ? LASER_ROTATION : t.Rotation(), lifetime);
}

// A single lane fires numberOfPrefabs + 1 bullets; two lanes fire as many volleys of two.
eng::Routine LineShooter::ShooterBurst(eng::Ref<eng::GameObject> a, eng::Ref<eng::GameObject> b, bool setsShot) {
    // With the default of 5, i runs from 0 to 5: six volleys, the last 0.3 s after the first. The
    // points are looked up anew for each volley, as they may vanish during the waits.
    for (int i = 0; i <= numberOfPrefabs; ++i) {
        if (eng::GameObject* first = SpawnAt(bulletPrefab, a.Get(), BULLET_LIFETIME, false)) bulletSpawned = first;
        if (setsShot) {
            SpawnAt(bulletPrefab, b.Get(), BULLET_LIFETIME, false);
            // Update may have re-armed the lane during the burst; this closes it again until the
            // next re-arm.
            if (i == numberOfPrefabs) shot = true;
        }
        co_await eng::WaitForSeconds{VOLLEY_GAP};
    }
}

// Lasers are not stored in bulletSpawned, so they end by their lifetime alone, well within the
// one-second wait.
eng::Routine LineShooter::Lasers(eng::Ref<eng::GameObject> a, eng::Ref<eng::GameObject> b, float lifetime) {
    SpawnAt(laserPrefab, a.Get(), lifetime, true);
    SpawnAt(laserPrefab, b.Get(), lifetime, true);
    co_await eng::WaitForSeconds{1};
}

// Only the head from the first point is stored in bulletSpawned and so withdrawn with the attack
// phase; the second lives out its lifetime.
eng::Routine LineShooter::Heads(eng::Ref<eng::GameObject> a, eng::Ref<eng::GameObject> b, float lifetime) {
    if (eng::GameObject* first = SpawnAt(SpawnersHeadPrefab, a.Get(), lifetime, false)) bulletSpawned = first;
    SpawnAt(SpawnersHeadPrefab, b.Get(), lifetime, false);
    co_await eng::WaitForSeconds{1};
}
