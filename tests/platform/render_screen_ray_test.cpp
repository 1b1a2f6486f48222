#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderers.h"
#include "platform/render/ScreenRay.h"
#include "platform/services/Device.h"
#include "platform/services/Services.h"

namespace {

float DistanceToRay(const eng::Ray& ray, glm::vec3 p) {
    const glm::vec3 v = p - ray.origin;
    return glm::length(v - ray.direction * glm::dot(v, ray.direction));
}

// A point drawn at a pixel lies on the ray through that pixel, whatever the view and the screen.
TEST(ScreenRay, PointsAndTheirPixelsShareTheRay) {
    struct Case {
        eng::CameraView view;
        glm::vec2 screen;
        glm::vec3 point;
    };
    const Case cases[] = {
        {{{-6, 3.6f, 0.68f}, {8, 0.6f, 0.68f}, 62}, {1080, 1920}, {12, 1, -1.3f}},
        {{{-6, 3.6f, 0.68f}, {8, 0.6f, 0.68f}, 62}, {540, 960}, {4, 2, 2.7f}},
        {{{0, 10, 0}, {0, 0, 0.001f}, 45}, {800, 600}, {3, 0, -2}},
        {{{2, 1, -5}, {2, 1, 5}, 90}, {1920, 1080}, {-1, 3, 4}},
    };
    for (const Case& c : cases) {
        glm::vec2 pixel;
        ASSERT_TRUE(eng::WorldToScreenPoint(c.view, c.point, c.screen, pixel));
        const eng::Ray ray = eng::ScreenPointToRay(c.view, pixel, c.screen);
        EXPECT_NEAR(glm::length(ray.direction), 1, 1e-5f);
        EXPECT_LT(DistanceToRay(ray, c.point), 1e-3f) << c.point.x << " " << c.point.y << " " << c.point.z;
    }
}

// The left-handed world puts world -z to the camera's right and up at the top of the screen.
TEST(ScreenRay, RightAndUpLandWhereThePlayerSeesThem) {
    const eng::CameraView view{{-6, 3, 0}, {6, 3, 0}, 60};
    const glm::vec2 screen{1000, 1000};
    glm::vec2 centre, right, up;
    ASSERT_TRUE(eng::WorldToScreenPoint(view, {6, 3, 0}, screen, centre));
    ASSERT_TRUE(eng::WorldToScreenPoint(view, {6, 3, -2}, screen, right));
    ASSERT_TRUE(eng::WorldToScreenPoint(view, {6, 5, 0}, screen, up));
    EXPECT_NEAR(centre.x, 500, 1e-3f);
    EXPECT_NEAR(centre.y, 500, 1e-3f);
    EXPECT_GT(right.x, centre.x);
    EXPECT_GT(up.y, centre.y);
    glm::vec2 ignored;
    EXPECT_FALSE(eng::WorldToScreenPoint(view, {-10, 3, 0}, screen, ignored)) << "behind the eye";
}

struct PointerFixture : ::testing::Test {
    eng::World world{eng::Services::MakeHeadless()};
    eng::VirtualCamera* camera = nullptr;
    eng::GameObject* target = nullptr;

    void SetUp() override {
        camera = &world.CreateObject("Camera").AddComponent<eng::VirtualCamera>();
        camera->GetTransform().SetPosition({-6, 4, 0});
        camera->GetTransform().SetLocalEulerAngles({0, 90, 0}); // looking down +x
        target = &world.CreateObject("Target");
        target->GetTransform().SetPosition({10, 4, -2});
        target->SetLayer(6);
        target->AddComponent<eng::SphereCollider>(0.6f, glm::vec3(0), true);
        world.Step(1.0 / 60);
    }
    glm::vec2 Screen() {
        const eng::Device& d = *world.GetServices().device;
        return {static_cast<float>(d.ScreenWidth()), static_cast<float>(d.ScreenHeight())};
    }
    glm::vec2 PixelOf(glm::vec3 p) {
        eng::CameraView view;
        EXPECT_TRUE(eng::CurrentView(world, view));
        glm::vec2 pixel{0};
        EXPECT_TRUE(eng::WorldToScreenPoint(view, p, Screen(), pixel));
        return pixel;
    }
};

// Headless the active camera's own view serves; a tap beside the object or on other layers
// finds nothing.
TEST_F(PointerFixture, ATapOnAnObjectHitsItAndATapBesideItDoesNot) {
    eng::RaycastHit hit;
    const glm::vec2 on = PixelOf(target->GetTransform().Position());
    ASSERT_TRUE(eng::PointerRaycast(on, hit, 1u << 6));
    EXPECT_EQ(&hit.collider->GetGameObject(), target);
    EXPECT_FALSE(eng::PointerRaycast(on + glm::vec2(150, 0), hit, 1u << 6));
    EXPECT_FALSE(eng::PointerRaycast(on, hit, 1u << 3)) << "not on the asked layers";
}

// Once the frontend reports the pose it drew with, taps follow what was drawn, not the camera's
// wish (it may still be easing after a lane change).
TEST_F(PointerFixture, TheDrawnViewWinsOverTheCamerasOwn) {
    eng::RaycastHit hit;
    const glm::vec2 on = PixelOf(target->GetTransform().Position());
    world.Render().drawnView = {true, {-6, 4, 3}, {10, 4, 3}, 60};
    EXPECT_FALSE(eng::PointerRaycast(on, hit, 1u << 6));
    ASSERT_TRUE(eng::PointerRaycast(PixelOf(target->GetTransform().Position()), hit, 1u << 6));
    world.Destroy(camera->GetGameObject());
    world.Render().drawnView.valid = false;
    world.Step(1.0 / 60);
    EXPECT_FALSE(eng::PointerRaycast(on, hit)) << "no camera, no ray";
}

} // namespace
