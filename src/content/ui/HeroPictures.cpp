/*
 * Draws the interface's pictures from plain UI shapes, chosen by a name such as "hero_2".
 * ShowPictures puts a PictureView on an image and gives it a paint callback; the callback makes a
 * container, wraps it in a Sketch and passes the name to DrawPicture, which splits it and calls
 * the matching Draw function. The small name functions build names in the form that DrawPicture
 * reads, so the two must change together. Within a picture, later shapes lie over earlier ones, so
 * the order of the calls is part of the drawing.
 */
#include "content/ui/HeroPictures.h"
#include "content/looks/CaseModels.h"

#include <charconv>
#include <string_view>

#include "content/data/Data.h"
#include "content/data/HeroData.h"
#include "content/ui/Ui.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Widgets.h"

namespace content {

namespace {

constexpr glm::vec4 DARK{0.08f, 0.08f, 0.1f, 1};

// Shapes in a unit square (-0.5..0.5 both ways) scaled to the picture's size.
struct Sketch {
    // The container that receives the shapes; it must outlive the sketch, which is a short-lived
    // helper for one painting.
    eng::GameObject& parent;
    float size;
    // Position and extent are fractions of `size`: in a picture of size 120, an extent of 0.5
    // becomes 60 units and a position of -0.25 lies 30 units left of or below the centre.
    eng::Image& Shape(glm::vec2 at, glm::vec2 extent, glm::vec4 colour, eng::ImageShape shape = eng::ImageShape::Rounded) {
        eng::GameObject& o = Panel(parent, "Shape", at * size, extent * size, colour);
        eng::Image& image = *o.GetComponent<eng::Image>();
        image.shape = shape;
        return image;
    }
    // `d` is the diameter, as a fraction of the picture's size like the other extents.
    void Circle(glm::vec2 at, float d, glm::vec4 colour) { Shape(at, {d, d}, colour, eng::ImageShape::Circle); }
};

glm::vec4 C(glm::vec3 c) { return {c, 1}; }

// Legs, torso and arms are the same for every hero apart from their colours; the head's kind then
// decides what goes on top.
void DrawHero(Sketch& s, const HeroData& h) {
    const HeroLook& l = h.look;
    s.Shape({0, -0.36f}, {0.3f, 0.22f}, C(l.pants));
    s.Shape({0, -0.08f}, {0.38f, 0.36f}, C(l.shirt));
    for (float x : {-0.24f, 0.24f}) s.Shape({x, -0.1f}, {0.09f, 0.3f}, C(l.skin));
    // Human, Alien and Moon share the round head in the skin colour, and Alien alone adds two dark
    // eyes. The device heads use the hair colour or DARK for the casing and the accent for the
    // lens, screen or cones.
    switch (l.head) {
    case HeroHead::Human:
    case HeroHead::Alien:
    case HeroHead::Moon:
        s.Circle({0, 0.24f}, 0.3f, C(l.skin));
        if (l.head == HeroHead::Alien)
            for (float x : {-0.06f, 0.06f}) s.Circle({x, 0.25f}, 0.08f, DARK);
        break;
    case HeroHead::Camera:
        s.Shape({0, 0.24f}, {0.36f, 0.26f}, C(l.hair), eng::ImageShape::Rect);
        // The lens is a dimmed accent shifted towards blue: an accent of (1, 0.5, 0) becomes (0.7,
        // 0.45, 0.3). Even a white accent stays below 1 in each channel.
        s.Circle({0, 0.24f}, 0.16f, C(l.accent * 0.6f + glm::vec3(0.1f, 0.15f, 0.3f)));
        break;
    case HeroHead::Tv:
        s.Shape({0, 0.25f}, {0.42f, 0.32f}, C(l.hair), eng::ImageShape::Rect);
        s.Shape({0, 0.25f}, {0.34f, 0.24f}, C(l.accent));
        break;
    case HeroHead::Speaker:
        s.Shape({0, 0.27f}, {0.32f, 0.4f}, DARK, eng::ImageShape::Rect);
        s.Circle({0, 0.22f}, 0.2f, C(l.accent));
        s.Circle({0, 0.39f}, 0.09f, C(l.accent));
        break;
    }
    // Any headgear is drawn as the same accent band; its kind makes no difference at this size.
    if (l.headgear != Headgear::None) s.Shape({0, 0.43f}, {0.3f, 0.07f}, C(l.accent));
}

// The symbol depends on the ability's kind, with the hero's own look supplying some of the
// colours. AbilityKind::None leaves the sketch empty.
void DrawAbility(Sketch& s, const HeroData& h) {
    const glm::vec4 accent = C(h.look.accent);
    switch (h.ability) {
    case AbilityKind::None: break;
    case AbilityKind::RoyalCamera:
        for (float x : {-0.18f, 0.18f}) s.Shape({x, 0.05f}, {0.12f, 0.45f}, {0.85f, 0.2f, 0.25f, 1});
        s.Shape({0, -0.2f}, {0.48f, 0.12f}, {0.85f, 0.2f, 0.25f, 1});
        for (float x : {-0.18f, 0.18f}) s.Shape({x, 0.3f}, {0.12f, 0.1f}, {0.9f, 0.9f, 0.95f, 1});
        break;
    case AbilityKind::SpeakerMan:
        // Rings from the outside in: diameters 0.75, 0.53 and 0.31 with opacities 0.35, 0.6 and
        // 0.85. The largest must come first or it would cover the others.
        for (int i = 0; i < 3; ++i) s.Circle({0, 0}, 0.75f - 0.22f * static_cast<float>(i), glm::vec4(glm::vec3(accent), 0.35f + 0.25f * static_cast<float>(i)));
        break;
    case AbilityKind::TVMan:
        s.Shape({0, 0.05f}, {0.6f, 0.45f}, DARK, eng::ImageShape::Rect);
        s.Shape({0, 0.05f}, {0.5f, 0.35f}, accent);
        s.Shape({0.1f, -0.25f}, {0.1f, 0.3f}, glm::vec4(glm::vec3(accent), 0.7f));
        break;
    case AbilityKind::TvManTitan:
        for (float x : {-0.2f, 0.2f}) {
            s.Shape({x, 0.05f}, {0.34f, 0.28f}, DARK, eng::ImageShape::Rect);
            s.Shape({x, 0.05f}, {0.26f, 0.2f}, accent);
        }
        break;
    case AbilityKind::TVWoman:
        s.Circle({0, 0}, 0.7f, glm::vec4(glm::vec3(accent), 0.5f));
        s.Shape({0, 0}, {0.36f, 0.28f}, DARK, eng::ImageShape::Rect);
        break;
    case AbilityKind::VantuzMan:
        s.Shape({0, 0.1f}, {0.08f, 0.5f}, {0.6f, 0.42f, 0.22f, 1});
        s.Shape({0, -0.2f}, {0.4f, 0.16f}, accent);
        break;
    case AbilityKind::CameraManTitan:
    case AbilityKind::Iron:
        s.Circle({0, -0.1f}, 0.5f, accent);
        s.Circle({0, 0.05f}, 0.32f, {1, 0.9f, 0.4f, 1});
        break;
    case AbilityKind::CameraWoman:
        s.Shape({0.05f, 0.08f}, {0.1f, 0.5f}, {0.85f, 0.88f, 0.92f, 1});
        s.Shape({0.05f, -0.25f}, {0.12f, 0.18f}, DARK);
        break;
    case AbilityKind::MoonTitan:
        s.Circle({0, 0}, 0.6f, C(h.look.skin));
        // A dark disc set up and to the right covers part of the first one, leaving a crescent.
        s.Circle({0.14f, 0.08f}, 0.5f, {0.12f, 0.14f, 0.3f, 1});
        break;
    case AbilityKind::Blorf:
        s.Circle({0, 0}, 0.62f, accent);
        for (float x : {-0.12f, 0.12f}) s.Circle({x, 0.05f}, 0.16f, DARK);
        break;
    }
}

// The flight on the wave: wings over rings.
void DrawSuper(Sketch& s, const HeroData& h) {
    // Two rings, 0.55 then 0.35 across, the inner one more opaque (0.7 against 0.4).
    for (int i = 0; i < 2; ++i) s.Circle({0, -0.15f}, 0.55f - 0.2f * static_cast<float>(i), glm::vec4(h.look.accent, 0.4f + 0.3f * static_cast<float>(i)));
    for (float x : {-0.22f, 0.22f}) s.Shape({x, 0.18f}, {0.36f, 0.14f}, {0.95f, 0.95f, 1, 1});
    s.Circle({0, 0.2f}, 0.18f, DARK);
}

// The tank goes first because the seat overlaps its lower left edge.
void DrawToilet(Sketch& s, const ToiletData& t) {
    s.Shape({0.12f, 0.15f}, {0.22f, 0.4f}, C(t.look.tank), eng::ImageShape::Rect);
    s.Shape({-0.05f, -0.1f}, {0.5f, 0.18f}, C(t.look.seat));
    s.Shape({-0.05f, -0.28f}, {0.3f, 0.22f}, C(t.look.bowl));
}

// A chest in its kind's colour, with its lock.
void DrawCase(Sketch& s, int kind) {
    const glm::vec4 colour = CaseColour(kind);
    s.Shape({0, -0.12f}, {0.8f, 0.5f}, colour, eng::ImageShape::Rect);
    // The lid is the chest's colour at three quarters brightness. Scaling also cuts the alpha, so
    // 0.25 is added back: an opaque colour gives 0.75 + 0.25 = 1.
    s.Shape({0, 0.2f}, {0.86f, 0.2f}, colour * 0.75f + glm::vec4(0, 0, 0, 0.25f));
    s.Shape({0, 0.04f}, {0.12f, 0.18f}, {1, 0.85f, 0.3f, 1}, eng::ImageShape::Rect);
}

void DrawCoin(Sketch& s) {
    s.Circle({0, 0}, 0.8f, {1, 0.78f, 0.15f, 1});
    s.Circle({0, 0}, 0.56f, {1, 0.9f, 0.4f, 1});
}

// Two colours make up an accessory: `c` for its main body and `k` for the detail, such as a hat's
// band or a crown's gem. Halo, Horns and some others do without the detail.
void DrawAccessory(Sketch& s, const AccessoryLook& a) {
    const glm::vec4 c = C(a.colour), k = C(a.accent);
    switch (a.kind) {
    case AccessoryKind::Glasses:
        for (float x : {-0.2f, 0.2f}) s.Shape({x, 0}, {0.34f, 0.22f}, c);
        s.Shape({0, 0.02f}, {0.12f, 0.05f}, k, eng::ImageShape::Rect);
        break;
    case AccessoryKind::Headphones:
        s.Shape({0, 0.22f}, {0.66f, 0.1f}, k);
        for (float x : {-0.3f, 0.3f}) s.Shape({x, -0.08f}, {0.2f, 0.36f}, c);
        break;
    case AccessoryKind::TopHat:
        s.Shape({0, -0.22f}, {0.72f, 0.08f}, c, eng::ImageShape::Rect);
        s.Shape({0, 0.08f}, {0.44f, 0.54f}, c, eng::ImageShape::Rect);
        // The band is a little wider than the hat's body (0.45 against 0.44), so it covers the
        // edges on both sides.
        s.Shape({0, -0.1f}, {0.45f, 0.08f}, k, eng::ImageShape::Rect);
        break;
    case AccessoryKind::Halo:
        s.Circle({0, 0}, 0.7f, c);
        // The smaller dark disc turns the first one into a ring 0.12 thick. It is a painted disc
        // and not a hole, so its colour shows on any background.
        s.Circle({0, 0}, 0.46f, {0.1f, 0.11f, 0.18f, 1});
        break;
    case AccessoryKind::Horns:
        for (float x : {-0.22f, 0.22f}) s.Shape({x, 0}, {0.16f, 0.5f}, c);
        break;
    case AccessoryKind::Antenna:
        s.Shape({0, -0.1f}, {0.06f, 0.56f}, c, eng::ImageShape::Rect);
        s.Circle({0, 0.24f}, 0.22f, k);
        break;
    case AccessoryKind::Crown:
        s.Shape({0, -0.12f}, {0.6f, 0.2f}, c, eng::ImageShape::Rect);
        for (float x : {-0.24f, 0.0f, 0.24f}) s.Shape({x, 0.1f}, {0.12f, 0.26f}, c, eng::ImageShape::Rect);
        s.Circle({0, -0.12f}, 0.1f, k);
        break;
    case AccessoryKind::Scarf:
        s.Shape({0, 0.12f}, {0.7f, 0.18f}, c);
        s.Shape({0.18f, -0.15f}, {0.16f, 0.42f}, c);
        s.Shape({0, 0.12f}, {0.7f, 0.05f}, k, eng::ImageShape::Rect);
        break;
    case AccessoryKind::Chain:
        for (int i = 0; i < 7; ++i) {
            // `t` runs from -1 to 1 over the seven links, which puts them on a parabola: the first
            // at (-0.3, 0.2), the middle one at (0, -0.05) and the last at (0.3, 0.2). The pendant
            // then hangs below the middle link.
            const float t = static_cast<float>(i) / 6 * 2 - 1;
            s.Circle({0.3f * t, -0.05f + 0.25f * t * t}, 0.1f, c);
        }
        s.Shape({0, -0.18f}, {0.14f, 0.14f}, k);
        break;
    case AccessoryKind::BowTie:
        for (float x : {-0.17f, 0.17f}) s.Shape({x, 0}, {0.3f, 0.3f}, c);
        s.Shape({0, 0}, {0.12f, 0.16f}, k);
        break;
    case AccessoryKind::Cape:
        s.Shape({0, -0.05f}, {0.6f, 0.72f}, c);
        s.Shape({0, 0.3f}, {0.64f, 0.1f}, k, eng::ImageShape::Rect);
        break;
    case AccessoryKind::Wings:
        for (float x : {-0.22f, 0.22f}) s.Shape({x, 0.05f}, {0.4f, 0.3f}, c);
        for (float x : {-0.24f, 0.24f}) s.Shape({x, 0.18f}, {0.36f, 0.06f}, k);
        break;
    }
}

// An inventory card's background: a gold frame with a tick once the item is the current one.
void DrawCardFrame(Sketch& s, bool selected) {
    const glm::vec4 edge = selected ? glm::vec4(1, 0.82f, 0.2f, 1) : glm::vec4(1, 1, 1, 0.18f);
    const float w = selected ? 0.05f : 0.02f;
    // Each bar's centre is moved in by half its width, so its outer edge lies on the square's
    // edge: with w = 0.05 the top bar is centred at 0.475 and ends at 0.5.
    s.Shape({0, 0.5f - w / 2}, {1, w}, edge, eng::ImageShape::Rect);
    s.Shape({0, -0.5f + w / 2}, {1, w}, edge, eng::ImageShape::Rect);
    s.Shape({-0.5f + w / 2, 0}, {w, 1}, edge, eng::ImageShape::Rect);
    s.Shape({0.5f - w / 2, 0}, {w, 1}, edge, eng::ImageShape::Rect);
    if (selected) s.Circle({0.36f, 0.36f}, 0.18f, {0.2f, 0.72f, 0.35f, 1});
}

// Reads a number that must fill the whole text: "12" gives 12, while "", "12a" and a number too
// large for an int give -1. "-3" is read as -3, so callers have to reject every negative result
// and not just -1.
int Index(std::string_view text) {
    int value = -1;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() ? value : -1;
}

} // namespace

// These names are parsed again by DrawPicture: a kind, one underscore and a decimal index, as in
// "toilet_4".
std::string HeroPicture(int index) { return "hero_" + std::to_string(index); }
std::string ToiletPicture(int index) { return "toilet_" + std::to_string(index); }
std::string RarityPicture(int rarity) { return "rarity_" + std::to_string(rarity); }
std::string AbilityPicture(int heroIndex) { return "ability_" + std::to_string(heroIndex); }

glm::vec4 RarityColour(int rarity) {
    static const glm::vec4 COLOURS[] = {{0.6f, 0.62f, 0.66f, 1}, {0.25f, 0.55f, 0.95f, 1}, {0.65f, 0.3f, 0.9f, 1},
                                        {1.0f, 0.75f, 0.15f, 1}, {0.95f, 0.35f, 0.65f, 1}};
    // A rarity outside 0 to 4 takes the first colour. The 5 has to match the length of the table.
    return rarity >= 0 && rarity < 5 ? COLOURS[rarity] : COLOURS[0];
}

namespace {

// Draws the named picture into `sketch`; a name it does not know leaves the sketch empty.
void DrawPicture(Sketch& sketch, std::string_view name, const HeroCatalogue* catalogue) {
    // The card names are compared whole and come first: their part after the underscore is not a
    // number, so the parsing below would drop them.
    if (name == "card_selected" || name == "card_unselected") {
        DrawCardFrame(sketch, name == "card_selected");
        return;
    }
    // "hero_2" splits at its first underscore into "hero" and "2". A name with no underscore, or
    // without a valid index after it, draws nothing.
    const auto under = name.find('_');
    if (under == std::string_view::npos) return;
    const std::string_view kind = name.substr(0, under);
    const int index = Index(name.substr(under + 1));
    if (index < 0) return;
    // Every catalogue lookup is guarded by the list's size, so an index past the end leaves the
    // picture empty.
    if (kind == "hero" && index < static_cast<int>(catalogue->heroes.size())) DrawHero(sketch, catalogue->heroes[static_cast<std::size_t>(index)]);
    if (kind == "ability" && index < static_cast<int>(catalogue->heroes.size()))
        DrawAbility(sketch, catalogue->heroes[static_cast<std::size_t>(index)]);
    if (kind == "toilet" && index < static_cast<int>(catalogue->toilets.size()))
        DrawToilet(sketch, catalogue->toilets[static_cast<std::size_t>(index)]);
    if (kind == "case" && index < 4) DrawCase(sketch, index);
    // A coin looks the same for any index, but the name still needs one to get this far: "coin_0"
    // is drawn and "coin" is not.
    if (kind == "coin") DrawCoin(sketch);
    // Accessories come from the shared shop data and not from `catalogue`, which supplies the
    // heroes and toilets.
    const std::vector<AccessoryData>& accessories = Data().shop.accessories;
    if (kind == "accessory" && index < static_cast<int>(accessories.size())) DrawAccessory(sketch, accessories[static_cast<std::size_t>(index)].look);
    if (kind == "rarity") sketch.Shape({0, 0}, {0.9f, 0.9f}, RarityColour(index));
    if (kind == "super" && index < static_cast<int>(catalogue->heroes.size())) DrawSuper(sketch, catalogue->heroes[static_cast<std::size_t>(index)]);
}

} // namespace

// Painting happens when the view calls `paint`, not here, so the caller can still resize the image
// or set its sprite afterwards, as SuperAbilityIcon does.
PictureView& ShowPictures(eng::GameObject& image, const HeroCatalogue& catalogue) {
    auto& view = image.AddComponent<PictureView>();
    // The callback keeps this pointer, so the catalogue must outlive the view.
    const HeroCatalogue* shown = &catalogue;
    view.paint = [shown](eng::GameObject& target, const std::string& picture) -> eng::GameObject* {
        const eng::UiRect* rect = target.GetComponent<eng::UiRect>();
        // The size is read at each painting. A target without a UiRect is treated as 100 by 100.
        const glm::vec2 area = rect ? rect->sizeDelta : glm::vec2(100);
        eng::GameObject& shapes = Panel(target, "Picture", {0, 0}, area, {0, 0, 0, 0});
        // The shorter side sets the scale, so pictures keep their proportions: an area of 300 by
        // 200 gives a centred drawing of size 200.
        Sketch sketch{shapes, std::min(area.x, area.y)};
        DrawPicture(sketch, picture, shown);
        return &shapes;
    };
    return view;
}

} // namespace content
