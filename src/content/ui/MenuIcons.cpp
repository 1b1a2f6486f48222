/*
 * Composes the menu's icons out of coloured panels and text glyphs, with no image files. Icon
 * makes a transparent square root and hands it to a Painter, and Paint then adds the parts for the
 * requested kind as children of that root. Parts are placed in fractions of the icon's size and
 * stacked in the order they are added, so a detail has to follow the shape it sits on.
 */
#include "content/ui/MenuIcons.h"

#include <string>

#include "content/ui/Ui.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Widgets.h"

namespace content {

namespace {

using eng::ImageShape;

constexpr glm::vec4 WHITE{1, 1, 1, 1};
constexpr glm::vec4 GOLD{1, 0.8f, 0.15f, 1};
constexpr glm::vec4 DARK{0.12f, 0.12f, 0.16f, 1};

// Positions and sizes in units of the icon's size, so every icon scales as one.
struct Painter {
    // Borrowed for one Icon call: the Painter is a local there and owns nothing.
    eng::GameObject& root;
    float size;
    // Offsets run from the icon's centre, with y upwards, so its edges are at -0.5 and 0.5. At
    // size 120 an extent of {0.7, 0.42} becomes 84 by 50.4 units.
    eng::GameObject& Shape(glm::vec2 at, glm::vec2 extent, glm::vec4 colour, ImageShape shape = ImageShape::Rect) {
        eng::GameObject& o = Panel(root, "IconPart", at * size, extent * size, colour);
        o.GetComponent<eng::Image>()->shape = shape;
        return o;
    }
    // The text box is as wide as the whole icon and `height` high, and the letters take 80% of
    // that height: at size 120 and height 0.4 the box is 120 by 48 and the font 38.4.
    void Glyph(const char* text, glm::vec2 at, float height, glm::vec4 colour = WHITE) {
        Text(root, "IconGlyph", text, at * size, glm::vec2(1.0f, height) * size, height * size * 0.8f, colour);
    }
};

// There is no default case: a kind added to the enum without a case here would give an empty icon.
void Paint(Painter& p, MenuIcon kind) {
    switch (kind) {
    case MenuIcon::Shop: // a trolley: basket, handle, wheels and a coin sign
        p.Shape({-0.38f, 0.28f}, {0.2f, 0.08f}, WHITE);
        p.Shape({0.04f, 0.08f}, {0.7f, 0.42f}, WHITE, ImageShape::Rounded);
        p.Glyph("$", {0.04f, 0.08f}, 0.4f, DARK);
        p.Shape({-0.18f, -0.26f}, {0.16f, 0.16f}, WHITE, ImageShape::Circle);
        p.Shape({0.26f, -0.26f}, {0.16f, 0.16f}, WHITE, ImageShape::Circle);
        break;
    case MenuIcon::Inventory: // a backpack: body, flap and strap
        p.Shape({0, 0.34f}, {0.3f, 0.12f}, WHITE, ImageShape::Rounded);
        p.Shape({0, -0.04f}, {0.62f, 0.66f}, WHITE, ImageShape::Rounded);
        p.Shape({0, 0.1f}, {0.62f, 0.1f}, DARK);
        p.Shape({0, -0.16f}, {0.24f, 0.18f}, DARK, ImageShape::Rounded);
        break;
    // Symbols are written as escaped UTF-8 bytes, so they do not depend on the encoding of the
    // source.
    case MenuIcon::Boosters: p.Glyph("\xE2\x9A\xA1", {0, 0}, 0.9f, WHITE); break; // high voltage sign
    case MenuIcon::Chips: // a stack of chips with a play mark: chips for a video
        // The chips are 0.16 high but 0.14 apart, at -0.28, -0.14 and 0, so each overlaps the one
        // below by 0.02 and no gap shows.
        for (int i = 0; i < 3; ++i) p.Shape({-0.14f, -0.28f + 0.14f * static_cast<float>(i)}, {0.5f, 0.16f}, GOLD, ImageShape::Rounded);
        p.Shape({0.2f, 0.2f}, {0.42f, 0.42f}, WHITE, ImageShape::Circle);
        p.Glyph("\xE2\x96\xB6", {0.22f, 0.2f}, 0.3f, DARK);
        break;
    case MenuIcon::Daily: // a gift: box, lid and ribbon
        p.Shape({0, -0.12f}, {0.6f, 0.46f}, WHITE, ImageShape::Rounded);
        p.Shape({0, 0.16f}, {0.7f, 0.16f}, WHITE, ImageShape::Rounded);
        // The ribbon spans -0.35 to 0.31: from the bottom of the box, across the lid and up into
        // the two loops of the bow.
        p.Shape({0, -0.02f}, {0.12f, 0.66f}, GOLD);
        p.Shape({-0.1f, 0.32f}, {0.18f, 0.14f}, GOLD, ImageShape::Circle);
        p.Shape({0.1f, 0.32f}, {0.18f, 0.14f}, GOLD, ImageShape::Circle);
        break;
    case MenuIcon::Quests: // a list with ticks
        p.Shape({0, 0}, {0.64f, 0.8f}, WHITE, ImageShape::Rounded);
        for (int i = 0; i < 3; ++i) {
            // Rows at 0.22, 0 and -0.22, evenly spaced about the middle of the sheet.
            const float y = 0.22f - 0.22f * static_cast<float>(i);
            p.Glyph("\xE2\x9C\x94", {-0.16f, y}, 0.2f, {0.2f, 0.65f, 0.3f, 1});
            p.Shape({0.08f, y}, {0.26f, 0.06f}, DARK);
        }
        break;
    case MenuIcon::Cases: // a chest: body, lid band and lock
        p.Shape({0, -0.08f}, {0.74f, 0.5f}, {0.62f, 0.38f, 0.18f, 1}, ImageShape::Rounded);
        p.Shape({0, 0.22f}, {0.74f, 0.2f}, {0.75f, 0.48f, 0.22f, 1}, ImageShape::Rounded);
        p.Shape({0, 0.1f}, {0.74f, 0.06f}, GOLD);
        p.Shape({0, 0.04f}, {0.16f, 0.2f}, GOLD, ImageShape::Rounded);
        break;
    case MenuIcon::Easter: // a painted egg
        p.Shape({0, 0}, {0.56f, 0.76f}, {0.98f, 0.9f, 0.75f, 1}, ImageShape::Circle);
        p.Shape({0, 0.12f}, {0.5f, 0.08f}, {0.9f, 0.35f, 0.55f, 1});
        p.Shape({0, -0.08f}, {0.54f, 0.08f}, {0.3f, 0.6f, 0.9f, 1});
        break;
    case MenuIcon::NewYear: // a fir tree with a star on top
        p.Shape({0, -0.36f}, {0.12f, 0.12f}, {0.5f, 0.3f, 0.15f, 1});
        // The tiers narrow upwards and meet without gaps: -0.3 to -0.1, -0.1 to 0.1, then 0.09 to
        // 0.27. The trunk ends at -0.3, where the lowest begins.
        p.Shape({0, -0.2f}, {0.7f, 0.2f}, {0.15f, 0.55f, 0.3f, 1}, ImageShape::Rounded);
        p.Shape({0, 0.0f}, {0.52f, 0.2f}, {0.2f, 0.62f, 0.34f, 1}, ImageShape::Rounded);
        p.Shape({0, 0.18f}, {0.34f, 0.18f}, {0.25f, 0.7f, 0.38f, 1}, ImageShape::Rounded);
        p.Glyph("\xE2\x98\x85", {0, 0.36f}, 0.34f, GOLD);
        break;
    case MenuIcon::Donate:
    case MenuIcon::Gem: p.Glyph("\xE2\x99\xA6", {0, 0}, 0.9f, {0.6f, 0.85f, 1, 1}); break; // a diamond
    case MenuIcon::Settings: p.Glyph("\xE2\x9A\x99", {0, 0}, 0.95f, WHITE); break;           // a gear
    case MenuIcon::Coin:
        p.Shape({0, 0}, {0.8f, 0.8f}, GOLD, ImageShape::Circle);
        // The darker disc leaves a bright rim of 0.12 all round, half of 0.8 - 0.56.
        p.Shape({0, 0}, {0.56f, 0.56f}, {0.92f, 0.66f, 0.08f, 1}, ImageShape::Circle);
        p.Glyph("$", {0, 0}, 0.5f, {1, 0.95f, 0.6f, 1});
        break;
    case MenuIcon::Video:
        p.Shape({0, 0}, {0.8f, 0.56f}, WHITE, ImageShape::Rounded);
        p.Glyph("\xE2\x96\xB6", {0.02f, 0}, 0.4f, DARK);
        break;
    }
}

} // namespace

// The root is returned so that the caller can move or hide the icon as one object; its own fill is
// transparent, so just the parts are seen.
eng::GameObject& Icon(eng::GameObject& parent, MenuIcon kind, float size, glm::vec2 position) {
    eng::GameObject& root = Panel(parent, "Icon", position, glm::vec2(size), glm::vec4(0));
    Painter painter{root, size};
    Paint(painter, kind);
    return root;
}

} // namespace content
