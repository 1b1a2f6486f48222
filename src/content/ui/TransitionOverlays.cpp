/*
 * Defines the full-screen overlays shown during a scene change: a fade, a pair of doors and an
 * iris. Each builder first calls Root for the common canvas, press blocker and components, then
 * creates its shapes and lists the ones to animate in OverlayAnimation's `parts`. The animation
 * also holds the TransitionBehaviour, which is told to destroy the overlay's root.
 */
#include "content/ui/TransitionOverlays.h"

#include <algorithm>

#include "common/OverlayAnimation.h"
#include "common/TransitionBehaviour.h"
#include "content/ui/MenuIcons.h"
#include "content/ui/Ui.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/ui/Widgets.h"

namespace content {

namespace {

constexpr int OVERLAY_SORT_ORDER = 1000;
constexpr glm::vec4 NIGHT{0.07f, 0.08f, 0.13f, 1};
constexpr glm::vec4 ORANGE{0.95f, 0.55f, 0.15f, 1};
// Corner to corner of the 1080 x 1920 canvas, with a margin.
constexpr float IRIS_DIAMETER = 2300;


// Must run before a builder does anything else, as the builders then fetch the OverlayAnimation
// added here and use it without a null check.
eng::GameObject& Root(eng::GameObject& root, OverlayAnimation::Kind kind) {
    root.AddComponent<eng::Canvas>().sortOrder = OVERLAY_SORT_ORDER;
    // Nothing of the screen underneath takes a press while the overlay is up.
    eng::GameObject& blocker = Panel(root, "Blocker", {0, 0}, {1080, 1920}, glm::vec4(0));
    blocker.GetComponent<eng::Image>()->raycastTarget = true;
    auto& behaviour = root.AddComponent<TransitionBehaviour>();
    behaviour._objectToDestroy = &root;
    auto& animation = root.AddComponent<OverlayAnimation>();
    animation.kind = kind;
    animation.behaviour = &behaviour;
    return root;
}

void BuildFade(eng::GameObject& root) {
    Root(root, OverlayAnimation::Kind::Fade);
    auto& animation = *root.GetComponent<OverlayAnimation>();
    eng::GameObject& cover = Panel(root, "FadeCover", {0, 0}, {1080, 1920}, NIGHT);
    cover.GetComponent<eng::Image>()->shape = eng::ImageShape::Rect;
    animation.parts.emplace_back(&cover);
    animation.parts.emplace_back(&Icon(root, MenuIcon::Coin, 220));
}

void BuildDoors(eng::GameObject& root) {
    Root(root, OverlayAnimation::Kind::Doors);
    auto& animation = *root.GetComponent<OverlayAnimation>();
    // Each door is half the 1080 canvas: centred at -270 and 270 and 540 wide, they meet in the
    // middle.
    for (float side : {-1.0f, 1.0f}) {
        eng::GameObject& door = Panel(root, side < 0 ? "DoorLeft" : "DoorRight", {side * 270, 0}, {540, 1920},
                                      side < 0 ? NIGHT : glm::vec4(0.1f, 0.12f, 0.2f, 1));
        door.GetComponent<eng::Image>()->shape = eng::ImageShape::Rect;
        // The sign is flipped to put the strip on the inner side: on the left door it spans 254 to
        // 270, flush with the meeting line. As a child it moves with its door, so only the door is
        // listed as a part.
        Panel(door, "Edge", {-side * 262, 0}, {16, 1920}, ORANGE).GetComponent<eng::Image>()->shape = eng::ImageShape::Rect;
        animation.parts.emplace_back(&door);
    }
}

void BuildIris(eng::GameObject& root) {
    Root(root, OverlayAnimation::Kind::Iris);
    auto& animation = *root.GetComponent<OverlayAnimation>();
    eng::GameObject& disc = Panel(root, "IrisDisc", {0, 0}, glm::vec2(IRIS_DIAMETER), ORANGE);
    disc.GetComponent<eng::Image>()->shape = eng::ImageShape::Circle;
    animation.parts.emplace_back(&disc);
    // The core is a child of the disc, so it follows the disc's animation without being a part. At
    // 2070 across it leaves an orange ring 115 wide.
    eng::GameObject& core = Panel(disc, "IrisCore", {0, 0}, glm::vec2(IRIS_DIAMETER * 0.9f), NIGHT);
    core.GetComponent<eng::Image>()->shape = eng::ImageShape::Circle;
}

} // namespace

std::vector<eng::Prefab> MakeTransitionOverlays() {
    return {{"FadeTransition", BuildFade}, {"DoorsTransition", BuildDoors}, {"IrisTransition", BuildIris}};
}

} // namespace content
