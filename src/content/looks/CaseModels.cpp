/*
 * Builds the case chests and the two places that show them: a shelf of four slots and a stage for
 * the opening. Both go through BuildCaseModel, which makes the body, a lid on its own pivot, the
 * kind's trim and a hidden glow, then hands lid and glow to a CaseModelLook beside the animator.
 * Shelf and stage build one chest per kind up front and hide it, so showing a case means
 * activating the right one. The numeric value of CaseRarity is both colour index and array index,
 * so its order must match the colour table.
 */
#include "content/looks/CaseModels.h"

#include "cases/CaseLooks.h"
#include "cases/CaseWindow.h"
#include "content/looks/Shapes.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace content {

namespace {

using eng::Primitive;

const glm::vec4 STEEL = Rgb(0.78f, 0.8f, 0.86f);
const glm::vec4 BRASS = Rgb(1, 0.85f, 0.3f);

// The kinds' trim, on the chest's front (towards -x, the camera) and top.
void Trim(eng::GameObject& chest, CaseRarity rarity, glm::vec4 colour) {
    switch (rarity) {
    case CaseRarity::Alliance:
        // The chest's front is at x -0.15, so front pieces are centred at -0.155 or further out to
        // show. The bands, 0.31 deep against the chest's 0.3, wrap round it instead.
        for (float z : {-0.11f, 0.11f}) Part(chest, "Band", Primitive::Box, STEEL, {0, 0.15f, z}, {0.31f, 0.27f, 0.03f});
        Part(chest, "Star", Primitive::Sphere, STEEL, {-0.155f, 0.17f, 0}, {0.05f, 0.07f, 0.07f});
        break;
    case CaseRarity::Engineer:
        Part(chest, "Gear", Primitive::Cylinder, Rgb(0.55f, 0.58f, 0.62f), {-0.16f, 0.15f, 0}, {0.02f, 0.16f, 0.16f}, {0, 0, 90});
        // Centred 0.012 further out than the gear, which would otherwise hide it.
        Part(chest, "GearHub", Primitive::Cylinder, BRASS, {-0.172f, 0.15f, 0}, {0.02f, 0.06f, 0.06f}, {0, 0, 90});
        for (float z : {-0.13f, 0.13f}) Part(chest, "Bolt", Primitive::Sphere, STEEL, {-0.155f, 0.05f, z}, glm::vec3(0.035f));
        break;
    case CaseRarity::Mystical:
        // The 45 degree turn about x stands the square plate on its corner, as a diamond.
        Part(chest, "Rune", Primitive::Box, Rgb(0.6f, 0.95f, 1.0f), {-0.155f, 0.15f, 0}, {0.01f, 0.12f, 0.12f}, {45, 0, 0});
        for (float z : {-0.15f, 0.15f}) Part(chest, "Candle", Primitive::Cylinder, Rgb(0.95f, 0.9f, 0.8f), {0, 0.36f, z}, {0.03f, 0.06f, 0.03f});
        break;
    case CaseRarity::Titan:
        for (float z : {-0.16f, 0.16f}) Part(chest, "Horn", Primitive::Capsule, BRASS, {0.02f, 0.36f, z}, {0.05f, 0.09f, 0.05f}, {z > 0 ? -25.0f : 25.0f, 0, 0});
        // Darkening by 0.6 scales alpha too, so 0.4 is added back to it: an alpha of 1 becomes 0.6
        // and then 1 again. The base and lid shades do the same with 0.3 and 0.2.
        Part(chest, "Crest", Primitive::Box, colour * 0.6f + glm::vec4(0, 0, 0, 0.4f), {-0.16f, 0.16f, 0}, {0.02f, 0.18f, 0.2f});
        Part(chest, "Jewel", Primitive::Sphere, Rgb(0.9f, 0.15f, 0.2f), {-0.172f, 0.16f, 0}, glm::vec3(0.06f));
        break;
    }
}

} // namespace

glm::vec4 CaseColour(int rarity) {
    // Built on the first call and kept. An index outside 0 to 3, such as -1 or 4, gets the first
    // colour instead of reading past the table.
    static const glm::vec4 COLOURS[] = {Rgb(0.3f, 0.55f, 0.95f), Rgb(0.35f, 0.78f, 0.4f), Rgb(0.7f, 0.32f, 0.9f), Rgb(0.98f, 0.62f, 0.12f)};
    return rarity >= 0 && rarity < 4 ? COLOURS[rarity] : COLOURS[0];
}

