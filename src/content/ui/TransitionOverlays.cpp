#include "content/ui/TransitionOverlays.h"

#include <algorithm>

#include "common/TransitionBehaviour.h"
#include "content/looks/MenuIcons.h"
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

float Smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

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
    for (float side : {-1.0f, 1.0f}) {
        eng::GameObject& door = Panel(root, side < 0 ? "DoorLeft" : "DoorRight", {side * 270, 0}, {540, 1920},
                                      side < 0 ? NIGHT : glm::vec4(0.1f, 0.12f, 0.2f, 1));
        door.GetComponent<eng::Image>()->shape = eng::ImageShape::Rect;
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
    eng::GameObject& core = Panel(disc, "IrisCore", {0, 0}, glm::vec2(IRIS_DIAMETER * 0.9f), NIGHT);
    core.GetComponent<eng::Image>()->shape = eng::ImageShape::Circle;
}

} // namespace

float OverlayAnimation::Coverage(float t) const {
    if (t < coverSeconds) return Smooth(t / coverSeconds);
    t -= coverSeconds;
    if (t < holdSeconds) return 1;
    t -= holdSeconds;
    return 1 - Smooth(t / uncoverSeconds);
}

void OverlayAnimation::Awake() {
    eng::PooledVector<eng::Image*> images;
    eng::PooledVector<eng::Label*> labels;
    for (const auto& part : parts)
        if (eng::GameObject* o = part.Get()) {
            o->GetComponentsInChildren(images, true);
            o->GetComponentsInChildren(labels, true);
        }
    for (eng::Image* image : images) _faded.push_back({image, nullptr, image->color.a});
    for (eng::Label* label : labels) _faded.push_back({nullptr, label, label->color.a});
    Apply(0);
}

void OverlayAnimation::Update() {
    if (_done) return;
    _elapsed += eng::Time::UnscaledDeltaTime();
    Apply(Coverage(_elapsed));
    if (_elapsed < Length()) return;
    _done = true;
    if (TransitionBehaviour* b = behaviour.Get()) b->Destroy();
}

void OverlayAnimation::Apply(float coverage) {
    switch (kind) {
    case Kind::Fade:
        for (const Faded& f : _faded) {
            if (eng::Image* image = f.image.Get()) image->color.a = f.alpha * coverage;
            if (eng::Label* label = f.label.Get()) label->color.a = f.alpha * coverage;
        }
        break;
    case Kind::Doors:
        for (std::size_t i = 0; i < parts.size(); ++i)
            if (eng::GameObject* o = parts[i].Get()) {
                const float side = i == 0 ? -1.0f : 1.0f;
                o->GetTransform().SetLocalPosition({side * 540 * (1 - coverage), 0, 0});
            }
        break;
    case Kind::Iris:
        if (eng::GameObject* o = parts.empty() ? nullptr : parts.front().Get()) o->GetTransform().SetLocalScale(glm::vec3(coverage));
        break;
    }
}

std::vector<eng::Prefab> MakeTransitionOverlays() {
    return {{"FadeTransition", BuildFade}, {"DoorsTransition", BuildDoors}, {"IrisTransition", BuildIris}};
}

} // namespace content
