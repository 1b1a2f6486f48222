/*
 * Builds the visible differences between heroes from coloured primitives: a head, what is worn on
 * it and what is carried. BuildHead picks one head builder by `look.head`, BuildHeadgear asks
 * HeadTop for that head's height and stacks most pieces from there, and BuildProp hangs pieces on
 * the rig's back, torso or hand. Headgear reads only the look, not the built head, so the three
 * may run in any order, but head and headgear need the same look to fit together. Calls only add
 * objects, so repeating one doubles its shapes.
 */
#include "content/looks/HeroLooks.h"

#include <cmath>

#include "content/looks/HeroBody.h"
#include "content/looks/Shapes.h"
#include "platform/core/GameObject.h"
#include "platform/render/Renderers.h"

namespace content {

namespace {

using eng::Primitive;

// Kept above zero so it can be scaled into lighter greys: BLACK * 3.0f gives the antennae about
// 0.18, where pure black would stay black.
constexpr glm::vec3 BLACK{0.06f, 0.06f, 0.07f};
constexpr glm::vec3 WHITE{0.96f, 0.96f, 0.98f};

// A lens looking ahead: a dark barrel with a glass disc at its front.
void Lens(eng::GameObject& head, glm::vec3 at, float size, const HeroLook& l) {
    // The 90 degree pitch turns the cylinder's axis from y to z, so the middle scale value, 0.14,
    // becomes the barrel's length and its front ends 0.07 ahead of `at`.
    Part(head, "LensBarrel", Primitive::Cylinder, Rgb(BLACK), at, {size, 0.14f, size}, {90, 0, 0});
    WithMaterial(Part(head, "LensGlass", Primitive::Cylinder, Rgb(l.accent * 0.6f + glm::vec3(0.1f, 0.15f, 0.3f)),
                 at + glm::vec3(0, 0, 0.075f), {size * 0.78f, 0.02f, size * 0.78f}, {90, 0, 0}), "glow");
}

void CameraHead(eng::GameObject& head, const HeroLook& l) {
    Part(head, "CameraBody", Primitive::Box, Rgb(l.hair), {0, 0.2f, 0}, {0.44f, 0.32f, 0.36f});
    Lens(head, {0, 0.2f, 0.22f}, 0.22f, l);
    Part(head, "Viewfinder", Primitive::Box, Rgb(BLACK), {0.12f, 0.4f, -0.04f}, {0.12f, 0.08f, 0.16f});
    WithMaterial(Part(head, "RecordLight", Primitive::Sphere, Rgb(1, 0.1f, 0.1f), {-0.16f, 0.32f, 0.18f}, glm::vec3(0.05f)), "glow");
}

// Layers the face from the back forwards: the case ends at z 0.16, the screen at 0.167 and the
// eyes and smile at 0.175. Each layer must end ahead of the one behind it or it disappears inside.
void TvHead(eng::GameObject& head, const HeroLook& l) {
    Part(head, "TvCase", Primitive::Box, Rgb(l.hair), {0, 0.22f, 0}, {0.54f, 0.42f, 0.32f});
    WithMaterial(Part(head, "Screen", Primitive::Box, Rgb(l.accent), {0, 0.23f, 0.162f}, {0.44f, 0.32f, 0.01f}), "glow");
    // Two dots and a smile drawn on the screen.
    for (float x : {-0.09f, 0.09f}) Part(head, "Eye", Primitive::Box, Rgb(BLACK), {x, 0.28f, 0.17f}, {0.05f, 0.07f, 0.01f});
    Part(head, "Smile", Primitive::Box, Rgb(BLACK), {0, 0.16f, 0.17f}, {0.16f, 0.03f, 0.01f});
    Part(head, "Knob", Primitive::Cylinder, Rgb(BLACK), {0.2f, 0.08f, 0.17f}, {0.05f, 0.02f, 0.05f}, {90, 0, 0});
}

void SpeakerHead(eng::GameObject& head, const HeroLook& l) {
    Part(head, "Cabinet", Primitive::Box, Rgb(BLACK * 2.0f), {0, 0.26f, 0}, {0.42f, 0.52f, 0.34f});
    Part(head, "Woofer", Primitive::Cylinder, Rgb(l.hair), {0, 0.18f, 0.17f}, {0.3f, 0.03f, 0.3f}, {90, 0, 0});
    WithMaterial(Part(head, "WooferCap", Primitive::Cylinder, Rgb(l.accent), {0, 0.18f, 0.185f}, {0.1f, 0.02f, 0.1f}, {90, 0, 0}), "glow");
    Part(head, "Tweeter", Primitive::Cylinder, Rgb(l.hair), {0, 0.42f, 0.17f}, {0.13f, 0.03f, 0.13f}, {90, 0, 0});
    WithMaterial(Part(head, "TweeterCap", Primitive::Cylinder, Rgb(l.accent), {0, 0.42f, 0.185f}, {0.05f, 0.02f, 0.05f}, {90, 0, 0}), "glow");
}

void MoonHead(eng::GameObject& head, const HeroLook& l) {
    Part(head, "Moon", Primitive::Sphere, Rgb(l.skin), {0, 0.24f, 0}, glm::vec3(0.5f));
    const glm::vec4 crater = Rgb(l.skin * 0.7f);
    // Each crater is a flattened sphere centred just under the moon's surface, so only a shallow
    // cap shows: this one's centre is about 0.24 from the moon's centre, and the moon's radius is
    // 0.25. A bigger or moved moon needs new crater positions.
    Part(head, "Crater", Primitive::Sphere, crater, {0.1f, 0.32f, 0.2f}, {0.12f, 0.12f, 0.06f});
    Part(head, "Crater", Primitive::Sphere, crater, {-0.12f, 0.18f, 0.21f}, {0.09f, 0.09f, 0.05f});
    Part(head, "Crater", Primitive::Sphere, crater, {-0.05f, 0.42f, 0.14f}, {0.07f, 0.07f, 0.05f});
    WithMaterial(Part(head, "Halo", Primitive::Cylinder, Rgb(l.accent, 0.6f), {0, 0.24f, -0.05f}, {0.62f, 0.01f, 0.62f}, {90, 0, 0}), "glow");
}

void AlienHead(eng::GameObject& head, const HeroLook& l) {
    Part(head, "Skull", Primitive::Sphere, Rgb(l.skin), {0, 0.22f, 0}, {0.38f, 0.46f, 0.38f});
    for (float x : {-0.08f, 0.08f})
        Part(head, "Eye", Primitive::Sphere, Rgb(BLACK), {x, 0.24f, 0.15f}, {0.11f, 0.15f, 0.06f}, {0, 0, x > 0 ? -20.0f : 20.0f});
    Part(head, "Mouth", Primitive::Box, Rgb(l.skin * 0.5f), {0, 0.1f, 0.17f}, {0.08f, 0.02f, 0.02f});
}

void HumanHead(eng::GameObject& head, const HeroLook& l) {
    Part(head, "Face", Primitive::Sphere, Rgb(l.skin), {0, 0.17f, 0}, glm::vec3(0.34f));
    for (float x : {-0.06f, 0.06f}) Part(head, "Eye", Primitive::Sphere, Rgb(BLACK), {x, 0.2f, 0.155f}, glm::vec3(0.04f));
    // Hats and helmets cover the hair; the rest show it.
    const bool covered = l.headgear == Headgear::Helmet || l.headgear == Headgear::Beanie || l.headgear == Headgear::Cap;
    // The hair's top is at 0.26 + 0.11 = 0.37, above the 0.34 HeadTop gives for a human, so pieces
    // placed just over HeadTop start inside the hair. A cap is only 0.01 wider than the hair, so
    // the two together would nearly share a surface.
    if (!covered) Part(head, "Hair", Primitive::Sphere, Rgb(l.hair), {0, 0.26f, -0.02f}, {0.36f, 0.22f, 0.36f});
}

} // namespace

// How high the head reaches, for what sits on top of it.
float HeadTop(HeroHead head) {
    // Each value is the top edge of the head's main shape and must be kept in step by hand: the
    // television's case is centred at 0.22 and 0.42 tall, which gives 0.22 + 0.21 = 0.43.
    switch (head) {
    case HeroHead::Camera: return 0.36f;
    case HeroHead::Tv: return 0.43f;
    case HeroHead::Speaker: return 0.52f;
    case HeroHead::Moon: return 0.49f;
    case HeroHead::Alien: return 0.45f;
    case HeroHead::Human: break;
    }
    // Reached for a human, whose face tops out at 0.17 + 0.17, and for a value with no case above,
    // so there is always a result.
    return 0.34f;
}

void BuildHead(eng::GameObject& head, const HeroLook& l) {
    // There is no default: a value without a case here builds no head at all, so a new kind needs
    // an entry here as well as in HeadTop.
    switch (l.head) {
    case HeroHead::Human: HumanHead(head, l); break;
    case HeroHead::Camera: CameraHead(head, l); break;
    case HeroHead::Tv: TvHead(head, l); break;
    case HeroHead::Speaker: SpeakerHead(head, l); break;
    case HeroHead::Moon: MoonHead(head, l); break;
    case HeroHead::Alien: AlienHead(head, l); break;
    }
}

void BuildHeadgear(eng::GameObject& head, const HeroLook& l) {
    const float top = HeadTop(l.head);
    const glm::vec4 accent = Rgb(l.accent);
    switch (l.headgear) {
    case Headgear::None: break;
    case Headgear::Cap:
        // Cap, helmet and beanie sit at fixed heights that fit the human face, not at `top`: this
        // sphere spans 0.13 to 0.37 over a face that ends at 0.34.
        Part(head, "Cap", Primitive::Sphere, accent, {0, 0.25f, 0}, {0.37f, 0.24f, 0.37f});
        // Negative z is behind the head, so the cap is worn back to front.
        Part(head, "Brim", Primitive::Box, accent, {0, 0.26f, -0.22f}, {0.26f, 0.03f, 0.16f});
        break;
    case Headgear::Crown:
        Part(head, "CrownBand", Primitive::Cylinder, accent, {0, top + 0.04f, 0}, {0.34f, 0.06f, 0.3f});
        for (int i = 0; i < 5; ++i) {
            // The step is a fifth of a turn in radians, 72 degrees, so five spikes close the ring.
            // For i = 1 the spike stands at x 0.133, z 0.037, on an ellipse 0.03 inside the band's
            // edge. The angle is converted below because Part takes degrees.
            const float a = static_cast<float>(i) * 1.2566f;
            Part(head, "CrownSpike", Primitive::Box, accent, {0.14f * std::sin(a), top + 0.12f, 0.12f * std::cos(a)},
                 {0.06f, 0.12f, 0.06f}, {0, glm::degrees(a), 45});
        }
        WithMaterial(Part(head, "Jewel", Primitive::Sphere, Rgb(0.9f, 0.1f, 0.3f), {0, top + 0.05f, 0.16f}, glm::vec3(0.06f)), "glow");
        break;
    case Headgear::Helmet:
        Part(head, "Helmet", Primitive::Sphere, accent, {0, 0.24f, -0.01f}, {0.4f, 0.3f, 0.42f});
        Part(head, "HelmetStripe", Primitive::Box, Rgb(WHITE), {0, 0.36f, 0}, {0.06f, 0.08f, 0.42f});
        break;
    case Headgear::Beanie:
        Part(head, "Beanie", Primitive::Sphere, accent, {0, 0.27f, 0}, {0.37f, 0.26f, 0.37f});
        Part(head, "Pompom", Primitive::Sphere, Rgb(WHITE), {0, 0.42f, 0}, glm::vec3(0.12f));
        break;
    case Headgear::Antennae:
        for (float side : {-1.0f, 1.0f}) {
            // The antenna turns about its middle, so its upper end moves out by 0.13 * sin(25
            // degrees), about 0.055, to x 0.135 at height top + 0.24. The tip is placed by hand to
            // meet that end and must move with the length or the angle.
            Part(head, "Antenna", Primitive::Cylinder, Rgb(BLACK * 3.0f), {0.08f * side, top + 0.12f, 0}, {0.02f, 0.26f, 0.02f},
                 {0, 0, -25 * side});
            WithMaterial(Part(head, "AntennaTip", Primitive::Sphere, accent, {0.14f * side, top + 0.25f, 0}, glm::vec3(0.06f)), "glow");
        }
        break;
    case Headgear::Ponytail:
        Part(head, "Ponytail", Primitive::Sphere, Rgb(l.hair), {0, top - 0.05f, -0.22f}, {0.12f, 0.3f, 0.12f}, {-30, 0, 0});
        Part(head, "Band", Primitive::Sphere, accent, {0, top + 0.02f, -0.18f}, glm::vec3(0.07f));
        break;
    case Headgear::Plunger:
        // Stuck on the head, handle up.
        Part(head, "PlungerCup", Primitive::Sphere, accent, {0, top + 0.02f, 0}, {0.24f, 0.14f, 0.24f});
        Part(head, "PlungerHandle", Primitive::Cylinder, Rgb(0.6f, 0.42f, 0.22f), {0, top + 0.22f, 0}, {0.04f, 0.36f, 0.04f});
        break;
    case Headgear::Bow:
        for (float side : {-1.0f, 1.0f})
            Part(head, "Bow", Primitive::Box, accent, {0.07f * side, top + 0.05f, 0}, {0.12f, 0.09f, 0.04f}, {0, 0, 20 * side});
        Part(head, "BowKnot", Primitive::Sphere, accent, {0, top + 0.05f, 0}, glm::vec3(0.06f));
        break;
    case Headgear::Visor:
        WithMaterial(Part(head, "Visor", Primitive::Box, accent, {0, 0.3f, 0.2f}, {0.46f, 0.06f, 0.04f}), "glow");
        Part(head, "Crest", Primitive::Box, Rgb(l.shirt), {0, top + 0.04f, 0}, {0.06f, 0.1f, 0.34f});
        break;
    }
}

void BuildProp(const HeroRig& rig, const HeroLook& l) {
    // All three joints are dereferenced before the prop is looked at, so the rig must have them
    // set even for a hero who carries nothing.
    eng::GameObject& back = *rig.back.Get();
    eng::GameObject& torso = *rig.torso.Get();
    eng::GameObject& hand = *rig.rightHand.Get();
    const glm::vec4 accent = Rgb(l.accent);
    switch (l.prop) {
    case HeroProp::None: break;
    case HeroProp::Backpack: Part(back, "Backpack", Primitive::Box, accent, {0, 0, -0.07f}, {0.32f, 0.38f, 0.14f}); break;
    case HeroProp::Skateboard:
        Part(back, "Board", Primitive::Box, accent, {0, -0.05f, -0.05f}, {0.22f, 0.7f, 0.04f});
        for (float y : {-0.3f, 0.2f})
            for (float x : {-0.08f, 0.08f})
                Part(back, "Wheel", Primitive::Cylinder, Rgb(BLACK), {x, y, -0.09f}, {0.05f, 0.03f, 0.05f}, {90, 0, 0});
        break;
    case HeroProp::Parcel:
        Part(back, "Parcel", Primitive::Box, accent, {0, 0.02f, -0.17f}, {0.42f, 0.42f, 0.34f});
        Part(back, "Tape", Primitive::Box, Rgb(0.9f, 0.85f, 0.7f), {0, 0.02f, -0.17f}, {0.43f, 0.06f, 0.35f});
        break;
    case HeroProp::Cape:
        Part(back, "Cape", Primitive::Box, Rgb(l.pants), {0, -0.22f, -0.05f}, {0.46f, 0.62f, 0.03f}, {-10, 0, 0});
        Part(back, "CapeHem", Primitive::Box, accent, {0, -0.52f, -0.1f}, {0.47f, 0.05f, 0.035f}, {-10, 0, 0});
        break;
    case HeroProp::Plunger:
        Part(hand, "PlungerStick", Primitive::Cylinder, Rgb(0.6f, 0.42f, 0.22f), {0, -0.1f, 0.12f}, {0.04f, 0.5f, 0.04f}, {70, 0, 0});
        Part(hand, "PlungerHead", Primitive::Sphere, accent, {0, -0.18f, 0.36f}, {0.2f, 0.12f, 0.2f}, {70, 0, 0});
        break;
    case HeroProp::Knives:
        for (float x : {-0.14f, 0.14f}) {
            Part(torso, "Sheath", Primitive::Box, Rgb(0.3f, 0.2f, 0.15f), {x, -0.02f, 0.1f}, {0.06f, 0.18f, 0.04f});
            Part(torso, "KnifeHandle", Primitive::Box, Rgb(BLACK), {x, 0.1f, 0.1f}, {0.04f, 0.08f, 0.04f});
        }
        break;
    case HeroProp::Scarf:
        Part(torso, "Scarf", Primitive::Cylinder, accent, {0, 0.56f, 0}, {0.32f, 0.08f, 0.3f});
        Part(torso, "ScarfEnd", Primitive::Box, accent, {0.08f, 0.42f, 0.15f}, {0.08f, 0.26f, 0.03f}, {10, 0, 8});
        break;
    case HeroProp::Tv: {
        // The set gets a group object of its own under a shared name, so code that knows TV_PROP
        // can look it up and treat case and screen as one. The braces around this case are needed
        // because a reference is declared here, and later labels would otherwise jump past its
        // initialisation.
        eng::GameObject& tv = Child(back, TV_PROP, {0, 0, -0.14f});
        Part(tv, "Case", Primitive::Box, Rgb(l.hair), {0, 0, 0}, {0.34f, 0.28f, 0.16f});
        WithMaterial(Part(tv, "Screen", Primitive::Box, accent, {0, 0, -0.081f}, {0.26f, 0.2f, 0.01f}), "glow");
        break;
    }
    case HeroProp::Flamer:
        Part(back, "FuelTank", Primitive::Cylinder, accent, {0, 0, -0.12f}, {0.22f, 0.5f, 0.22f});
        Part(hand, "Nozzle", Primitive::Cylinder, Rgb(0.25f, 0.25f, 0.28f), {0, -0.02f, 0.2f}, {0.08f, 0.22f, 0.08f}, {90, 0, 0});
        WithMaterial(Part(hand, "PilotFlame", Primitive::Sphere, accent, {0, -0.02f, 0.34f}, glm::vec3(0.07f)), "glow");
        break;
    case HeroProp::Jets:
        for (float x : {-0.1f, 0.1f}) {
            Part(back, "JetPack", Primitive::Cylinder, Rgb(l.pants), {x, 0, -0.1f}, {0.12f, 0.36f, 0.12f});
            WithMaterial(Part(back, "JetGlow", Primitive::Sphere, accent, {x, -0.21f, -0.1f}, glm::vec3(0.09f)), "glow");
        }
        WithMaterial(Part(torso, "ArcReactor", Primitive::Cylinder, accent, {0, 0.36f, 0.13f}, {0.12f, 0.02f, 0.12f}, {90, 0, 0}), "glow");
        break;
    case HeroProp::Tie:
        Part(torso, "Collar", Primitive::Box, Rgb(WHITE), {0, 0.47f, 0.126f}, {0.16f, 0.16f, 0.01f});
        // Reaches z 0.137, ahead of the collar's 0.131, so the tie shows in front of it.
        Part(torso, "Tie", Primitive::Box, accent, {0, 0.36f, 0.132f}, {0.06f, 0.3f, 0.01f});
        break;
    case HeroProp::Tank:
        Part(back, "ArmourPack", Primitive::Box, Rgb(l.pants), {0, 0.02f, -0.12f}, {0.5f, 0.5f, 0.2f});
        for (float x : {-0.17f, 0.17f})
            WithMaterial(Part(back, "Vent", Primitive::Box, accent, {x, 0.12f, -0.225f}, {0.08f, 0.2f, 0.01f}), "glow");
        break;
    }
}

} // namespace content
