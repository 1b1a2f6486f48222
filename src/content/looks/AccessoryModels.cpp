/*
 * Models the shop's accessories from primitives and hangs them on a hero's figure. WearAccessories
 * picks the entries of one hero from the shop data and has BuildAccessoryModel make each one. That
 * function asks OnHead where the kind belongs, creates a child of the head or the torso, and lets
 * HeadPiece or BodyPiece fill it. Head pieces are placed from the height and depth of the hero's
 * head, body pieces at fixed torso coordinates.
 */
#include "content/looks/AccessoryModels.h"

#include <cmath>

#include "content/data/Data.h"
#include "content/looks/HeroBody.h"
#include "content/looks/HeroLooks.h"
#include "content/looks/Shapes.h"
#include "platform/core/GameObject.h"
#include "shop/AccesoryCharacter.h"

namespace content {

namespace {

using eng::Primitive;
constexpr glm::vec3 DARK{0.06f, 0.06f, 0.08f};

// How far the face stands out in front of the neck, for what is worn on it.
float FaceFront(HeroHead head) {
    switch (head) {
    case HeroHead::Camera: return 0.2f;
    case HeroHead::Tv: return 0.17f;
    case HeroHead::Speaker: return 0.18f;
    case HeroHead::Moon: return 0.25f;
    case HeroHead::Alien: return 0.2f;
    // Human shares the value after the switch, which also serves a value outside the list, so the
    // function returns a number in every case.
    case HeroHead::Human: break;
    }
    return 0.17f;
}

// Heights are taken from the top of the head and depths from the face, so one set of numbers fits
// heads of different shapes. A kind that is not worn on the head adds no parts.
void HeadPiece(eng::GameObject& o, const HeroLook& hero, const AccessoryLook& a) {
    const float top = HeadTop(hero.head);
    const float front = FaceFront(hero.head);
    const glm::vec4 c = Rgb(a.colour), k = Rgb(a.accent);
    switch (a.kind) {
    case AccessoryKind::Glasses:
        // The lenses are 0.02 thick and centred 0.01 ahead of the face, so their backs just touch
        // it. The bridge sits 0.002 further out to stay visible where it overlaps them.
        for (float x : {-0.085f, 0.085f}) Part(o, "Lens", Primitive::Box, c, {x, top * 0.62f, front + 0.01f}, {0.13f, 0.08f, 0.02f});
        Part(o, "Bridge", Primitive::Box, k, {0, top * 0.64f, front + 0.012f}, {0.06f, 0.02f, 0.02f});
        // Centred at half the face depth and exactly that long, each arm runs from the middle of
        // the head to the lenses.
        for (float x : {-0.16f, 0.16f}) Part(o, "Arm", Primitive::Box, k, {x, top * 0.64f, front * 0.5f}, {0.015f, 0.02f, front});
        break;
    case AccessoryKind::Headphones:
        Part(o, "Band", Primitive::Box, k, {0, top + 0.03f, 0}, {0.42f, 0.05f, 0.07f});
        // The side pieces stand at 0.21, half the band's width of 0.42, so they meet its ends. The
        // cups are rolled 90 degrees to turn their flat faces to the ears.
        for (float x : {-0.21f, 0.21f}) {
            Part(o, "BandSide", Primitive::Box, k, {x, top * 0.8f, 0}, {0.04f, top * 0.45f, 0.06f});
            Part(o, "EarCup", Primitive::Cylinder, c, {x, top * 0.55f, 0}, {0.16f, 0.07f, 0.16f}, {0, 0, 90});
        }
        break;
    case AccessoryKind::TopHat:
        Part(o, "HatBrim", Primitive::Cylinder, c, {0, top + 0.01f, 0}, {0.42f, 0.02f, 0.42f});
        Part(o, "HatCrown", Primitive::Cylinder, c, {0, top + 0.15f, 0}, {0.27f, 0.28f, 0.27f});
        // Slightly wider than the crown, 0.28 against 0.27, or the band would be hidden inside it.
        Part(o, "HatBand", Primitive::Cylinder, k, {0, top + 0.05f, 0}, {0.28f, 0.05f, 0.28f});
        break;
    case AccessoryKind::Halo:
        GlowPart(o, "Halo", Primitive::Cylinder, c, {0, top + 0.16f, 0}, {0.4f, 0.02f, 0.4f});
        // Smaller and 0.005 higher than the halo, so the accent colour shows as a disc on top
        // instead of lying in the same plane.
        GlowPart(o, "HaloCore", Primitive::Cylinder, Rgb(a.accent), {0, top + 0.165f, 0}, {0.26f, 0.02f, 0.26f});
        break;
    case AccessoryKind::Horns:
        for (float side : {-1.0f, 1.0f}) {
            Part(o, "Horn", Primitive::Cylinder, c, {0.12f * side, top + 0.04f, 0.02f}, {0.07f, 0.16f, 0.07f}, {0, 0, -25 * side});
            Part(o, "HornTip", Primitive::Sphere, k, {0.16f * side, top + 0.12f, 0.02f}, glm::vec3(0.05f));
        }
        break;
    case AccessoryKind::Antenna:
        Part(o, "AntennaRod", Primitive::Cylinder, c, {0, top + 0.12f, 0}, {0.025f, 0.24f, 0.025f});
        GlowPart(o, "AntennaBall", Primitive::Sphere, k, {0, top + 0.26f, 0}, glm::vec3(0.09f));
        break;
    case AccessoryKind::Crown:
        Part(o, "CrownBand", Primitive::Cylinder, c, {0, top + 0.04f, 0}, {0.34f, 0.07f, 0.34f});
        for (int i = 0; i < 5; ++i) {
            // Five spikes, 72 degrees apart. The first is at angle 0, where the sine is 0 and the
            // cosine 1, so it stands at the front above the jewel.
            const float angle = 6.2831853f * static_cast<float>(i) / 5;
            Part(o, "CrownSpike", Primitive::Box, c, {0.14f * std::sin(angle), top + 0.12f, 0.14f * std::cos(angle)}, {0.06f, 0.1f, 0.06f});
        }
        GlowPart(o, "CrownJewel", Primitive::Sphere, k, {0, top + 0.05f, 0.17f}, glm::vec3(0.06f));
        break;
    default: break;
    }
}

// Worn on the torso (the chest front is at z 0.125, the neck at y 0.56, the back at z -0.125).
void BodyPiece(eng::GameObject& o, const AccessoryLook& a) {
    const glm::vec4 c = Rgb(a.colour), k = Rgb(a.accent);
    switch (a.kind) {
    case AccessoryKind::Scarf:
        Part(o, "ScarfWrap", Primitive::Box, c, {0, 0.55f, 0}, {0.5f, 0.1f, 0.31f});
        // The wrap's front face is at z 0.155; this thin stripe reaches 0.163 and so shows on it.
        Part(o, "ScarfStripe", Primitive::Box, k, {0, 0.55f, 0.158f}, {0.5f, 0.03f, 0.01f});
        Part(o, "ScarfTail", Primitive::Box, c, {0.12f, 0.38f, 0.14f}, {0.1f, 0.3f, 0.03f}, {0, 0, 8});
        break;
    case AccessoryKind::Chain:
        for (int i = 0; i < 7; ++i) {
            const float t = static_cast<float>(i) / 6 * 2 - 1; // -1 .. 1 across the chest
            // The links hang in a parabola: t is -1, 0 and 1 for links 0, 3 and 6, giving heights
            // 0.53, 0.38 and 0.53. The pendant at 0.33 hangs just under the lowest link.
            Part(o, "ChainLink", Primitive::Sphere, c, {0.16f * t, 0.38f + 0.15f * t * t, 0.135f}, glm::vec3(0.045f));
        }
        GlowPart(o, "Pendant", Primitive::Box, k, {0, 0.33f, 0.14f}, {0.09f, 0.09f, 0.02f}, {0, 0, 45});
        break;
    case AccessoryKind::BowTie:
        for (float side : {-1.0f, 1.0f}) Part(o, "BowWing", Primitive::Box, c, {0.065f * side, 0.5f, 0.135f}, {0.11f, 0.09f, 0.03f}, {0, 0, 15 * side});
        Part(o, "BowKnot", Primitive::Box, k, {0, 0.5f, 0.145f}, {0.04f, 0.05f, 0.03f});
        break;
    case AccessoryKind::Cape:
        Part(o, "Cape", Primitive::Box, c, {0, 0.12f, -0.16f}, {0.52f, 0.78f, 0.03f}, {-8, 0, 0});
        Part(o, "CapeCollar", Primitive::Box, k, {0, 0.55f, -0.12f}, {0.5f, 0.07f, 0.08f});
        break;
    case AccessoryKind::Wings:
        for (float side : {-1.0f, 1.0f}) {
            // Yaw and roll change sign with the side, so both wings sweep back and lift at their
            // outer ends.
            Part(o, "Wing", Primitive::Box, c, {0.27f * side, 0.38f, -0.17f}, {0.42f, 0.26f, 0.03f}, {0, 15 * side, 22 * side});
            Part(o, "WingEdge", Primitive::Box, k, {0.3f * side, 0.5f, -0.175f}, {0.36f, 0.04f, 0.03f}, {0, 15 * side, 22 * side});
        }
        break;
    default: break;
    }
}

// This list has to match the cases of HeadPiece. A head kind left out here would go to BodyPiece,
// which has no case for it, and end up as an empty object on the torso.
bool OnHead(AccessoryKind kind) {
    switch (kind) {
    case AccessoryKind::Glasses:
    case AccessoryKind::Headphones:
    case AccessoryKind::TopHat:
    case AccessoryKind::Halo:
    case AccessoryKind::Horns:
    case AccessoryKind::Antenna:
    case AccessoryKind::Crown: return true;
    default: return false;
    }
}

} // namespace

// The chosen anchor is used unchecked, so the rig must have it. The prop keeps the address of
// `accessory.item`, so the accessory must outlive the model.
eng::GameObject& BuildAccessoryModel(const HeroRig& rig, const HeroLook& look, const AccessoryData& accessory) {
    eng::GameObject* anchor = OnHead(accessory.look.kind) ? rig.head.Get() : rig.torso.Get();
    eng::GameObject& o = Child(*anchor, "Accessory");
    if (OnHead(accessory.look.kind))
        HeadPiece(o, look, accessory.look);
    else
        BodyPiece(o, accessory.look);
    o.AddComponent<AccesoryProp>().item = &accessory.item;
    return o;
}

void WearAccessories(eng::GameObject& root, const HeroRig& rig, const HeroLook& look, int heroIndex, bool character) {
    // Both parts are required up front, because the accessories may need either one.
    if (!rig.head || !rig.torso) return;
    AccesoryCharacter* wearer = character ? &root.AddComponent<AccesoryCharacter>() : nullptr;
    // Counts this hero's accessories, not positions in the list. With owners 0, 2, 2, 0, 2 and
    // hero 2, the second and third entries become prop1 and prop2; the last is still built but not
    // named in the wearer.
    int worn = 0;
    for (const AccessoryData& accessory : Data().shop.accessories) {
        if (accessory.item.hero != heroIndex) continue;
        eng::GameObject& model = BuildAccessoryModel(rig, look, accessory);
        if (wearer && worn == 0) wearer->prop1 = &model;
        if (wearer && worn == 1) wearer->prop2 = &model;
        ++worn;
    }
}

} // namespace content
