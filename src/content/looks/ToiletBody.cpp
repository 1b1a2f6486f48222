/*
 * Builds a toilet by hanging coloured primitives on the caller's root object. A shared body of
 * base, bowl, seat, tank, lid and handle comes first for every skin, then a switch on the style
 * adds ornaments around it, so no style removes a body part. Most colours come from the look, with
 * a few fixed ones such as the jewel and the snowballs. Nothing is cleared beforehand, so a second
 * call on the same root would stack another toilet on it.
 */
#include "content/looks/ToiletBody.h"

#include "content/looks/Shapes.h"
#include "platform/core/GameObject.h"
#include "platform/render/Renderers.h"

namespace content {

using eng::Primitive;

void BuildToiletSkin(eng::GameObject& root, const ToiletLook& l) {
    // The rider faces +z: the bowl ahead, the tank behind. Everything behind the seat stays low, so
    // from the run's camera behind the rider the seat and the rider's back both show.
    Part(root, "Base", Primitive::Cylinder, Rgb(l.bowl), {0, 0.12f, 0.05f}, {0.4f, 0.24f, 0.5f});
    Part(root, "Bowl", Primitive::Cylinder, Rgb(l.bowl), {0, 0.38f, 0.06f}, {0.66f, 0.3f, 0.78f});
    Part(root, "Seat", Primitive::Cylinder, Rgb(l.seat), {0, 0.55f, 0.06f}, {0.7f, 0.05f, 0.82f});
    Part(root, "Tank", Primitive::Box, Rgb(l.tank), {0, 0.72f, -0.4f}, {0.5f, 0.34f, 0.18f});
    Part(root, "Lid", Primitive::Box, Rgb(l.trim), {0, 0.9f, -0.4f}, {0.54f, 0.04f, 0.22f});
    Part(root, "Handle", Primitive::Box, Rgb(l.trim), {0.2f, 0.82f, -0.3f}, {0.1f, 0.04f, 0.05f});
    // A style with no case here would keep the plain body, as Classic does.
    switch (l.style) {
    case ToiletStyle::Classic: break;
    case ToiletStyle::Throne:
        for (float x : {-0.42f, 0.42f}) {
            Part(root, "Armrest", Primitive::Box, Rgb(l.tank), {x, 0.62f, -0.05f}, {0.1f, 0.08f, 0.6f});
            Part(root, "ArmrestKnob", Primitive::Sphere, Rgb(l.trim), {x, 0.66f, 0.27f}, glm::vec3(0.12f));
        }
        WithMaterial(Part(root, "Jewel", Primitive::Sphere, Rgb(0.9f, 0.1f, 0.3f), {0, 0.4f, 0.46f}, glm::vec3(0.1f)), "glow");
        break;
    case ToiletStyle::Neon:
        // Wider and deeper than the bowl (0.72 by 0.84 against 0.66 by 0.78), so the ring stands
        // out around it instead of vanishing inside.
        WithMaterial(Part(root, "NeonRing", Primitive::Cylinder, Rgb(l.trim), {0, 0.3f, 0.06f}, {0.72f, 0.03f, 0.84f}), "glow");
        WithMaterial(Part(root, "NeonLid", Primitive::Box, Rgb(l.seat), {0, 0.925f, -0.4f}, {0.56f, 0.015f, 0.24f}), "glow");
        break;
    case ToiletStyle::Racer:
        for (float x : {-0.38f, 0.38f}) Part(root, "Fin", Primitive::Box, Rgb(l.trim), {x, 0.5f, -0.2f}, {0.04f, 0.3f, 0.5f}, {-20, 0, 0});
        Part(root, "Stripe", Primitive::Box, Rgb(l.seat), {0, 0.4f, 0.45f}, {0.12f, 0.24f, 0.01f});
        break;
    case ToiletStyle::Egg:
        Part(root, "EggTank", Primitive::Sphere, Rgb(l.tank), {0, 0.74f, -0.4f}, {0.5f, 0.42f, 0.26f});
        // The dots zigzag: x runs -0.21, -0.07, 0.07, 0.21 while y alternates 0.38 and 0.44, and
        // the colour alternates seat and trim.
        for (int i = 0; i < 4; ++i)
            Part(root, "Dot", Primitive::Sphere, Rgb(i % 2 ? l.trim : l.seat),
                 {-0.21f + 0.14f * static_cast<float>(i), 0.38f + 0.06f * static_cast<float>(i % 2), 0.4f}, glm::vec3(0.1f));
        break;
    case ToiletStyle::Snow:
        for (float x : {-0.42f, 0.42f}) Part(root, "Snowball", Primitive::Sphere, Rgb(1, 1, 1), {x, 0.3f, 0.1f}, glm::vec3(0.3f));
        // The turn of 90 degrees about x lays the upright cylinder along z, so the carrot points
        // forward.
        Part(root, "Carrot", Primitive::Cylinder, Rgb(l.trim), {0, 0.4f, 0.5f}, {0.06f, 0.18f, 0.06f}, {90, 0, 0});
        for (float x : {-0.1f, 0.1f}) Part(root, "Coal", Primitive::Sphere, Rgb(0.05f, 0.05f, 0.05f), {x, 0.46f, 0.44f}, glm::vec3(0.05f));
        break;
    }
}

} // namespace content
