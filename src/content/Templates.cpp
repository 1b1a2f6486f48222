/*
 * Turns the loaded game data into templates, each a name paired with a builder that dresses an
 * object when it is run, so most of the assembly happens after the constructor has finished.
 * Library::Get() makes the shared instance on its first call, and Add() stores each template and
 * hands out the pointer that fields, lists and other builders keep. The constructor's order
 * matters, because some builders copy pointers set a few lines earlier. A chunk's builder makes
 * its groups, then walks the layout and passes each item to the helper for its kind, which fills
 * the matching group.
 */
#include "content/Templates.h"

#include <cmath>

#include "common/CountdownTimer.h"
#include "content/BoosterScene.h"
#include "content/BossTemplates.h"
#include "content/HeroTemplates.h"
#include "content/Managers.h"
#include "content/ShellTemplates.h"
#include "content/looks/GiftLooks.h"
#include "content/looks/HeroBody.h"
#include "content/looks/HeroPoses.h"
#include "content/looks/Shapes.h"
#include "content/looks/StreetScenery.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Lifetime.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "run/Car.h"
#include "run/CarObstacle.h"
#include "run/CarTrigger.h"
#include "run/CarZone.h"
#include "run/Coin.h"
#include "run/Obstacles.h"
#include "run/Projectiles.h"
#include "run/Ramp.h"
#include "run/RunnerChunk.h"

