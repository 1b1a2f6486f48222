/*
 * Prepares the boss fight in two stages. BossTemplates makes the shared animator controllers and
 * registers the prefabs for projectiles, effects and the boss, each a name with a builder
 * function. BuildBossFight then takes that library, fills the scene's BossFightManager with
 * catalogue values and HUD parts, prewarms one object pool, lays out the points of the three lanes
 * and gives a BossFightProcess one line shooter per lane. Lanes are numbered -1, 0 and 1
 * throughout, and positions, names and array slots are derived from that number.
 */
#include "content/BossTemplates.h"

#include <array>
#include <string>
#include <utility>

#include "bosses/BossBehavior.h"
#include "bosses/BossFightManager.h"
#include "bosses/BossFightProcess.h"
#include "bosses/BossRandomPosition.h"
#include "bosses/BossTypeManager.h"
#include "bosses/BulletCharge.h"
#include "bosses/GManLaser.h"
#include "bosses/GManLaserPoints.h"
#include "bosses/GManLaserVisualsHandler.h"
#include "bosses/HeadTaps.h"
#include "bosses/LineShooter.h"
#include "bosses/PathsManager.h"
#include "bosses/SantaGiftBullet.h"
#include "bosses/SpawnerBoss.h"
#include "bosses/SummonBullet.h"
#include "bosses/TerGun.h"
#include "common/Countdown.h"
#include "common/ObjectPool.h"
#include "common/StateLooks.h"
#include "content/Templates.h"
#include "content/looks/BossAnimators.h"
#include "content/looks/BossModels.h"
#include "content/looks/Shapes.h"
#include "content/ui/BossHud.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Lifetime.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderers.h"
#include "platform/services/Log.h"
#include "platform/ui/Widgets.h"
#include "run/FindChunks.h"

