/*
 * Builds the seasonal road pickup from primitives: an egg and a present under one gift object,
 * both held by its SeasonalGifts component. AddGiftPickup gives each look a collider and its own
 * pickup component, while the two Build functions make a bare look that can be used alone. Both
 * looks stand on the same spot, so they would overlap if shown together.
 */
#include "content/looks/GiftLooks.h"

#include "content/looks/Dimensions.h"
#include "content/looks/Shapes.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "rewards/GiftPickups.h"

namespace content {

namespace {

using eng::Primitive;

// The hero runs into it at a coin's height; the volume is a little larger than the look.
void Volume(eng::GameObject& o) {
    o.AddComponent<eng::BoxCollider>(glm::vec3(1.0f, 1.2f, 1.0f), glm::vec3(0), true);
}

} // namespace

void BuildEasterEgg(eng::GameObject& root) {
    Part(root, "Shell", Primitive::Sphere, Rgb(0.98f, 0.6f, 0.8f), {0, 0, 0}, {0.62f, 0.85f, 0.62f});
    // The bands are wider than the shell where they cross it, here 0.64 against about 0.62, or the
    // sphere would hide them.
    Part(root, "Band", Primitive::Cylinder, Rgb(1, 0.88f, 0.3f), {0, 0.05f, 0}, {0.64f, 0.09f, 0.64f});
    Part(root, "LowBand", Primitive::Cylinder, Rgb(0.45f, 0.8f, 0.95f), {0, -0.2f, 0}, {0.6f, 0.06f, 0.6f});
    for (float side : {-1.0f, 1.0f})
        Part(root, "Dot", Primitive::Sphere, Rgb(0.55f, 0.9f, 0.5f), {0.29f * side, 0.25f, 0}, {0.1f, 0.1f, 0.1f});
}

void BuildNewYearPresent(eng::GameObject& root) {
    Part(root, "Box", Primitive::Box, Rgb(0.85f, 0.15f, 0.2f), {0, -0.05f, 0}, {0.7f, 0.6f, 0.7f});
    Part(root, "RibbonX", Primitive::Box, Rgb(1, 0.82f, 0.25f), {0, -0.05f, 0}, {0.72f, 0.62f, 0.14f});
    Part(root, "RibbonZ", Primitive::Box, Rgb(1, 0.82f, 0.25f), {0, -0.05f, 0}, {0.14f, 0.62f, 0.72f});
    for (float side : {-1.0f, 1.0f})
        Part(root, "Bow", Primitive::Sphere, Rgb(1, 0.82f, 0.25f), {0.12f * side, 0.32f, 0}, {0.2f, 0.14f, 0.14f});
}

void AddGiftPickup(eng::GameObject& group, glm::vec3 at) {
    eng::GameObject& gift = Child(group, "Gift", at);
    eng::GameObject& egg = Child(gift, "EasterGift", {0, Dimensions::GROUND_COIN_HEIGHT, 0});
    BuildEasterEgg(egg);
    Volume(egg);
    egg.AddComponent<EasterGift>();
    eng::GameObject& present = Child(gift, "NewYearGift", {0, Dimensions::GROUND_COIN_HEIGHT, 0});
    BuildNewYearPresent(present);
    Volume(present);
    present.AddComponent<NewYearGift>();
    auto& editions = gift.AddComponent<SeasonalGifts>();
    editions.easter = &egg;
    editions.newYear = &present;
    // Comes after both fields are set, so it has both looks to work on.
    editions.Apply();
}

} // namespace content