namespace content {

namespace {

using eng::Primitive;
using D = Dimensions;

eng::Prefab Burst(std::string name, glm::vec4 colour, int count, float lifetime, float speed, float size) {
    // The builder runs after this call has returned, so it captures its numbers by value;
    // references would point at dead parameters. The particles and the object carrying them get
    // the same lifetime.
    return {std::move(name), [=](eng::GameObject& root) {
                AddBurst(root, colour, count, lifetime, speed, size);
                root.AddComponent<eng::Lifetime>().seconds = lifetime;
            }};
}

void BuildCoinBody(eng::GameObject& root, bool air) {
    root.SetTag("Coin");
    // A flattened sphere standing across the road: the spin turns the object itself about y.
    constexpr glm::vec3 DISC{0.62f, 0.62f, 0.12f};
    root.GetTransform().SetLocalScale(DISC);
    // The radius is in the root's local units: dividing by the 0.62 scale lets the root's own
    // scaling bring it back to COIN_RADIUS.
    root.AddComponent<eng::SphereCollider>(D::COIN_RADIUS / DISC.x, glm::vec3(0), true);
    root.AddComponent<::Coin>().IsJetpack = air;
    auto& look = root.AddComponent<eng::MeshRenderer>(Primitive::Sphere, Rgb(1.0f, 0.8f, 0.15f));
    look.castShadow = false;
}

// The bullet's own root serves as its spawn transform, and the explosion stays a pointer to a
// template that must outlive the bullet.
void BuildBullet(eng::GameObject& root, const eng::Prefab* explosion) {
    root.AddComponent<eng::SphereCollider>(0.25f, glm::vec3(0), true);
    auto& bullet = root.AddComponent<::Bullet>();
    bullet.explosionParticle = explosion;
    bullet.spawnTrasnform = &root;
    auto& look = root.AddComponent<eng::MeshRenderer>(Primitive::Sphere, Rgb(1.0f, 0.35f, 0.1f));
    look.material = "glow";
    root.GetTransform().SetLocalScale(glm::vec3(0.35f));
}

// The length runs along x and the width along z. This adds parts alone: AddCar gives its car a
// collider and scripts, while AddRamp's parked cars use the bare model.
void BuildCarModel(eng::GameObject& car, glm::vec4 paint) {
    Part(car, "Body", Primitive::Box, paint, {0, 0.5f, 0}, {D::CAR_LENGTH, 0.6f, 1.4f});
    Part(car, "Cabin", Primitive::Box, Rgb(0.55f, 0.75f, 0.9f), {0.25f, 1.0f, 0}, {1.2f, 0.45f, 1.25f});
    // Each pass lays one long cylinder across the car, turned 90 degrees about x. At 1.5 against
    // the body's 1.4 it shows 0.05 on both sides, so it passes for a pair of wheels.
    for (float x : {-0.8f, 0.8f})
        Part(car, "Wheels", Primitive::Cylinder, Rgb(0.08f, 0.08f, 0.08f), {x, 0.25f, 0}, {0.5f, 1.5f, 0.5f}, {90, 0, 0});
}

} // namespace

const Library& Library::Get() {
    // The qualifier is needed, as plain Data() would name the member function here. Code run by
    // the constructor must not call Get(): re-entering a static's initialisation is undefined
    // behaviour, so HeroTemplates is handed the library itself.
    static const Library library(content::Data());
    return library;
}

// Defined here, where the types behind the unique_ptr members are complete; the header only
// declares them, and deleting an incomplete type would not compile.
Library::~Library() = default;

const BossTemplates& Library::Bosses() const {
    // The member is mutable so that a const library can fill it on first use. No lock covers the
    // test and the store, so callers must stay on one thread.
    if (!_bossTemplates) _bossTemplates = std::make_unique<BossTemplates>(_data.bosses);
    return *_bossTemplates;
}

const ShellTemplates& Library::Shell() const {
    if (!_shellTemplates) _shellTemplates = std::make_unique<ShellTemplates>();
    return *_shellTemplates;
}

const eng::Prefab& Library::Hero(int index) const { return _heroTemplates->RunBody(index); }

// Only append to the deque: erasing or inserting in the middle would invalidate pointers already
// held by fields and builders.
const eng::Prefab* Library::Add(eng::Prefab prefab) {
    _prefabs.push_back(std::move(prefab));
    return &_prefabs.back();
}

// Start chunks are searched first, so a name used in both lists gives the start chunk. An unknown
// name gives null, which the caller has to check.
const eng::Prefab* Library::FindChunk(std::string_view name) const {
    for (const auto* list : {&_startChunks, &_chunks})
        for (const eng::Prefab* p : *list)
            if (p->name == name) return p;
    return nullptr;
}

Library::Library(const GameData& data) : _data(data) {
    _explosion = Add(Burst("Explosion", Rgb(1.0f, 0.55f, 0.1f), 36, 0.8f, 8, 0.35f));
    _infection = Add(Burst("Infection", Rgb(0.4f, 1.0f, 0.3f), 24, 0.7f, 4, 0.25f));
    _coinPickup = Add(Burst("CoinPickup", Rgb(1.0f, 0.9f, 0.3f), 10, 0.35f, 3, 0.15f));
    _hideEffect = Add(Burst("HideEffect", Rgb(0.8f, 0.8f, 0.85f), 16, 0.5f, 3, 0.3f));
    _toiletBreak = Add(Burst("ToiletBreak", Rgb(0.95f, 0.95f, 1.0f), 30, 0.7f, 6, 0.3f));
    _obstacleBreak = Add(Burst("ObstacleBreak", Rgb(0.9f, 0.3f, 0.2f), 20, 0.6f, 5, 0.3f));
    _coin = Add({"Coin", [](eng::GameObject& root) { BuildCoinBody(root, false); }});
    // The capture copies the pointer's value now, so _explosion must already be set; moved above
    // that line, this would capture null for good.
    _bullet = Add({"Bullet", [explosion = _explosion](eng::GameObject& root) { BuildBullet(root, explosion); }});
    _blasterShot = Add({"BlasterShot", BuildBlasterShot});

    _heroController = MakeHeroController();
    _heroPoses = MakeHeroPoses();
    // The library is still under construction here. The effects, coin, shots, controller and poses
    // are set, but _pursuer and _managers are null and the chunk lists empty, so the HeroTemplates
    // constructor must not use those.
    _heroTemplates = std::make_unique<HeroTemplates>(*this);
    // MakePursuerController() runs once, when the lambda is made, and each pursuer built is given
    // that same captured controller.
    _pursuer = Add({"PoliceZubbo", [controller = MakePursuerController()](eng::GameObject& root) {
                        BuildPursuerBody(root, controller);
                    }});
    // Capturing this is sound because the library cannot be copied and the builder runs on a
    // finished one.
    _managers = Add({"Managers", [this](eng::GameObject& root) { BuildManagers(root, *this); }});

    // The layout is captured by copy, so each builder carries its own item list and does not
    // depend on the loop's reference.
    for (const ChunkLayout& layout : _data.chunks.startChunks)
        _startChunks.push_back(Add({layout.name, [this, layout](eng::GameObject& root) { BuildChunk(root, layout); }}));
    for (const ChunkLayout& layout : _data.chunks.chunks)
        _chunks.push_back(Add({layout.name, [this, layout](eng::GameObject& root) { BuildChunk(root, layout); }}));
}

void Library::BuildChunk(eng::GameObject& root, const ChunkLayout& layout) const {
    const float length = _data.tuning.road.chunkSize;
    const float laneWidth = _data.chunks.laneWidth;
    root.SetTag("Chunk");
    root.AddComponent<RunnerChunk>();
    // A little short of the chunk, so neighbouring chunks' volumes never touch each other; the
    // zones are wider than the gap.
    root.AddComponent<eng::BoxCollider>(glm::vec3(length - 0.5f, 0.4f, laneWidth * 3), glm::vec3(0, D::CHUNK_VOLUME_Y, 0), true);

    // The chunk's road is the street's own surface (content/StreetScenery.cpp), which also lies
    // under the chunks: a chunk removed in view leaves the same road. Houses are not the chunk's.
    AddRoadSurface(Child(root, "Road"), length, laneWidth);
    // The groups must be created in ChunkGroup order, Road first as 0 and Gifts last as 5, and are
    // made even when they stay empty. Skipping or reordering one would shift the sibling indices
    // after it.
    eng::GameObject& obstacles = Child(root, "Obstacles");
    eng::GameObject& cars = Child(root, "Cars");
    cars.SetTag("CarObstacle");
    eng::GameObject& coins = Child(root, "Coins");
    coins.SetTag("Coin");
    eng::GameObject& boosters = Child(root, "Boosters");
    eng::GameObject& gifts = Child(root, "Gifts");

    // Positions are relative to the chunk: lane 1 gives z = -laneWidth and lane 0 the middle. A
    // kind without a case below adds nothing.
    for (const ChunkItem& item : layout.items) {
        // Lane -1 is the hero's left, which lies towards world +z.
        const float z = -laneWidth * static_cast<float>(item.lane);
        switch (item.kind) {
        case ItemKind::Barrier: AddBarrier(obstacles, item, z); break;
        case ItemKind::Ramp: AddRamp(obstacles, item, z); break;
        case ItemKind::Car: AddCar(cars, item, z); break;
        case ItemKind::Coins: AddCoins(coins, item, z, false); break;
        case ItemKind::AirCoins: AddCoins(coins, item, z, true); break;
        case ItemKind::Booster: AddBooster(boosters, item, z, root); break;
        case ItemKind::Gift: AddGiftPickup(gifts, {item.x, 0, z}); break;
        }
    }
}

void Library::AddBarrier(eng::GameObject& group, const ChunkItem& item, float z) const {
    // Indexed by the shape's enum value, so the names must follow the enum's order and a new shape
    // needs an entry here as well as a case below.
    static const char* NAMES[] = {"LowBarrier", "Bar", "Wall"};
    eng::GameObject& o = Child(group, NAMES[static_cast<int>(item.shape)], {item.x, 0, z});
    o.SetTag("Obstacles");
    // Taking 0.2 off the lane width leaves 0.1 free on each side, which keeps a barrier out of the
    // neighbouring lanes.
    const float lane = _data.chunks.laneWidth - 0.2f;
    switch (item.shape) {
    case BarrierShape::Low:
        o.AddComponent<eng::BoxCollider>(glm::vec3(D::BARRIER_DEPTH, D::LOW_BARRIER_HEIGHT, lane - 0.1f),
                                         glm::vec3(0, D::LOW_BARRIER_HEIGHT / 2, 0), true);
        Part(o, "Board", Primitive::Box, Rgb(0.95f, 0.25f, 0.2f), {0, 0.55f, 0}, {0.15f, 0.4f, lane - 0.1f});
        // The board's near face is at x -0.075 and the stripe spans -0.09 to -0.07, so it stands
        // out towards the oncoming hero instead of being hidden inside the board.
        Part(o, "Stripe", Primitive::Box, Rgb(1, 1, 1), {-0.08f, 0.55f, 0}, {0.02f, 0.12f, lane - 0.15f});
        for (float side : {-1.0f, 1.0f})
            Part(o, "Leg", Primitive::Box, Rgb(0.3f, 0.3f, 0.3f), {0, 0.2f, side * (lane / 2 - 0.15f)}, {0.3f, 0.4f, 0.1f});
        break;
    case BarrierShape::Bar: {
        const float h = D::BAR_TOP - D::BAR_BOTTOM;
        // The collider covers just BAR_BOTTOM to BAR_TOP and leaves the space below open for
        // passing underneath.
        o.AddComponent<eng::BoxCollider>(glm::vec3(D::BARRIER_DEPTH, h, lane), glm::vec3(0, D::BAR_BOTTOM + h / 2, 0), true);
        Part(o, "Sign", Primitive::Box, Rgb(1.0f, 0.75f, 0.1f), {0, D::BAR_BOTTOM + h / 2, 0}, {0.2f, h, lane});
        Part(o, "Stripe", Primitive::Box, Rgb(0.1f, 0.1f, 0.1f), {-0.11f, D::BAR_BOTTOM + h / 2, 0}, {0.02f, 0.2f, lane - 0.1f});
        // The posts stand beside the collider's width: centred 0.04 beyond its edge and 0.08
        // thick, they end 0.08 out, still within the 0.1 margin of the lane.
        for (float side : {-1.0f, 1.0f})
            Part(o, "Post", Primitive::Box, Rgb(0.35f, 0.35f, 0.38f), {0, D::BAR_BOTTOM / 2, side * (lane / 2 + 0.04f)},
                 {0.1f, D::BAR_BOTTOM, 0.08f});
        break;
    }
    case BarrierShape::Wall:
        o.AddComponent<eng::BoxCollider>(glm::vec3(D::WALL_DEPTH, D::WALL_HEIGHT, lane), glm::vec3(0, D::WALL_HEIGHT / 2, 0), true);
        Part(o, "Block", Primitive::Box, Rgb(0.7f, 0.68f, 0.64f), {0, D::WALL_HEIGHT / 2, 0}, {D::WALL_DEPTH, D::WALL_HEIGHT, lane});
        Part(o, "Warning", Primitive::Box, Rgb(0.95f, 0.3f, 0.15f), {-D::WALL_DEPTH / 2 - 0.01f, 1.8f, 0}, {0.02f, 0.4f, lane - 0.2f});
        break;
    }
    // All shapes share this script. The slide mode comes from the item and not from the shape, so
    // the chunk data has to keep the two in agreement.
    auto& barrier = o.AddComponent<Obstacles>();
    barrier.slideMode = item.slideMode;
    barrier.obstacleID = item.obstacleID;
    barrier.explosionParticle = _explosion;
}

void Library::AddCar(eng::GameObject& group, const ChunkItem& item, float z) const {
    const float zone = _data.tuning.cars.zoneLength;
    // The slot is the road item the clearing operations find; the car is its first child.
    eng::GameObject& slot = Child(group, "CarSlot", {item.x, 0, z});
    slot.SetTag("CarObstacle");
    auto& car = Child(slot, "Car");
    car.SetTag("CarObstacle");
    car.AddComponent<eng::BoxCollider>(glm::vec3(D::CAR_LENGTH, 1.3f, 1.5f), glm::vec3(0, 0.65f, 0), true);
    static const glm::vec4 PAINTS[] = {Rgb(0.85f, 0.15f, 0.15f), Rgb(0.15f, 0.45f, 0.85f), Rgb(0.95f, 0.75f, 0.1f), Rgb(0.2f, 0.7f, 0.35f)};
    // The paint follows from the position, so a given slot looks the same each time: x = -6.7
    // gives 6, and 6 % 4 picks entry 2. Without fabs a negative x could give a negative index.
    BuildCarModel(car, PAINTS[static_cast<int>(std::fabs(item.x)) % 4]);
    // The hacked car turns about, so its muzzle ends up facing the road ahead.
    eng::GameObject& muzzle = Child(car, "Muzzle", {-D::CAR_LENGTH / 2 - 0.3f, 0.7f, 0});

    // The zone reaches from the car towards the hero along its lane.
    eng::GameObject& zoneObject = Child(slot, "CarZone");
    // Centring the box at -zone / 2 makes it run from -zone to 0; a zone length of 10 covers local
    // x -10 to 0. It is 2 high and keeps 0.2 clear of each lane edge.
    zoneObject.AddComponent<eng::BoxCollider>(glm::vec3(zone, 2, _data.chunks.laneWidth - 0.4f), glm::vec3(-zone / 2, 1, 0), true);
    // The slot's script comes first because the zone, the trigger and the car all store its
    // address. The slot points back at the car and the muzzle, so these links hold only while the
    // whole slot exists.
    auto& slotScript = slot.AddComponent<CarObstacle>();
    zoneObject.AddComponent<CarZone>().carObstacle = &slotScript;
    auto& carScript = car.AddComponent<Car>();
    car.AddComponent<CarTrigger>().carObstacle = &slotScript;
    carScript.carObstacle = &slotScript;
    slotScript.car = &carScript;
    slotScript.spawnTransform = &muzzle;
    slotScript.bulletPrefab = _bullet;
    slotScript.infectionParticle = _infection;
    slotScript.explosionParticle = _explosion;
}

void Library::AddRamp(eng::GameObject& group, const ChunkItem& item, float z) const {
    eng::GameObject& o = Child(group, "Ramp", {item.x, 0, z});
    o.SetTag("Ramp");
    const float width = _data.chunks.laneWidth - 0.2f;
    o.AddComponent<eng::BoxCollider>(glm::vec3(D::RAMP_LENGTH, D::RAMP_HEIGHT, width), glm::vec3(0, D::RAMP_HEIGHT / 2, 0), true);
    // The angle is converted from radians to degrees, and the plank is the hypotenuse, so that
    // once tilted it spans the full length and height. A ramp 4 long and 3 high would give about
    // 36.9 degrees and a plank of 5.
    const float slope = std::atan2(D::RAMP_HEIGHT, D::RAMP_LENGTH) * 57.29578f;
    const float plank = std::sqrt(D::RAMP_LENGTH * D::RAMP_LENGTH + D::RAMP_HEIGHT * D::RAMP_HEIGHT);
    Part(o, "Slope", Primitive::Box, Rgb(0.45f, 0.32f, 0.2f), {0, D::RAMP_HEIGHT / 2, 0}, {plank, 0.12f, width}, {0, 0, slope});
    Part(o, "Support", Primitive::Box, Rgb(0.35f, 0.25f, 0.16f), {D::RAMP_LENGTH / 2 - 0.1f, D::RAMP_HEIGHT / 2, 0},
         {0.2f, D::RAMP_HEIGHT, width});
    auto& ramp = o.AddComponent<Ramp>();
    // Cars stand in a row level with the ramp's top, 1.6, 4.4 and 7.2 past its end for the first
    // three. They start inactive, and the Ramp script reaches them through Cars, nearest first.
    for (int i = 0; i < item.cars; ++i) {
        eng::GameObject& parked = Child(o, "ParkedCar", {D::RAMP_LENGTH / 2 + 1.6f + 2.8f * static_cast<float>(i), D::RAMP_HEIGHT, 0});
        BuildCarModel(parked, Rgb(0.6f, 0.6f, 0.65f));
        parked.SetActive(false);
        ramp.Cars.emplace_back(&parked);
    }
}

// item.x is the first coin and the line runs towards +x: 4 coins from 2 at spacing 1.5 stand at 2,
// 3.5, 5 and 6.5. A count of zero adds none.
void Library::AddCoins(eng::GameObject& group, const ChunkItem& item, float z, bool air) const {
    const float y = air ? D::AIR_COIN_HEIGHT : D::GROUND_COIN_HEIGHT;
    for (int i = 0; i < item.count; ++i) {
        eng::GameObject& o = Child(group, air ? "AirCoin" : "Coin", {item.x + item.spacing * static_cast<float>(i), y, z});
        // This has to come first, as it adds the Coin component whose delay is set next. The delay
        // climbs to 0.88 at the twelfth coin and then starts again at 0.
        BuildCoinBody(o, air);
        // Neighbours start their spin a little apart, so a line ripples.
        o.GetComponent<::Coin>()->_timeDelayToSpin = 0.08f * static_cast<float>(i % 12);
    }
}

// The chunk must already carry its RunnerChunk, which BuildChunk adds before reading items; the
// lookup here is used without a null check. The script holds one pickup, so a later booster in the
// same layout replaces the earlier one there.
void Library::AddBooster(eng::GameObject& group, const ChunkItem& item, float z, eng::GameObject& chunk) const {
    eng::GameObject& o = Child(group, "BoosterPickup", {item.x, 0, z});
    o.SetTag("Buster");
    o.AddComponent<eng::BoxCollider>(glm::vec3(1, 1, 1), glm::vec3(0, 1, 0), true);
    BuildBoosterPickup(o, _data.boosters.looks);
    chunk.GetComponent<RunnerChunk>()->boost = &o;
}

} // namespace content
