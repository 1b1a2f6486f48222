/*
 * Assembles the boss figures and the things they throw out of coloured primitives, as children of
 * an object the caller supplies. The shooter and laser builders also fill reference fields of the
 * attack components they are given, so that muzzles, beams, sparks and hits can be driven later;
 * those pieces are built switched off. Several of the lists are matched by position, so the order
 * of building is part of the result. The figures face -x, which is why front details have a
 * negative x, and +z is their left lane side.
 */
#include "content/looks/BossModels.h"

#include <string>

#include "bosses/GManLaser.h"
#include "bosses/GManLaserVisualsHandler.h"
#include "bosses/TerGun.h"
#include "content/looks/Shapes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Renderers.h"

namespace content {

namespace {

using eng::Primitive;

constexpr glm::vec4 WHITE{0.96f, 0.96f, 0.96f, 1};
constexpr glm::vec4 BLACK{0.05f, 0.05f, 0.06f, 1};

eng::GameObject& Glow(eng::GameObject& parent, std::string name, Primitive shape, glm::vec3 colour, glm::vec3 at, glm::vec3 size) {
    return GlowPart(parent, std::move(name), shape, Rgb(colour), at, size);
}

// Leaves the object inactive and returns the burst on it, so whoever plays the burst has to
// activate the object as well.
eng::ParticleBurst& Burst(eng::GameObject& parent, std::string name, glm::vec3 at, glm::vec3 colour, int count) {
    eng::GameObject& o = Child(parent, std::move(name), at);
    auto& burst = AddBurst(o, Rgb(colour), count, 0.45f, 4, 0.2f, 0);
    o.SetActive(false);
    return burst;
}

// One shoulder gun: a housing turning about its pivot with the barrel along its forward axis.
eng::GameObject& Gun(eng::GameObject& model, std::string name, float z, const BossLook& look, TerGun& guns) {
    eng::GameObject& pivot = Child(model, std::move(name), {0, 1.25f, z});
    // A yaw of -90 turns the pivot's +z onto the model's -x. The parts below are therefore laid
    // out along z and end up pointing at the hero, and turning the pivot aims the whole gun.
    pivot.GetTransform().SetLocalEulerAngles({0, -90, 0});
    Part(pivot, "Housing", Primitive::Box, Rgb(look.trim), {0, 0, 0.1f}, {0.45f, 0.55f, 0.9f});
    // A cylinder stands along y, so the 90 pitch lays it along the pivot's z. Centred at 0.9 and
    // 1.3 long, the barrel runs from 0.25, inside the housing that ends at 0.55, to 1.55, just
    // short of the muzzle's centre at 1.7.
    Part(pivot, "Barrel", Primitive::Cylinder, Rgb(look.trim * 0.6f), {0, 0, 0.9f}, {0.3f, 1.3f, 0.3f}, {90, 0, 0});
    Part(pivot, "Band", Primitive::Cylinder, Rgb(look.glow), {0, 0, 1.35f}, {0.42f, 0.12f, 0.42f}, {90, 0, 0});
    eng::GameObject& muzzle = Glow(pivot, "Muzzle", Primitive::Sphere, look.glow, {0, 0, 1.7f}, glm::vec3(0.55f));
    muzzle.SetActive(false);
    // Appended in building order: BuildShooterModel makes the left gun first, so the left muzzle
    // comes before the right one.
    guns._particlesMuzzle.emplace_back(&muzzle);
    // The returned burst is dropped here and BuildShooterModel finds it again by this name, so the
    // two strings have to stay the same.
    Burst(pivot, "AttackSparks", {0, 0, 1.7f}, look.glow, 14);
    return pivot;
}

} // namespace

void BuildShooterModel(eng::GameObject& model, const BossLook& look, TerGun& guns) {
    const glm::vec4 body = Rgb(look.body), trim = Rgb(look.trim);
    // The leg's centre at -1.15 less half of 1.3 gives -1.8, and the foot's -1.7 less 0.1 gives
    // the same, so both end at road level.
    for (float z : {-0.65f, 0.65f}) {
        Part(model, "Leg", Primitive::Box, trim, {0, -1.15f, z}, {0.8f, 1.3f, 0.7f});
        Part(model, "Foot", Primitive::Box, trim * 0.8f, {-0.2f, -1.7f, z}, {1.3f, 0.2f, 0.9f});
    }
    Part(model, "Torso", Primitive::Box, body, {0, 0.45f, 0}, {1.6f, 1.9f, 1.7f});
    // Mostly sunk in the torso: it spans x from -0.2 to 0.9 while the torso's back is at 0.8, so
    // only 0.1 of it shows behind.
    Part(model, "Crate", Primitive::Box, Rgb(0.62f, 0.42f, 0.22f), {0.35f, 0.4f, 0}, {1.1f, 1.3f, 1.3f});
    // The torso's front is at x -0.8 and the core spans -0.89 to -0.77, so it is rooted in the
    // body and still stands out towards the hero.
    Glow(model, "Core", Primitive::Box, look.glow, {-0.83f, 0.55f, 0}, {0.12f, 0.55f, 0.9f});
    Part(model, "Head", Primitive::Box, body, {0, 1.85f, 0}, {1.0f, 0.8f, 1.1f});
    Glow(model, "Visor", Primitive::Box, look.glow, {-0.52f, 1.9f, 0}, {0.08f, 0.22f, 0.85f});
    Part(model, "Antenna", Primitive::Cylinder, trim, {0.2f, 2.55f, 0.3f}, {0.06f, 0.6f, 0.06f});
    Glow(model, "AntennaTip", Primitive::Sphere, look.glow, {0.2f, 2.9f, 0.3f}, glm::vec3(0.16f));
    for (float z : {-0.8f, 0.8f}) Part(model, "Shoulder", Primitive::Box, trim, {0, 0.95f, z}, {1.0f, 0.35f, 0.4f});
    // The left gun serves the left lanes (towards world +z), the right one the right lanes.
    guns._left = &Gun(model, "GunLeft", 0.9f, look, guns);
    guns._right = &Gun(model, "GunRight", -0.9f, look, guns);
    // Both pivots must be stored first, as the lookups start from them. Searching below one pivot
    // keeps the two bursts of the same name apart.
    guns._leftParticlesAttack = guns._left.Get()->GetTransform().Find("AttackSparks")->GetGameObject().GetComponent<eng::ParticleBurst>();
    guns._rightParticlesAttack = guns._right.Get()->GetTransform().Find("AttackSparks")->GetGameObject().GetComponent<eng::ParticleBurst>();
}

void BuildLaserModel(eng::GameObject& model, const BossLook& look, GManLaser& eyes, GManLaserVisualsHandler& visuals) {
    const glm::vec4 suit = Rgb(look.body), face = Rgb(look.trim);
    for (float z : {-0.36f, 0.36f}) {
        Part(model, "Leg", Primitive::Box, suit, {0, -0.95f, z}, {0.45f, 1.75f, 0.45f});
        Part(model, "Shoe", Primitive::Box, BLACK, {-0.1f, -1.75f, z}, {0.7f, 0.15f, 0.45f});
        // The arms hang 0.36 * 2.7 = 0.97 to each side, clear of the jacket's half width of 0.75.
        // The opposite tilts swing one hand forward and the other back.
        Part(model, "Arm", Primitive::Box, suit, {0, 0.7f, z * 2.7f}, {0.4f, 1.5f, 0.35f}, {0, 0, z > 0 ? -8.0f : 8.0f});
    }
    Part(model, "Jacket", Primitive::Box, suit, {0, 0.85f, 0}, {0.85f, 1.7f, 1.5f});
    // Shirt and tie are thin plates, each a little proud of what lies behind it: the jacket's
    // front is at x -0.425, the shirt's at -0.45 and the tie's at -0.48. Faces at equal depth
    // would flicker.
    Part(model, "Shirt", Primitive::Box, WHITE, {-0.43f, 1.2f, 0}, {0.04f, 0.9f, 0.45f});
    Part(model, "Tie", Primitive::Box, Rgb(look.glow * 0.8f), {-0.46f, 1.1f, 0}, {0.04f, 0.75f, 0.16f});
    Part(model, "Neck", Primitive::Cylinder, face, {0, 1.8f, 0}, {0.35f, 0.3f, 0.35f});
    Part(model, "Head", Primitive::Box, face, {0, 2.45f, 0}, {1.1f, 1.05f, 1.35f});
    Part(model, "Screen", Primitive::Box, BLACK, {-0.56f, 2.45f, 0}, {0.04f, 0.85f, 1.15f});
    Part(model, "Antenna", Primitive::Cylinder, face, {0, 3.1f, 0.35f}, {0.05f, 0.5f, 0.05f}, {0, 0, 20});
    eng::ParticleBurst& charge = Burst(model, "EyeCharge", {-0.7f, 2.45f, 0}, look.glow, 20);
    eyes._particles.emplace_back(&charge);
    // Three eyes a side: 0-2 light the left lanes, 3-5 the right ones.
    for (int i = 0; i < 6; ++i) {
        // For i = 4 the eye is on the right, so z is -0.32, and 4 % 3 = 1 puts it in the middle
        // row at y 2.45. The rows at 2.2, 2.45 and 2.7 fit the screen, which spans 2.025 to 2.875.
        const float z = i < 3 ? 0.32f : -0.32f;
        const float y = 2.2f + 0.25f * static_cast<float>(i % 3);
        eng::GameObject& eye = Glow(model, "Eye" + std::to_string(i), Primitive::Sphere, look.glow, {-0.6f, y, z}, glm::vec3(0.17f));
        // One pass adds one entry to each of _laserEyes, _laserLineRenderers, _lasers and _sparks,
        // so the same position means the same eye in all four. Leaving one out would pair later
        // eyes with the wrong beam or spark.
        eyes._laserEyes.emplace_back(&eye);
        eng::GameObject& beamObject = Child(model, "Beam" + std::to_string(i), {-0.6f, y, z});
        auto& beam = beamObject.AddComponent<eng::LineBeam>();
        beam.width = 0.09f;
        beam.color = Rgb(look.glow, 0.95f);
        // Only the beam component is off and its object stays active, while the spark below is off
        // as a whole object. Lighting them takes the matching switch for each.
        beam.SetEnabled(false);
        eyes._laserLineRenderers.emplace_back(&beam);
        // Both components refer to this same beam, so a change made through one list shows through
        // the other.
        visuals._lasers.emplace_back(&beam);
        eng::GameObject& spark = Glow(model, "Spark" + std::to_string(i), Primitive::Box, {1, 0.9f, 0.8f}, {-0.7f, y, z}, {0.05f, 0.05f, 0.35f});
        spark.SetActive(false);
        visuals._sparks.emplace_back(&spark);
    }
    for (bool leftSide : {true, false}) {
        // One flag picks both the name and the field below, which keeps the two in step. Both hits
        // start at the model's origin.
        eng::GameObject& hit = Glow(model, leftSide ? "LeftHit" : "RightHit", Primitive::Sphere, look.glow, {0, 0, 0}, {0.9f, 0.2f, 0.9f});
        hit.SetActive(false);
        (leftSide ? visuals._leftHit : visuals._rightHit) = &hit;
    }
    visuals._hitOffset = {0, 0.05f, 0};
    eyes._laserVisualHandler = &visuals;
}

// Takes only the look: unlike the other two figures it hands no pieces to an attack component, and
// none of its parts starts hidden.
void BuildSpawnerModel(eng::GameObject& model, const BossLook& look) {
    const glm::vec4 skin = Rgb(look.body), hat = Rgb(look.trim);
    Part(model, "Body", Primitive::Sphere, skin, {0, 0.3f, 0}, {2.4f, 2.9f, 2.1f});
    Part(model, "Belly", Primitive::Sphere, skin * 1.15f, {-0.65f, 0.0f, 0}, {1.3f, 1.7f, 1.5f});
    for (float z : {-0.55f, 0.55f}) {
        // The half spacing of 0.55 is reused with a factor per feature: eyes at 0.44, hands at
        // about 0.8, feet at about 0.6. The body's front is at x -1.2, the eye reaches -1.225 and
        // the pupil -1.315, so both show.
        Part(model, "Eye", Primitive::Sphere, WHITE, {-0.95f, 1.15f, z * 0.8f}, glm::vec3(0.55f));
        Part(model, "Pupil", Primitive::Sphere, BLACK, {-1.2f, 1.15f, z * 0.8f}, glm::vec3(0.23f));
        Part(model, "Hand", Primitive::Sphere, skin, {-0.9f, -0.35f, z * 1.45f}, glm::vec3(0.7f));
        Part(model, "Foot", Primitive::Sphere, skin * 0.8f, {-0.3f, -1.55f, z * 1.1f}, {1.0f, 0.5f, 0.7f});
    }
    Part(model, "Mouth", Primitive::Box, Rgb(0.3f, 0.05f, 0.05f), {-1.12f, 0.45f, 0}, {0.1f, 0.3f, 0.8f});
    Part(model, "Beard", Primitive::Sphere, WHITE, {-0.98f, -0.05f, 0}, {0.5f, 0.9f, 1.3f});
    Part(model, "HatBrim", Primitive::Cylinder, WHITE, {0, 1.9f, 0}, {2.0f, 0.35f, 2.0f});
    Part(model, "Hat", Primitive::Cylinder, hat, {0.1f, 2.4f, 0}, {1.6f, 0.7f, 1.6f});
    // From the brim up the pieces sit further back (x 0, 0.1, 0.35, 0.7, then 0.95 for the pompom)
    // and the tilt grows to -15 and -30, so the hat droops away from the hero.
    Part(model, "HatTop", Primitive::Cylinder, hat, {0.35f, 3.0f, 0}, {1.1f, 0.6f, 1.1f}, {0, 0, -15});
    Part(model, "HatTip", Primitive::Cylinder, hat, {0.7f, 3.4f, 0}, {0.5f, 0.5f, 0.5f}, {0, 0, -30});
    Part(model, "Pompom", Primitive::Sphere, WHITE, {0.95f, 3.65f, 0}, glm::vec3(0.45f));
    // A sack of heads behind it, ready to be thrown.
    Part(model, "Sack", Primitive::Sphere, Rgb(0.55f, 0.35f, 0.2f), {1.2f, -0.6f, -0.5f}, {1.2f, 1.5f, 1.1f});
    for (float z : {-0.3f, -0.75f}) Part(model, "SackHead", Primitive::Sphere, skin, {1.1f, 0.25f, z}, glm::vec3(0.5f));
}

// Three interchangeable looks around one origin. They are all left active here, so picking the one
// to show is up to the projectile's owner.
void BuildGiftLooks(eng::GameObject& looks) {
    eng::GameObject& gift = Child(looks, "Gift");
    Part(gift, "Box", Primitive::Box, Rgb(0.9f, 0.15f, 0.2f), {0, 0, 0}, glm::vec3(0.55f));
    // The ribbons are 0.58 across where the box is 0.55, so they stand 0.015 out of its faces
    // instead of being swallowed by them.
    Part(gift, "RibbonA", Primitive::Box, Rgb(1, 0.85f, 0.2f), {0, 0, 0}, {0.58f, 0.58f, 0.12f});
    Part(gift, "RibbonB", Primitive::Box, Rgb(1, 0.85f, 0.2f), {0, 0, 0}, {0.12f, 0.58f, 0.58f});
    eng::GameObject& bag = Child(looks, "CoinBag");
    Part(bag, "Bag", Primitive::Sphere, Rgb(0.75f, 0.55f, 0.25f), {0, 0, 0}, glm::vec3(0.62f));
    Part(bag, "Coin", Primitive::Cylinder, Rgb(1, 0.82f, 0.15f), {-0.28f, 0.05f, 0}, {0.4f, 0.06f, 0.4f}, {0, 0, 90});
    eng::GameObject& ball = Child(looks, "Ornament");
    Part(ball, "Ball", Primitive::Sphere, Rgb(0.2f, 0.55f, 0.95f), {0, 0, 0}, glm::vec3(0.6f));
    Part(ball, "Cap", Primitive::Cylinder, Rgb(1, 0.85f, 0.2f), {0, 0.32f, 0}, {0.18f, 0.12f, 0.18f});
}

// Both variants share one face in the spawner's own skin and hat colours, so a thrown head
// resembles the figure it comes from; only what sits on top differs.
void BuildHeadLooks(eng::GameObject& looks, const BossLook& spawner) {
    const glm::vec4 skin = Rgb(spawner.body), hat = Rgb(spawner.trim);
    for (int variant = 0; variant < 2; ++variant) {
        eng::GameObject& head = Child(looks, variant == 0 ? "CapHead" : "GiftHead");
        Part(head, "Head", Primitive::Sphere, skin, {0, 0, 0}, glm::vec3(1.0f));
        for (float z : {-0.2f, 0.2f}) {
            Part(head, "Eye", Primitive::Sphere, WHITE, {-0.42f, 0.15f, z}, glm::vec3(0.24f));
            Part(head, "Pupil", Primitive::Sphere, BLACK, {-0.52f, 0.15f, z}, glm::vec3(0.1f));
        }
        Part(head, "Mouth", Primitive::Box, Rgb(0.3f, 0.05f, 0.05f), {-0.47f, -0.2f, 0}, {0.05f, 0.1f, 0.35f});
        if (variant == 0) {
            Part(head, "Hat", Primitive::Cylinder, hat, {0.05f, 0.5f, 0}, {0.7f, 0.35f, 0.7f});
            Part(head, "Pompom", Primitive::Sphere, WHITE, {0.2f, 0.75f, 0}, glm::vec3(0.2f));
        } else {
            Part(head, "Gift", Primitive::Box, Rgb(0.9f, 0.15f, 0.2f), {0, 0.6f, 0}, glm::vec3(0.4f));
            Part(head, "Ribbon", Primitive::Box, Rgb(1, 0.85f, 0.2f), {0, 0.6f, 0}, {0.42f, 0.42f, 0.08f});
        }
    }
}

} // namespace content
