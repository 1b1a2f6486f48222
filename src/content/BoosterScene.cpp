#include "content/BoosterScene.h"

#include <string>

#include "boosters/Boost.h"
#include "boosters/BoosterEffects.h"
#include "boosters/Gun.h"
#include "boosters/HomingProjectile.h"
#include "boosters/TrailJetpack.h"
#include "content/Templates.h"
#include "content/looks/Shapes.h"
#include "content/ui/GameHud.h"
#include "content/ui/Ui.h"
#include "heroes/ToiletSkins.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderers.h"
#include "platform/ui/Widgets.h"
#include "run/PlayerBoost.h"

namespace content {

namespace {

using eng::Primitive;

constexpr int PUFFS = 12;
// The blaster's reach ahead of the hero, along the road.
constexpr float GUN_NEAR = 6;
constexpr float GUN_FAR = 32;

// Seat colours of the toilet skins by index, for skins without a template of their own.
constexpr glm::vec3 SEAT_COLOURS[] = {{0.95f, 0.95f, 0.97f}, {1.0f, 0.78f, 0.2f}, {0.95f, 0.45f, 0.7f},
                                      {0.35f, 0.8f, 0.45f},  {0.3f, 0.55f, 0.95f}, {0.2f, 0.2f, 0.22f}};

// The toilets the player may have chosen: the running catalogue, or the one the scene just made.
const std::vector<Toilet>* Toilets(eng::World& world) {
    if (ToiletSkins::Instance) return &ToiletSkins::Instance->Skins();
    const ToiletSkins* skins = world.FindObjectOfType<ToiletSkins>(true);
    return skins ? &skins->Skins() : nullptr;
}

// Held in the right hand: the arm hangs along its -y, so the barrel runs down it.
eng::GameObject& BuildBlaster(eng::GameObject& hand) {
    eng::GameObject& gun = Child(hand, "Blaster");
    // The glowing coil and muzzle stand wider than the grip, so they show past it from behind.
    Part(gun, "Grip", Primitive::Box, Rgb(0.18f, 0.2f, 0.24f), {0, -0.55f, 0.06f}, {0.1f, 0.16f, 0.2f});
    Part(gun, "Barrel", Primitive::Cylinder, Rgb(0.3f, 0.32f, 0.36f), {0, -0.8f, 0.02f}, {0.1f, 0.26f, 0.1f});
    GlowPart(gun, "Coil", Primitive::Cylinder, Rgb(0.2f, 0.85f, 1.0f), {0, -0.72f, 0.02f}, {0.22f, 0.1f, 0.22f});
    GlowPart(gun, "Muzzle", Primitive::Sphere, Rgb(0.55f, 0.95f, 1.0f), {0, -1.02f, 0.02f}, glm::vec3(0.2f));
    return gun;
}

// On the back of the torso: two tanks, their nozzles, and the flames below them.
eng::GameObject& BuildJetpack(eng::GameObject& back, eng::World& world) {
    eng::GameObject& pack = Child(back, "Jetpack");
    Part(pack, "Frame", Primitive::Box, Rgb(0.72f, 0.74f, 0.78f), {0, 0.36f, -0.22f}, {0.38f, 0.32f, 0.06f});
    auto& trail = pack.AddComponent<TrailJetpack>();
    for (float side : {-1.0f, 1.0f}) {
        const float x = 0.12f * side;
        Part(pack, "Tank", Primitive::Capsule, Rgb(0.86f, 0.2f, 0.18f), {x, 0.34f, -0.31f}, {0.17f, 0.5f, 0.17f});
        Part(pack, "Nozzle", Primitive::Cylinder, Rgb(0.25f, 0.25f, 0.28f), {x, 0.06f, -0.31f}, {0.11f, 0.08f, 0.11f});
        eng::GameObject& flame = GlowPart(pack, "Flame", Primitive::Cylinder, Rgb(1.0f, 0.42f, 0.05f), {x, -0.24f, -0.31f},
                                      {0.15f, 0.52f, 0.15f});
        GlowPart(flame, "Core", Primitive::Cylinder, Rgb(1.0f, 0.92f, 0.45f), {0, 0.2f, 0}, {0.55f, 0.55f, 0.55f});
        trail._flames.emplace_back(&flame);
        trail._nozzles.emplace_back(&Child(pack, "Exhaust", {x, -0.35f, -0.31f}));
    }
    // The puffs stay behind in the world, so they live outside the hero's rig.
    eng::GameObject& puffs = world.CreateObject("JetpackPuffs");
    for (int i = 0; i < PUFFS; ++i) {
        eng::GameObject& puff = GlowPart(puffs, "Puff", Primitive::Sphere, Rgb(1, 0.75f, 0.25f, 0.9f), glm::vec3(0), glm::vec3(0.16f));
        puff.GetComponent<eng::MeshRenderer>()->material = "unlit";
        puff.SetActive(false);
        trail._puffs.emplace_back(puff.GetComponent<eng::MeshRenderer>());
    }
    return pack;
}

// A see-through golden glow around the hero and two coins circling above the head.
eng::GameObject& BuildCoinAura(eng::GameObject& body) {
    eng::GameObject& aura = Child(body, "CoinAura");
    eng::GameObject& glow = GlowPart(aura, "Glow", Primitive::Sphere, Rgb(1, 0.85f, 0.2f, 0.22f), {0, 0.95f, 0}, {1.5f, 2.3f, 1.5f});
    glow.GetComponent<eng::MeshRenderer>()->material = "seeThrough";
    auto& pulse = glow.AddComponent<AuraSpin>();
    pulse.degreesPerSecond = 0;
    eng::GameObject& orbit = Child(aura, "Orbit", {0, 2.1f, 0});
    orbit.AddComponent<AuraSpin>().degreesPerSecond = 200;
    for (float side : {-1.0f, 1.0f})
        Part(orbit, "Coin", Primitive::Sphere, Rgb(1, 0.8f, 0.15f), {0.55f * side, 0, 0}, {0.34f, 0.34f, 0.08f});
    return aura;
}

// The blaster's reach: a box ahead along the hero's lane. Its own body keeps its contacts apart
// from the player's crash rules.
void BuildGunTrigger(eng::GameObject& body) {
    eng::GameObject& gunObject = Child(body, "GunTrigger");
    const float length = GUN_FAR - GUN_NEAR;
    gunObject.AddComponent<eng::BoxCollider>(glm::vec3(1.4f, 2.6f, length), glm::vec3(0, 1.2f, GUN_NEAR + length / 2), true);
    gunObject.AddComponent<eng::Rigidbody>().SetKinematic(true);
    auto& launcher = gunObject.AddComponent<SpawnProjectilesScript>();
    launcher.projectilePrefab = &Library::Get().BlasterShot();
    gunObject.AddComponent<Gun>()._spawnProjectilesScript = &launcher;
}

eng::GameObject& Mount(eng::GameObject& parent, std::string name, std::string bone) {
    eng::GameObject& mount = Child(parent, std::move(name));
    mount.AddComponent<MountOnHero>().bone = std::move(bone);
    return mount;
}

} // namespace

eng::GameObject& BuildToiletModel(eng::GameObject& parent, const Toilet& toilet, float scale) {
    if (toilet.Prefab) {
        eng::GameObject& skin = parent.GetWorld().Instantiate(*toilet.Prefab, &parent.GetTransform());
        skin.GetTransform().SetLocalScale(glm::vec3(scale));
        return skin;
    }
    eng::GameObject& model = Child(parent, "Toilet" + std::to_string(toilet.Index));
    model.GetTransform().SetLocalScale(glm::vec3(scale));
    const glm::vec4 porcelain = Rgb(0.97f, 0.97f, 1);
    const glm::vec4 seat = Rgb(SEAT_COLOURS[static_cast<std::size_t>(toilet.Index) % std::size(SEAT_COLOURS)]);
    Part(model, "Base", Primitive::Cylinder, porcelain, {0, 0.12f, 0.05f}, {0.4f, 0.24f, 0.5f});
    Part(model, "Bowl", Primitive::Cylinder, porcelain, {0, 0.38f, 0.06f}, {0.66f, 0.3f, 0.78f});
    Part(model, "Seat", Primitive::Cylinder, seat, {0, 0.55f, 0.06f}, {0.7f, 0.05f, 0.82f});
    // A low tank, so the rider's back shows above it from the camera behind.
    Part(model, "Tank", Primitive::Box, porcelain, {0, 0.72f, -0.4f}, {0.5f, 0.34f, 0.18f});
    Part(model, "Lid", Primitive::Box, seat, {0, 0.9f, -0.4f}, {0.54f, 0.04f, 0.22f});
    Part(model, "Handle", Primitive::Box, Rgb(0.75f, 0.76f, 0.8f), {0.2f, 0.82f, -0.3f}, {0.1f, 0.04f, 0.05f});
    // The water it rides on.
    GlowPart(model, "Splash", Primitive::Cylinder, Rgb(0.55f, 0.8f, 1.0f, 0.55f), {0, 0.02f, 0.1f}, {0.95f, 0.02f, 1.15f});
    return model;
}

PlayerBoost& MountBoosters(eng::GameObject& pivot) {
    eng::World& world = pivot.GetWorld();
    auto& mounts = pivot.AddComponent<PlayerBoost>();
    eng::GameObject& body = Mount(pivot, "BoosterMounts", "");
    eng::GameObject& hand = Mount(pivot, "HandMount", "ArmR");
    eng::GameObject& back = Mount(pivot, "BackMount", "Torso");

    // The ride shows the current toilet's skin, not a model of its own.
    eng::GameObject& slot = Child(body, "ToiletSlot");
    eng::GameObject& skins = Child(body, "ToiletSkins");
    if (const std::vector<Toilet>* toilets = Toilets(world))
        for (const Toilet& toilet : *toilets) {
            eng::GameObject& skin = BuildToiletModel(skins, toilet);
            skin.SetActive(false);
            mounts._toiletSkins.emplace_back(&skin);
        }
    eng::GameObject& blaster = BuildBlaster(hand);
    eng::GameObject& jetpack = BuildJetpack(back, world);
    eng::GameObject& aura = BuildCoinAura(body);
    for (eng::GameObject* model : {&slot, &blaster, &jetpack, &aura}) {
        model->SetActive(false);
        mounts._boostItems.boostItems.emplace_back(model);
    }
    BuildGunTrigger(body);
    return mounts;
}

void BuildBoosters(eng::World& world, const Hud& hud) {
    auto& boost = world.CreateObject("Boost").AddComponent<Boost>();
    const BoosterCatalogue& catalogue = Library::Get().Data().boosters;
    for (std::size_t i = 0; i < catalogue.configs.size(); ++i) boost._boosters[i] = &catalogue.configs[i];

    // Below the boss fight's banner, health bar and countdown, which take the top of the screen,
    // and above the first runs' swipe hints.
    eng::GameObject& bars = Panel(*hud.canvas, "BoosterBars", {-300, 235}, {420, 320}, glm::vec4(0));
    for (std::size_t i = 0; i < BOOSTER_COLOURS.size(); ++i) {
        const glm::vec4 colour = BOOSTER_COLOURS[i];
        eng::GameObject& group = Panel(bars, "BoosterBar" + std::to_string(i), {0, 120 - 80.0f * static_cast<float>(i)},
                                       {420, 72}, {0, 0, 0, 0.45f});
        eng::GameObject& icon = Panel(group, "Icon", {-165, 0}, {60, 60}, colour);
        icon.GetComponent<eng::Image>()->shape = eng::ImageShape::Circle;
        Localized(Text(group, "Name", "", {40, 16}, {320, 36}, 30), BOOSTER_NAME_KEYS[i]);
        eng::GameObject& track = Panel(group, "Track", {40, -17}, {320, 22}, {1, 1, 1, 0.18f});
        eng::GameObject& fill = Panel(track, "Fill", {0, 0}, {320, 22}, colour);
        auto* image = fill.GetComponent<eng::Image>();
        image->fillMethod = eng::FillMethod::Horizontal;
        boost.progressBarBoostUI[i] = image;
        group.SetActive(false);
    }

    eng::GameObject& effect = world.CreateObject("BoosterPickupEffect");
    effect.GetTransform().SetLocalPosition({0, 1.2f, 0});
    AddBurst(effect, Rgb(1, 0.95f, 0.6f), 28, 0.6f, 5, 0.18f, -3);
    effect.SetActive(false);
    boost._pickupEffect = &effect;
    eng::GameObject& dust = world.CreateObject("JetpackLandingDust");
    dust.GetTransform().SetLocalPosition({0, 0.1f, 0});
    AddBurst(dust, Rgb(0.75f, 0.72f, 0.66f), 24, 0.55f, 4, 0.22f, -4);
    dust.SetActive(false);
    boost._landingEffect = &dust;
}

void BuildBoosterPickup(eng::GameObject& pickup, const std::array<BoosterMesh, 4>& looks) {
    auto& booster = pickup.AddComponent<Booster>();
    booster._boosterMeshes.assign(looks.begin(), looks.end());
    eng::GameObject& model = Child(pickup, "Model");
    booster._meshFilter = &model;
    booster._meshRenderer = &model.AddComponent<eng::MeshRenderer>();
    GlowPart(pickup, "Halo", Primitive::Sphere, Rgb(1, 1, 1, 0.18f), {0, 1, 0}, glm::vec3(1.5f))
        .GetComponent<eng::MeshRenderer>()
        ->material = "seeThrough";
    eng::GameObject& sparkle = Child(pickup, "Sparkle", {0, 1, 0});
    booster._boosterEffect.emplace_back(&AddBurst(sparkle, glm::vec4(1), 10, 0.7f, 1.6f, 0.09f, 1.5f));
    sparkle.AddComponent<BurstLoop>().interval = 0.45f;
    // Entry i stands for the toilet whose index is i + 1; the default toilet is the model itself.
    if (const std::vector<Toilet>* toilets = Toilets(pickup.GetWorld()))
        for (const Toilet& toilet : *toilets) {
            if (toilet.Index == 0) continue;
            eng::GameObject& skin = BuildToiletModel(pickup, toilet, 0.85f);
            skin.GetTransform().SetLocalPosition({0, 0.35f, 0});
            skin.SetActive(false);
            booster._currentToilet.emplace_back(&skin);
        }
}

void BuildBlasterShot(eng::GameObject& root) {
    auto& shot = root.AddComponent<HomingProjectile>();
    shot._collider = &root.AddComponent<eng::SphereCollider>(0.3f, glm::vec3(0), true);
    eng::GameObject& look = Child(root, "Flight");
    GlowPart(look, "Ball", Primitive::Sphere, Rgb(0.3f, 0.9f, 1.0f), glm::vec3(0), glm::vec3(0.36f));
    GlowPart(look, "Core", Primitive::Sphere, Rgb(0.9f, 1.0f, 1.0f), glm::vec3(0), glm::vec3(0.2f));
    auto& trail = Child(look, "Trail").AddComponent<eng::LineBeam>();
    trail.localEnd = {-HomingProjectile::TRAIL_LENGTH, 0, 0};
    trail.width = 0.14f;
    trail.color = Rgb(0.3f, 0.85f, 1.0f, 0.6f);
    shot._flightLook = &look;
    shot._trail = &trail;
    eng::GameObject& hit = Child(root, "Hit");
    AddBurst(hit, Rgb(0.45f, 0.95f, 1.0f), 26, 0.45f, 7, 0.2f);
    hit.SetActive(false);
    shot._hitEffect = &hit;
    shot.hitEffectSeconds = 0.45f;
}

} // namespace content