eng::GameObject& BuildCaseModel(eng::GameObject& parent, const std::string& name, CaseRarity rarity, glm::vec3 position, float scale) {
    const glm::vec4 colour = CaseColour(static_cast<int>(rarity));
    eng::GameObject& root = Child(parent, name, position);
    root.GetTransform().SetLocalScale(glm::vec3(scale));
    Part(root, "Chest", Primitive::Box, colour, {0, 0.15f, 0}, {0.3f, 0.26f, 0.34f});
    Part(root, "Base", Primitive::Box, colour * 0.7f + glm::vec4(0, 0, 0, 0.3f), {0, 0.02f, 0}, {0.32f, 0.04f, 0.36f});
    // The chest's top is at 0.15 + 0.13 = 0.28, and this pivot sits just above it, so moving the
    // pivot carries the lid's top, lock and orb together.
    eng::GameObject& lid = Child(root, "Lid", {0, 0.29f, 0});
    Part(lid, "LidTop", Primitive::Box, colour * 0.8f + glm::vec4(0, 0, 0, 0.2f), {0, 0.03f, 0}, {0.32f, 0.08f, 0.36f});
    Part(lid, "Lock", Primitive::Box, BRASS, {-0.165f, -0.04f, 0}, {0.03f, 0.08f, 0.07f});
    if (rarity == CaseRarity::Mystical) Part(lid, "Orb", Primitive::Sphere, Rgb(0.6f, 0.95f, 1.0f), {0, 0.12f, 0}, glm::vec3(0.1f));
    Trim(root, rarity, colour);
    // Half the case colour plus half white: Titan's 0.98, 0.62, 0.12 becomes 0.99, 0.81, 0.56.
    eng::GameObject& glow = GlowPart(root, "Glow", Primitive::Sphere, glm::vec4(glm::vec3(colour) * 0.5f + 0.5f, 0.9f), {0, 0.3f, 0}, {0.26f, 0.16f, 0.3f});
    glow.SetActive(false);
    root.AddComponent<eng::Animator>(MakeCaseModelController());
    auto& look = root.AddComponent<CaseModelLook>();
    look.lid = &lid;
    look.glow = &glow;
    return root;
}

ShelfModels BuildCaseShelf(eng::GameObject& room, glm::vec3 shelf) {
    ShelfModels models;
    for (int slot = 0; slot < 4; ++slot) {
        // Slot 0 stands at the left of the picture (the camera looks along +x, +z to its left).
        const float z = shelf.z + 0.675f - 0.45f * static_cast<float>(slot);
        // Steps of 0.45 give offsets of 0.675, 0.225, -0.225 and -0.675, so the row is centred on
        // shelf.z.
        eng::GameObject& place = Child(room, "ShelfSlot" + std::to_string(slot), {shelf.x, shelf.y, z});
        for (int kind = 0; kind < 4; ++kind) {
            // The four kinds share one spot in the slot, so with more than one active they would
            // overlap.
            eng::GameObject& model = BuildCaseModel(place, "ShelfCase" + std::to_string(kind), static_cast<CaseRarity>(kind), {0, 0, 0}, 1);
            model.SetActive(false);
            models[static_cast<std::size_t>(slot)][static_cast<std::size_t>(kind)] = &model;
        }
    }
    return models;
}

CaseWindow& BuildCaseStage(eng::World& world, glm::vec3 position) {
    eng::GameObject& stage = world.CreateObject("CaseStage");
    stage.GetTransform().SetPosition(position);
    // What an opening shows; the stage itself stays active, so its window is there to be told.
    eng::GameObject& content = Child(stage, "CaseStageContent");
    // The backdrop faces the camera (which looks along +x): its mount turns its z axis that way.
    eng::GameObject& mount = Child(content, "CaseBackdropMount", {1.2f, 0.15f, 0});
    mount.GetTransform().SetLocalEulerAngles({0, 90, 0});
    eng::GameObject& backdrop = Child(mount, "CaseBackdrop");
    // The rotation goes on a child of the mount, so its turning and the mount's yaw stay in
    // separate transforms.
    backdrop.AddComponent<BackgroundRotation>();
    for (int ray = 0; ray < 12; ++ray) {
        const glm::vec4 c = ray % 2 ? Rgb(0.35f, 0.3f, 0.65f) : Rgb(0.95f, 0.8f, 0.35f, 1);
        // A bar passes through the centre and shows at both ends, so 12 bars at 15 degree steps
        // make 24 spokes. The even number keeps the colours alternating where bar 11, at 165
        // degrees, meets the far end of bar 0 at 180.
        Part(backdrop, "Ray", Primitive::Box, c, {0, 0, 0}, {0.14f, 3.2f, 0.01f}, {0, 0, 15.0f * static_cast<float>(ray)});
    }
    // The mount turns +z away from the camera, so -0.02 puts the sun in front of the rays and 0.05
    // puts the disc behind them.
    GlowPart(backdrop, "Sun", Primitive::Cylinder, Rgb(1, 0.92f, 0.6f), {0, 0, -0.02f}, {0.9f, 0.02f, 0.9f}, {90, 0, 0});
    // Behind the rays a dark disc hides the room.
    Part(backdrop, "Disc", Primitive::Cylinder, Rgb(0.16f, 0.12f, 0.3f), {0, 0, 0.05f}, {5.2f, 0.02f, 5.2f}, {90, 0, 0});
    auto& window = stage.AddComponent<CaseWindow>();
    for (int kind = 0; kind < 4; ++kind) {
        eng::GameObject& model = BuildCaseModel(content, "OpenCase" + std::to_string(kind), static_cast<CaseRarity>(kind), {0, -0.05f, 0}, 1.2f);
        // Turned a little, so the front and one side show.
        model.GetTransform().SetLocalEulerAngles({0, -20, 0});
        model.SetActive(false);
        window._casesObject[static_cast<std::size_t>(kind)] = &model;
    }
    // The chests are switched off on their own account too, so an opening has to activate both
    // this parent and one chest.
    content.SetActive(false);
    window._pointSpawnCase = &content;
    return window;
}

} // namespace content
