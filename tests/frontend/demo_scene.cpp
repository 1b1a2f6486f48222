/*
 * Fills a world with a small fixed scene through two helpers, one for coloured boxes and one for
 * canvas elements. Register files the builder under a name and Boot loads that name, so Register
 * has to run first. Places and colours that the header publishes are used here directly, so a
 * check against those constants stays in step with the scene.
 */
#include "demo_scene.h"

#include "platform/core/World.h"
#include "platform/render/Renderers.h"
#include "platform/ui/Widgets.h"

namespace demo {
namespace {

eng::GameObject& Box(eng::World& world, const char* name, glm::vec3 position, glm::vec3 size, glm::vec4 color) {
    eng::GameObject& o = world.CreateObject(name);
    o.GetTransform().SetPosition(position);
    o.GetTransform().SetLocalScale(size);
    o.AddComponent<eng::MeshRenderer>(eng::Primitive::Box, color);
    return o;
}

// Both anchors sit at the parent's lower left corner and the pivot is the middle, so `centre`
// counts from that corner and `size` is the full size.
eng::GameObject& UiObject(eng::World& world, const char* name, eng::Transform& parent, glm::vec2 centre, glm::vec2 size) {
    eng::GameObject& o = world.CreateObject(name, &parent);
    auto& rect = o.AddComponent<eng::UiRect>();
    rect.anchorMin = rect.anchorMax = glm::vec2(0);
    rect.pivot = glm::vec2(0.5f);
    rect.anchoredPosition = centre;
    rect.sizeDelta = size;
    return o;
}

void Build(eng::World& world) {
    // Measured about its centre, the road runs from x -10 to 130 with its top at y 0, where the
    // hero's one-unit box also stands.
    Box(world, "Road", {60, -0.1f, 0}, {140, 0.2f, 7.5f}, ROAD_COLOR);
    // The stripes reach from y 0 to 0.02, just above the road, so the two surfaces do not fight
    // for the same depth.
    for (float z : {-1.25f, 1.25f}) Box(world, "Stripe", {60, 0.01f, z}, {140, 0.02f, 0.12f}, {0.95f, 0.95f, 0.95f, 1});
    eng::GameObject& hero = Box(world, "Hero", HERO, {1, 1, 1}, HERO_COLOR);
    Box(world, "RightLaneBox", RIGHT_LANE_BOX, {1.5f, 1.5f, 1.5f}, LANE_BOX_COLOR);
    eng::GameObject& sphere = world.CreateObject("Ball");
    sphere.GetTransform().SetPosition({20, 1, 2.5f});
    sphere.GetTransform().SetLocalScale(glm::vec3(2));
    sphere.AddComponent<eng::MeshRenderer>(eng::Primitive::Sphere, glm::vec4(0.95f, 0.8f, 0.1f, 1));

    eng::GameObject& rig = world.CreateObject("Camera");
    auto& camera = rig.AddComponent<eng::VirtualCamera>();
    camera.follow = &hero;
    camera.lookAt = &hero;

    eng::GameObject& canvasObject = world.CreateObject("Canvas");
    canvasObject.AddComponent<eng::Canvas>();
    canvasObject.AddComponent<eng::UiRect>().Stretch();
    eng::Transform& canvas = canvasObject.GetTransform();
    auto& score = UiObject(world, "Score", canvas, SCORE_CENTRE, SCORE_SIZE).AddComponent<eng::Label>();
    score.text = "SCORE 1234";
    score.fontSize = 96;
    eng::GameObject& button = UiObject(world, "PlayButton", canvas, BUTTON_CENTRE, BUTTON_SIZE);
    button.AddComponent<eng::Image>().color = {1.0f, 0.55f, 0.1f, 1};
    button.AddComponent<eng::Button>();
    // Half the button's size, {280, 85}, is the button's middle counted from its own corner.
    auto& caption = UiObject(world, "Caption", button.GetTransform(), BUTTON_SIZE / 2.0f, BUTTON_SIZE).AddComponent<eng::Label>();
    caption.text = "ИГРАТЬ";
    caption.fontSize = 72;
}

} // namespace

void Register(eng::World& world) { world.RegisterScene("Demo", Build); }
void Boot(eng::World& world) { world.LoadSceneNow("Demo"); }

} // namespace demo
