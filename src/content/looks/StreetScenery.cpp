#include "content/looks/StreetScenery.h"

#include <cmath>

#include "content/data/Data.h"
#include "content/looks/Shapes.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/RenderSettings.h"
#include "run/ChunkSpawner.h"
#include "run/SceneryStrip.h"

namespace content {

namespace {

using eng::Primitive;
using L = StreetLayout;
using C = StreetLook;

constexpr float BLOCK_LENGTH = 20;
constexpr float HOUSE_DEPTH = 8;
constexpr float GROUND_END = 40; // across the road, as far as the view reaches beside it
// A fixed scramble of a block's number and side, so neighbouring houses differ and every scene
// builds the same street without drawing from the game's random numbers.
unsigned Scramble(unsigned n) {
    n ^= n >> 16;
    n *= 0x7feb352du;
    n ^= n >> 15;
    n *= 0x846ca68bu;
    n ^= n >> 16;
    return n;
}

// Scenery never casts the planar shadows: the houses' would fall on the pavement, where its own
// surface hides them, and they would double the street's drawing.
eng::GameObject& Piece(eng::GameObject& parent, std::string name, Primitive shape, glm::vec3 colour, glm::vec3 at, glm::vec3 size) {
    eng::GameObject& o = Part(parent, std::move(name), shape, Rgb(colour), at, size);
    o.GetComponent<eng::MeshRenderer>()->castShadow = false;
    return o;
}

// One house of the block: `x0` to `x0 + width` along the block, its front on the house line of
// `side` (+1 the hero's left, towards world +z).
void AddHouse(eng::GameObject& block, float side, float x0, float width, unsigned look) {
    const float height = 5.5f + static_cast<float>(look % 7) * 1.2f;
    const glm::vec3 facade = C::FACADES[(look >> 3) % std::size(C::FACADES)];
    const float front = side * L::HOUSE_LINE;
    const float middle = side * (L::HOUSE_LINE + HOUSE_DEPTH / 2);
    const float cx = x0 + width / 2;
    Piece(block, "House", Primitive::Box, facade, {cx, height / 2, middle}, {width, height, HOUSE_DEPTH});
    Piece(block, "Roof", Primitive::Box, facade * 0.7f, {cx, height + 0.15f, middle}, {width + 0.3f, 0.3f, HOUSE_DEPTH + 0.3f});
    // The front faces the road: a shop window under an awning, then bands of windows.
    const float out = side * -0.04f;
    Piece(block, "ShopWindow", Primitive::Box, C::SHOP, {cx, 1.2f, front + out}, {width - 1.6f, 1.6f, 0.08f});
    Piece(block, "Awning", Primitive::Box, C::AWNINGS[(look >> 6) % std::size(C::AWNINGS)], {cx, 2.25f, front - side * 0.45f},
          {width - 1.2f, 0.12f, 0.9f});
    for (int floor = 0; floor < 2; ++floor) {
        const float y = 3.6f + 2.6f * static_cast<float>(floor);
        if (y + 1.2f > height - 0.5f) break;
        Piece(block, "Windows", Primitive::Box, C::WINDOWS, {cx, y, front + out}, {width - 1.4f, 1.0f, 0.08f});
    }
}

void AddLampPost(eng::GameObject& block, float side, float x) {
    const float z = side * L::POST_LINE;
    Piece(block, "LampPost", Primitive::Cylinder, C::POST, {x, L::KERB_HEIGHT + 2.3f, z}, {0.14f, 4.6f, 0.14f});
    // The arm leans over the pavement, never over the road.
    Piece(block, "LampArm", Primitive::Box, C::POST, {x, L::KERB_HEIGHT + 4.55f, z - side * 0.4f}, {0.1f, 0.1f, 0.9f});
    WithMaterial(Piece(block, "Lamp", Primitive::Box, C::LAMP, {x, L::KERB_HEIGHT + 4.4f, z - side * 0.8f}, {0.35f, 0.18f, 0.3f}),
                 "glow");
}

void AddTree(eng::GameObject& block, float side, float x) {
    const float z = side * L::POST_LINE;
    Piece(block, "Trunk", Primitive::Cylinder, C::TRUNK, {x, L::KERB_HEIGHT + 0.9f, z}, {0.28f, 1.8f, 0.28f});
    Piece(block, "Crown", Primitive::Sphere, C::CROWN, {x, L::KERB_HEIGHT + 2.9f, z}, {2.2f, 2.6f, 2.2f});
}

// A block of the row: for each side two houses with an alley between, a lamp post and a tree, and
// the pavement's joints, which show the road's speed right beside the hero.
void BuildBlock(eng::GameObject& block, int index, float roadHalfWidth) {
    for (float side : {1.0f, -1.0f}) {
        const unsigned look = Scramble(static_cast<unsigned>(index) * 2u + (side > 0 ? 1u : 0u));
        const float first = 7.0f + static_cast<float>(look % 5);
        AddHouse(block, side, 0.5f, first, look);
        AddHouse(block, side, first + 1.5f, BLOCK_LENGTH - first - 2.0f, Scramble(look));
        const bool lampFirst = (index % 2 == 0) == (side > 0);
        AddLampPost(block, side, lampFirst ? 4.0f : 14.0f);
        AddTree(block, side, lampFirst ? 14.0f : 4.0f);
        const float pavement = L::PAVEMENT_END - roadHalfWidth;
        for (float x : {0.0f, BLOCK_LENGTH / 2})
            Piece(block, "Joint", Primitive::Box, C::JOINT, {x, L::KERB_HEIGHT + 0.004f, side * (roadHalfWidth + pavement / 2)},
                  {0.08f, 0.01f, pavement - 0.3f});
    }
}

} // namespace

void AddRoadSurface(eng::GameObject& parent, float length, float laneWidth) {
    const float width = RoadLook::HalfWidth(laneWidth) * 2;
    Piece(parent, "Asphalt", Primitive::Box, RoadLook::ASPHALT, {0, -RoadLook::SURFACE_DEPTH / 2, 0},
          {length, RoadLook::SURFACE_DEPTH, width});
    // End to end with the next stretch's, so the lines never break where one stretch meets another.
    for (float side : {-1.0f, 1.0f})
        Piece(parent, "LaneLine", Primitive::Box, RoadLook::LINE, {0, RoadLook::LINE_HEIGHT / 4, side * laneWidth / 2},
              {length, RoadLook::LINE_HEIGHT, RoadLook::LINE_WIDTH});
}

void BuildStreet(eng::World& world, ChunkSpawner& spawner) {
    const Tuning& t = Data().tuning;
    const float laneWidth = Data().chunks.laneWidth;
    const float laneZ = t.road.middleLaneZ;
    const float half = RoadLook::HalfWidth(laneWidth);
    // The row reaches from the destroy zone behind the camera (where the chunks end too) to past
    // the end of the fog ahead, where the window stops drawing.
    const float tail = t.road.destroyZoneX;
    const float head = t.camera.followOffset.x + world.Render().fogEnd + BLOCK_LENGTH;

    // The plain street lies still, in stretches no longer than a chunk: the bend moves each
    // stretch's corners, and pieces of one length bend alike.
    eng::GameObject& street = world.CreateObject("Street");
    street.GetTransform().SetPosition({0, 0, laneZ});
    const float stretch = t.road.chunkSize;
    const float pavement = L::PAVEMENT_END - half;
    for (float x = tail - stretch; x < head + stretch; x += stretch) {
        eng::GameObject& piece = Child(street, "Stretch", {x + stretch / 2, 0, 0});
        AddRoadSurface(piece, stretch, laneWidth);
        for (float side : {-1.0f, 1.0f}) {
            Piece(piece, "Pavement", Primitive::Box, C::PAVEMENT, {0, L::KERB_HEIGHT / 2, side * (half + pavement / 2)},
                  {stretch, L::KERB_HEIGHT, pavement});
            Piece(piece, "Kerb", Primitive::Box, C::KERB, {0, L::KERB_HEIGHT / 2 + 0.005f, side * (half + 0.15f)},
                  {stretch, L::KERB_HEIGHT + 0.01f, 0.3f});
            Piece(piece, "Ground", Primitive::Box, C::GROUND, {0, 0.05f, side * (L::PAVEMENT_END + GROUND_END) / 2},
                  {stretch, 0.1f, GROUND_END - L::PAVEMENT_END});
        }
    }

    eng::GameObject& row = world.CreateObject("StreetScenery");
    auto& strip = row.AddComponent<SceneryStrip>();
    strip.spawner = &spawner;
    strip.blockLength = BLOCK_LENGTH;
    strip.tailX = tail;
    const int blocks = static_cast<int>(std::ceil((head - tail) / BLOCK_LENGTH)) + 1;
    for (int i = 0; i < blocks; ++i) {
        eng::GameObject& block = Child(row, "SceneryBlock", {tail + BLOCK_LENGTH * static_cast<float>(i), 0, laneZ});
        BuildBlock(block, i, half);
    }
}

} // namespace content
