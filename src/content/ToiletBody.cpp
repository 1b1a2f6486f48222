/*
 * Assembles a toilet from primitive parts under the given root. The first six parts are common to
 * all styles, and the style then adds its ornaments on top, Classic adding none. Colours come
 * mostly from the look, so one style can appear in many paints.
 */
#include "content/ToiletBody.h"

#include "content/Shapes.h"
#include "platform/core/GameObject.h"
#include "platform/render/Renderers.h"

namespace content {

namespace {

using eng::Primitive;

} // namespace

void BuildToiletModel(eng::GameObject& root, const ToiletLook& l) {
    // The hero rides facing +z: the bowl ahead, the tank behind.
    Part(root, "Base", Primitive::Cylinder, Rgb(l.bowl), {0, 0.18f, 0.05f}, {0.42f, 0.36f, 0.5f});
    Part(root, "Bowl", Primitive::Cylinder, Rgb(l.bowl), {0, 0.42f, 0.08f}, {0.7f, 0.2f, 0.82f});
    Part(root, "Seat", Primitive::Cylinder, Rgb(l.seat), {0, 0.53f, 0.08f}, {0.68f, 0.04f, 0.8f});
    Part(root, "Tank", Primitive::Box, Rgb(l.tank), {0, 0.82f, -0.36f}, {0.62f, 0.58f, 0.22f});
    // The tank ends at y 1.11 and the lid starts at 1.105, a slight overlap that leaves no gap;
    // moving the tank means moving both, and the ornaments with them.
    Part(root, "Lid", Primitive::Box, Rgb(l.trim), {0, 1.13f, -0.36f}, {0.66f, 0.05f, 0.26f});
    Part(root, "Flush", Primitive::Box, Rgb(l.trim), {0.22f, 1.0f, -0.24f}, {0.1f, 0.04f, 0.04f});
    switch (l.style) {
    case ToiletStyle::Classic: break;
    case ToiletStyle::Throne:
        Part(root, "ThroneBack", Primitive::Box, Rgb(l.tank), {0, 1.45f, -0.42f}, {0.8f, 0.7f, 0.08f});
        for (float x : {-0.3f, 0.0f, 0.3f})
            Part(root, "ThroneSpike", Primitive::Sphere, Rgb(l.trim), {x, 1.85f, -0.42f}, glm::vec3(0.12f));
        WithMaterial(Part(root, "Jewel", Primitive::Sphere, Rgb(0.9f, 0.1f, 0.3f), {0, 1.5f, -0.37f}, glm::vec3(0.12f)), "glow");
        break;
    case ToiletStyle::Neon:
        // The test y > 1 singles out the third line: the lower two circle the bowl in the seat
        // colour, while the one at 1.16 moves back to the tank in the trim colour.
        for (float y : {0.34f, 0.56f, 1.16f})
            WithMaterial(Part(root, "NeonLine", Primitive::Box, Rgb(y > 1 ? l.trim : l.seat), {0, y, y > 1 ? -0.36f : 0.08f},
                         {y > 1 ? 0.7f : 0.74f, 0.03f, y > 1 ? 0.3f : 0.86f}), "glow");
        break;
    case ToiletStyle::Racer:
        Part(root, "Spoiler", Primitive::Box, Rgb(l.trim), {0, 1.35f, -0.48f}, {0.9f, 0.05f, 0.22f}, {-10, 0, 0});
        for (float x : {-0.35f, 0.35f}) Part(root, "SpoilerStand", Primitive::Box, Rgb(l.trim), {x, 1.22f, -0.46f}, {0.05f, 0.22f, 0.05f});
        Part(root, "Stripe", Primitive::Box, Rgb(l.seat), {0, 0.82f, -0.245f}, {0.12f, 0.6f, 0.01f});
        break;
    case ToiletStyle::Egg:
        Part(root, "EggTank", Primitive::Sphere, Rgb(l.tank), {0, 1.0f, -0.36f}, {0.62f, 0.86f, 0.4f});
        // The dots step 0.13 across from x -0.2 to 0.19, alternating between heights 0.95 and 1.05
        // and between seat and trim colours.
        for (int i = 0; i < 4; ++i)
            Part(root, "Dot", Primitive::Sphere, Rgb(i % 2 ? l.trim : l.seat), {-0.2f + 0.13f * static_cast<float>(i), 0.95f + 0.1f * static_cast<float>(i % 2), -0.17f},
                 glm::vec3(0.1f));
        break;
    case ToiletStyle::Snow:
        Part(root, "SnowHead", Primitive::Sphere, Rgb(1, 1, 1), {0, 1.42f, -0.36f}, glm::vec3(0.44f));
        // Turned 90 degrees, the carrot lies along z from -0.2 to 0. The head's front is at -0.14,
        // so 0.06 is sunk in.
        Part(root, "Carrot", Primitive::Cylinder, Rgb(l.trim), {0, 1.42f, -0.1f}, {0.06f, 0.2f, 0.06f}, {90, 0, 0});
        for (float x : {-0.09f, 0.09f}) Part(root, "Coal", Primitive::Sphere, Rgb(0.05f, 0.05f, 0.05f), {x, 1.5f, -0.16f}, glm::vec3(0.05f));
        Part(root, "SnowScarf", Primitive::Cylinder, Rgb(l.seat), {0, 1.2f, -0.36f}, {0.46f, 0.06f, 0.46f});
        break;
    }
}

} // namespace content