namespace content {

namespace {

using eng::Primitive;

constexpr int ATTACK_LAYER = 6;
// Where the projectiles leave the boss and where the beams and guns aim, along the road.
constexpr float SPAWN_X = 12.5f;
constexpr float SPAWN_Y = 1.0f;
constexpr float LASER_Y = 0.9f;
constexpr float AIM_X = 0.5f;
// The aim markers lie on the road from just ahead of the hero up to the boss.
constexpr float MARKER_NEAR_X = 0.8f;
// The same distance as SPAWN_X, so a marker ends where the projectiles start; change the two
// together.
constexpr float MARKER_FAR_X = 12.5f;

// Order -1 is the left lane, 0 the middle and 1 the right. z falls as the order grows, so they lie
// at MID_Z + 2, MID_Z and MID_Z - 2.
float LaneZ(int order) { return PathsManager::MID_Z - 2.0f * static_cast<float>(order); }

// Makes a projectile hurt the hero: a trigger on the boss's attack layer, tagged as an obstacle.
void Harmful(eng::GameObject& root) {
    // Sets the layer and tag only; each projectile builder adds a trigger collider of its own
    // shape afterwards.
    root.SetLayer(ATTACK_LAYER);
    root.SetTag("Obstacles");
}

eng::Prefab Effect(std::string name, glm::vec4 colour, int count, float lifetime, float speed, float size) {
    // The builder captures by value, because it is kept in the prefab after this call's arguments
    // are gone.
    return {std::move(name), [=](eng::GameObject& root) { AddBurst(root, colour, count, lifetime, speed, size); }};
}

void BuildBullet(eng::GameObject& root, const BossCatalogue& data, const eng::Prefab* coins) {
    Harmful(root);
    root.AddComponent<eng::SphereCollider>(0.35f, glm::vec3(0), true);
    auto& bullet = root.AddComponent<SummonBullet>();
    bullet.speed = data.bulletSpeed;
    bullet.CoinsZubbo = coins;
    // The looks sit on a child, apart from the root that carries the collider and the bullet's
    // motion.
    eng::GameObject& looks = Child(root, "Looks");
    looks.AddComponent<SantaGiftBullet>();
    BuildGiftLooks(looks);
}

void BuildHead(eng::GameObject& root, const BossCatalogue& data, const eng::Prefab* hit, const eng::Prefab* coins,
               const eng::Prefab* shot) {
    Harmful(root);
    root.AddComponent<eng::SphereCollider>(0.6f, glm::vec3(0), true);
    auto& head = root.AddComponent<SummonBullet>();
    // The head uses the same component as the gift bullet; this flag marks it as the head variant.
    head.ZubboHead = true;
    // Taken from the charge component's constant, not from the catalogue's bulletSpeed, which sets
    // the plain bullet's speed.
    head.speed = bulletcharge::RELEASE_SPEED;
    head.ParticlesZubboHead = hit;
    head.CoinsZubbo = coins;
    head.Projectile = shot;
    auto& charge = root.AddComponent<bulletcharge>();
    // Both components are on the same root, so the pointer lasts as long as the charge that uses
    // it.
    charge.bullet = &head;
    charge.chargeSeconds = data.headChargeSeconds;
    eng::GameObject& looks = Child(root, "Looks");
    looks.AddComponent<SantaGiftBullet>();
    BuildHeadLooks(looks, data.looks[static_cast<std::size_t>(BossType::Spawner)]);
    // A glowing halo and an arrow over the heads that can take a tap.
    eng::GameObject& marker = Child(root, "ClickMe");
    eng::GameObject& halo = Part(marker, "Halo", Primitive::Sphere, Rgb(1, 0.9f, 0.2f, 0.35f), {0, 0, 0}, glm::vec3(1.6f));
    halo.GetComponent<eng::MeshRenderer>()->material = "seeThrough";
    halo.GetComponent<eng::MeshRenderer>()->castShadow = false;
    // Two boxes make the arrow, a wide one of 0.42 below and a narrow one of 0.24 above it; the 45
    // degree turn brings their corners to the front.
    for (auto [y, size] : {std::pair{1.25f, 0.42f}, std::pair{1.55f, 0.24f}}) {
        eng::GameObject& arrow = Part(marker, "Arrow", Primitive::Box, Rgb(1, 0.9f, 0.2f), {0, y, 0}, {size, 0.18f, size}, {0, 45, 0});
        arrow.GetComponent<eng::MeshRenderer>()->material = "glow";
    }
    // Halo and arrow share this parent, so one pulse and one clickMe pointer serve them together.
    marker.AddComponent<PulseLook>();
    head.clickMe = &marker;
}

// Spawned turned -90 degrees about y, so its local +z runs down the lane towards the hero.
void BuildLaser(eng::GameObject& root, const BossCatalogue& data, glm::vec3 colour) {
    Harmful(root);
    const float length = data.laserLength;
    // The centre lies half a length ahead, so the box starts at the root and ends where the beam
    // does. For a root at LASER_Y, 0.9 up, it covers heights 0 to 3.
    root.AddComponent<eng::BoxCollider>(glm::vec3(1.2f, 3.0f, length), glm::vec3(0, 0.6f, length / 2), true);
    auto& beam = root.AddComponent<eng::LineBeam>();
    beam.localEnd = {0, 0, length};
    beam.width = 0.7f;
    beam.color = Rgb(colour, 0.85f);
    GlowPart(root, "Core", Primitive::Box, Rgb(1, 0.9f, 0.9f), {0, 0, length / 2}, {0.18f, 0.18f, length});
}

void BuildBoss(eng::GameObject& root, const BossCatalogue& data, std::shared_ptr<const eng::AnimatorController> model) {
    auto& kind = root.AddComponent<BossTypeManager>();
    auto& paths = root.AddComponent<PathsManager>();
    auto& behaviour = root.AddComponent<BossBehavior>();
    auto& eyes = root.AddComponent<GManLaser>();
    auto& visuals = root.AddComponent<GManLaserVisualsHandler>();
    auto& guns = root.AddComponent<TerGun>();
    paths.bossTypeManager = &kind;
    paths.moveSpeed = data.moveSpeed;
    // BuildBossFight gives the same catalogue value to the process as bossPos, so the path's first
    // target agrees with it.
    paths.nextPosition = data.bossPos;
    eyes._offset = {4, 0, 0};
    guns._offset = {3, 0, 0};

    eng::GameObject& models = Child(root, "Models");
    // This animator sits on the parent of the three kinds' models. Paths and behaviour both drive
    // it, so they need not know which model is in use, and recoilOnly limits what its look
    // applies.
    auto& recoil = models.AddComponent<eng::Animator>(model);
    models.AddComponent<BossModelLook>().recoilOnly = true;
    paths.animator = &recoil;
    behaviour.animator = &recoil;

    // Gives each kind's model its own animator on the shared controller and files it in
    // bossObjects under the kind's index, which must be a valid slot there.
    const auto kindModel = [&](const char* name, int index) -> eng::GameObject& {
        eng::GameObject& m = Child(models, name);
        m.AddComponent<eng::Animator>(model);
        m.AddComponent<BossModelLook>();
        kind.bossObjects[static_cast<std::size_t>(index)] = &m;
        return m;
    };
    const auto& looks = data.looks;
    // The catalogue's looks are ordered shooter 0, spawner 1, laser 2, while the model slots take
    // their numbers from BossTypeManager. The guns, eyes and visuals are on the root, so the model
    // builders are handed them.
    BuildShooterModel(kindModel("ShooterModel", BossTypeManager::SHOOTER_MODEL), looks[0], guns);
    BuildLaserModel(kindModel("LaserModel", BossTypeManager::LASER_MODEL), looks[2], eyes, visuals);
    eng::GameObject& spawner = kindModel("SpawnerModel", BossTypeManager::SPAWNER_MODEL);
    BuildSpawnerModel(spawner, looks[1]);
    // SpawnerBoss and HeadTaps are put on the spawner's model rather than on the root, so they
    // belong to that kind alone.
    spawner.AddComponent<SpawnerBoss>().ZubboHeadsMinCount = data.ZubboHeadsMinCount;
    spawner.AddComponent<HeadTaps>();
    // One of its heads floats about over the lanes.
    eng::GameObject& imp = Child(spawner, "Imp", {0.5f, 3.2f, 0});
    BuildHeadLooks(Child(imp, "Looks"), looks[1]);
    // Scale and roaming act on the parent, so the looks below it keep their own local transform.
    imp.GetTransform().SetLocalScale(glm::vec3(0.6f));
    imp.AddComponent<BossRandomPosition>().moveSpeed = 0.4f;
}

// A lane-long marker on the road that shows while its animator plays "Shoot".
eng::Animator& AimMarker(eng::GameObject& parent, std::string name, int lane, const BossTemplates& lib) {
    eng::GameObject& aim = Child(parent, std::move(name), {0, 0.03f, LaneZ(lane)});
    auto& animator = aim.AddComponent<eng::Animator>(lib.AimController());
    eng::GameObject& marker = Child(aim, "Marker");
    // From 0.8 to 12.5 the strip is 11.7 long, and its centre is the midpoint, 6.65.
    const float length = MARKER_FAR_X - MARKER_NEAR_X;
    eng::GameObject& strip = Part(marker, "Strip", Primitive::Box, Rgb(1, 0.1f, 0.1f, 0.35f),
                                  {(MARKER_NEAR_X + MARKER_FAR_X) / 2, 0, 0}, {length, 0.02f, 1.7f});
    strip.GetComponent<eng::MeshRenderer>()->material = "seeThrough";
    // These distances are fixed, so a change to the marker's near or far end needs them checked by
    // hand.
    for (float x : {2.0f, 5.0f, 8.0f, 11.0f}) {
        eng::GameObject& chevron = Part(marker, "Chevron", Primitive::Box, Rgb(1, 0.25f, 0.15f), {x, 0.02f, 0}, {0.25f, 0.03f, 1.2f});
        chevron.GetComponent<eng::MeshRenderer>()->material = "glow";
    }
    eng::GameObject& ring = Part(marker, "Target", Primitive::Cylinder, Rgb(1, 0.15f, 0.1f, 0.9f), {MARKER_NEAR_X + 0.4f, 0.02f, 0},
                                 {1.6f, 0.03f, 1.6f});
    ring.GetComponent<eng::MeshRenderer>()->material = "glow";
    // Only the child is hidden. The parent stays active, because its animator has to keep running
    // for StateShowLook to show the marker again.
    marker.SetActive(false);
    aim.AddComponent<StateShowLook>().shown = &marker;
    return animator;
}

// Holds the lane points by order. Orders start at -1 and arrays at 0, so the slot is order + 1:
// left 0, middle 1, right 2. The accessors return a reference to the stored pointer, so the same
// call both fills and reads a slot; the order is not range checked.
struct LanePoints {
    std::array<eng::GameObject*, 3> spawn{};
    std::array<eng::GameObject*, 3> laser{};
    eng::GameObject*& Spawn(int order) { return spawn[static_cast<std::size_t>(order + 1)]; }
    eng::GameObject*& Laser(int order) { return laser[static_cast<std::size_t>(order + 1)]; }
};

LineShooter& Shooter(eng::GameObject& manager, int order, LanePoints& points, ObjectPool& pool, const BossTemplates& lib) {
    static const char* NAMES[] = {"LineShooterLeft", "LineShooterMid", "LineShooterRight"};
    eng::GameObject& object = Child(manager, NAMES[order + 1]);
    auto& shooter = object.AddComponent<LineShooter>();
    const BossCatalogue& data = lib.Data();
    shooter.order = order;
    shooter.TimeToFire = data.TimeToFire;
    shooter.numberOfPrefabs = data.numberOfPrefabs;
    shooter.bulletPrefab = &lib.Bullet();
    shooter.SpawnersHeadPrefab = &lib.Head();
    shooter.laserPrefab = &lib.Laser();
    shooter.pool = &pool;
    eng::GameObject& angler = Child(object, "Angler", {PathsManager::X, 0, LaneZ(order)});
    angler.AddComponent<eng::Animator>(lib.AnglerController());
    shooter.Angler = &angler;
    // Besides its own lane's spawn point, a shooter copies the points of all three lanes. They
    // must all be set before the first shooter is made, or it would keep null for the lanes still
    // to come.
    shooter.spawnPoint = points.Spawn(order);
    shooter.spawnPoint1 = points.Spawn(-1);
    shooter.spawnPoint2 = points.Spawn(1);
    shooter.spawnPoint_Left = points.Spawn(-1);
    shooter.spawnPoint_Mid = points.Spawn(0);
    shooter.spawnPoint_Right = points.Spawn(1);
    shooter.LeftLaserPoint = points.Laser(-1);
    shooter.MidLaserPoint = points.Laser(0);
    shooter.RightLaserPoint = points.Laser(1);
    shooter.AimSight = &AimMarker(object, "AimSight", order, lib).GetGameObject();
    // AimSight marks the shooter's own lane; these extra markers cover others. The middle shooter
    // gets both outer lanes as objects, while a side shooter gets its own side and the middle as
    // animators: order -1 fills left and mid and leaves right as it was.
    if (order == 0) {
        shooter.aim1 = &AimMarker(object, "Aim1", -1, lib).GetGameObject();
        shooter.aim2 = &AimMarker(object, "Aim2", 1, lib).GetGameObject();
    } else {
        (order < 0 ? shooter.left : shooter.right) = &AimMarker(object, order < 0 ? "AimLeft" : "AimRight", order, lib);
        shooter.mid = &AimMarker(object, "AimMid", 0, lib);
    }
    return shooter;
}

} // namespace

// The address returned is kept in members and handed to other templates, so adding a later prefab
// must not move the earlier ones.
const eng::Prefab* BossTemplates::Add(eng::Prefab prefab) {
    _prefabs.push_back(std::move(prefab));
    return &_prefabs.back();
}

BossTemplates::BossTemplates(const BossCatalogue& data) : _data(data) {
    _model = MakeBossModelController();
    _aim = MakeAimController();
    _angler = MakeAnglerController();
    const glm::vec3 spawnerGlow = _data.looks[static_cast<std::size_t>(BossType::Spawner)].glow;
    // The bullet and head builders read _headHit, _coins and _shot from this object, so these
    // effects must be set by the time such a builder runs.
    _headHit = Add(Effect("ZubboHit", Rgb(0.45f, 1, 0.35f), 30, 0.7f, 7, 0.3f));
    _coins = Add(Effect("ZubboCoins", Rgb(1, 0.85f, 0.2f), 24, 0.7f, 5, 0.22f));
    _shot = Add({"HeadShot", [spawnerGlow](eng::GameObject& root) {
                     auto& look = root.AddComponent<eng::MeshRenderer>(Primitive::Sphere, Rgb(spawnerGlow));
                     look.material = "glow";
                     look.castShadow = false;
                     root.GetTransform().SetLocalScale(glm::vec3(0.35f));
                 }});
    // The builder captures this, so the BossTemplates object must stay at its address while the
    // prefab is in use. The same goes for the head, laser and boss below.
    _bullet = Add({"Santa500Coins", [this](eng::GameObject& root) { BuildBullet(root, _data, _coins); }});
    _head = Add({"ZubboSantaBulletPrefab", [this](eng::GameObject& root) { BuildHead(root, _data, _headHit, _coins, _shot); }});
    const glm::vec3 laserGlow = _data.looks[static_cast<std::size_t>(BossType::Laser)].glow;
    _laser = Add({"BossLaser", [this, laserGlow](eng::GameObject& root) { BuildLaser(root, _data, laserGlow); }});
    _boss = Add({"Boss", [this](eng::GameObject& root) { BuildBoss(root, _data, _model); }});
}

void BuildBossFight(eng::World& world, const BossHud& hud) {
    const BossTemplates& lib = Library::Get().Bosses();
    const BossCatalogue& data = lib.Data();
    eng::GameObject* managerObject = world.Find("BossFightManager");
    BossFightManager* fight = managerObject ? managerObject->GetComponent<BossFightManager>() : nullptr;
    // Leaves before anything is created, so a scene without the manager gets no half-wired pool or
    // shooters. Past this check managerObject is not null either, which the shooter loop at the
    // end relies on.
    if (!fight) {
        eng::Debug::LogError("BuildBossFight: the scene has no BossFightManager; no boss fights in this run");
        return;
    }
    fight->BossFightTargetScore = data.BossFightTargetScore;
    fight->TextCalled = data.TextCalled;
    fight->lastBossType = data.firstLastBossType;
    fight->healthBar = hud.healthBar;
    fight->BossName = hud.bossName;
    fight->text = hud.nameText;
    fight->anim2 = hud.reward;
    // The countdown is optional: without one, the timer is not set and nothing here subscribes
    // _EndBossFight.
    if (Countdown* countdown = hud.countdown) {
        countdown->minutes = data.countdownMinutes;
        countdown->seconds = data.countdownSeconds;
        countdown->remainingTime = data.countdownStartingRemaining;
        countdown->Ended.Add(fight, &BossFightManager::_EndBossFight);
        fight->timer = countdown;
    }

    eng::GameObject& poolObject = world.CreateObject("BossPool");
    auto& pool = poolObject.AddComponent<ObjectPool>();
    // Copies are made now, in the catalogue's numbers, to move their cost from the fight to the
    // setup.
    pool.Prewarm(lib.Bullet(), data.pooledBullets);
    pool.Prewarm(lib.Head(), data.pooledHeads);
    pool.Prewarm(lib.Laser(), data.pooledLasers);
    // The one count applies to each of the three effects: a value of 4 asks for 12 copies.
    for (const eng::Prefab* effect : {&lib.HeadHit(), &lib.Coins(), &lib.Shot()}) pool.Prewarm(*effect, data.pooledEffects);

    LanePoints points;
    eng::GameObject& spawnPoints = world.CreateObject("BossSpawnPoints");
    eng::GameObject& laserPoints = world.CreateObject("BossLaserPoints");
    eng::GameObject& aimPoints = world.CreateObject("GManLaserPoints");
    auto& lanes = aimPoints.AddComponent<GManLaserPoints>();
    for (int order = -1; order <= 1; ++order) {
        const std::string lane = order < 0 ? "Left" : order == 0 ? "Mid" : "Right";
        points.Spawn(order) = &Child(spawnPoints, lane, {SPAWN_X, SPAWN_Y, LaneZ(order)});
        points.Laser(order) = &Child(laserPoints, lane, {SPAWN_X, LASER_Y, LaneZ(order)});
        // Aim points share the projectiles' height but lie at x 0.5, the hero's end of the road,
        // 12 short of the spawn points.
        eng::GameObject& aim = Child(aimPoints, lane, {AIM_X, SPAWN_Y, LaneZ(order)});
        (order < 0 ? lanes.left : order == 0 ? lanes.mid : lanes.right) = &aim;
    }

    // Joins the scene's FindChunks object if there is one, and otherwise makes an object of that
    // name to hold the process.
    eng::GameObject* finderObject = world.Find("FindChunks");
    auto& process = (finderObject ? *finderObject : world.CreateObject("FindChunks")).AddComponent<BossFightProcess>();
    process.Boss_1_Prefab = &lib.Boss();
    process.bossPos = data.bossPos;
    fight->bossFightProcess = &process;
    // A second pass over the lanes, run once the first has filled every point. The shooters are
    // appended from left to right.
    for (int order = -1; order <= 1; ++order) process._lineShooters.emplace_back(&Shooter(*managerObject, order, points, pool, lib));
}

} // namespace content
