/*
 * Renders one small scene off screen into a PNG and measures how dark the shadows on its ground
 * are. The suite's setup runs the frontend once, with crossing boxes and a sphere floating over
 * grey ground, and keeps the exit code and the decoded picture in static members for the test to
 * read. The test compares the shadow pixels with the lit ground and with each other, so ground
 * darkened twice shows up as a spread in brightness.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "scratch_dir.h"
#include "frontend/Frontend.h"
#include "frontend/Png.h"
#include "platform/core/World.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderers.h"
#include "platform/services/Device.h"
#include "platform/services/Services.h"
#include "screenshot_checks.h"

// The planar shadows: a body of overlapping parts (the hero's limbs, a sphere's two sides) darkens
// the ground once, as one shadow, never in black patches where its parts overlap.
namespace {

constexpr int WIDTH = 400, HEIGHT = 400;
constexpr glm::vec4 GROUND{0.8f, 0.8f, 0.8f, 1};

eng::GameObject& Shape(eng::World& world, const char* name, eng::Primitive primitive, glm::vec3 at, glm::vec3 size) {
    eng::GameObject& o = world.CreateObject(name);
    o.GetTransform().SetPosition(at);
    o.GetTransform().SetLocalScale(size);
    o.AddComponent<eng::MeshRenderer>(primitive, glm::vec4(0.9f, 0.2f, 0.2f, 1));
    return o;
}

// Light ground seen from above; floating over it three boxes crossing each other and a sphere, whose
// shadows fall clear of them towards the camera.
void Build(eng::World& world) {
    eng::RenderSettings& render = world.Render();
    // Brightness is compared across the whole picture, so neither fog nor the world's bend may
    // change the ground with distance.
    render.fogStart = render.fogEnd = 0;
    render.horizontalBendSize = render.verticalBendSize = 0;
    // The ground's top lies at y = -0.1 + 0.2 / 2 = 0, level with ShadowSpot. Grey replaces the
    // red that Shape gives, because the test tells ground from bodies by hue.
    Shape(world, "Ground", eng::Primitive::Box, {0, -0.1f, 0}, {60, 0.2f, 60}).GetComponent<eng::MeshRenderer>()->color = GROUND;
    Shape(world, "Bar", eng::Primitive::Box, {0, 3, -1}, {2.5f, 0.5f, 0.5f});
    Shape(world, "Post", eng::Primitive::Box, {0, 3, -1}, {0.5f, 2, 0.5f});
    Shape(world, "Beam", eng::Primitive::Box, {0, 3, -1}, {0.5f, 0.5f, 2.5f});
    Shape(world, "Ball", eng::Primitive::Sphere, {-0.5f, 3, 2}, glm::vec3(1.4f));
    eng::GameObject& spot = world.CreateObject("ShadowSpot");
    spot.GetTransform().SetPosition({1.5f, 0, 0.9f});
    auto& camera = world.CreateObject("Camera").AddComponent<eng::VirtualCamera>();
    camera.follow = &spot;
    camera.lookAt = &spot;
    camera.followOffset = {7, 9, 0};
    camera.lookOffset = {0, 0, 0};
    camera.damping = 0;
}

class Shadows : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // The last argument, 0, keeps a driver already set in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        const auto dir = frontend::ScratchDir("shadow_screens");
        std::filesystem::create_directories(dir);
        _path = (dir / "shadows.png").string();
        // A picture left by an earlier run could otherwise be measured as this one's if the run
        // wrote none.
        std::filesystem::remove(_path);
        frontend::Options options;
        options.offscreen = true;
        options.width = WIDTH;
        options.height = HEIGHT;
        options.seconds = 0.3;
        options.screenshotPath = _path;
        options.savePath = (dir / "save.db").string();
        options.registerScenes = [](eng::World& world) { world.RegisterScene("Shadows", Build); };
        options.boot = [](eng::World& world) {
            world.LoadSceneNow("Shadows");
            world.GetServices().device->SetQualityLevel(3);
        };
        _exitCode = frontend::Run(options);
        _picture = frontend::ReadPng(_path);
    }
    static inline std::string _path;
    static inline int _exitCode = -1;
    static inline frontend::Picture _picture;
};

TEST_F(Shadows, OverlappingPartsDarkenTheGroundOnce) {
    ASSERT_EQ(_exitCode, 0);
    ASSERT_EQ(_picture.width, WIDTH);
    // The lit ground's brightness, from the picture's corner, far from every shadow.
    const float ground = glm::length(shots::MeanColour(_picture, 6, HEIGHT - 6, 4));
    ASSERT_GT(ground, 0.5f);
    std::vector<float> shaded;
    for (int y = 0; y < HEIGHT; ++y)
        for (int x = 0; x < WIDTH; ++x) {
            const auto* c = _picture.At(x, y);
            const glm::vec3 colour = glm::vec3(c[0], c[1], c[2]) / 255.0f;
            // The red bodies fail this, since their red and green lie far more than 0.05 apart,
            // while ground stays grey in light and in shadow.
            const bool grey = std::abs(colour.r - colour.g) < 0.05f && std::abs(colour.g - colour.b) < 0.08f;
            const float brightness = glm::length(colour);
            if (grey && brightness < 0.9f * ground) shaded.push_back(brightness);
        }
    // This also guards the indexing below, which would read outside an empty list.
    ASSERT_GT(shaded.size(), 2000u) << "the shadows are in the picture: " << _path;
    std::sort(shaded.begin(), shaded.end());
    const float typical = shaded[shaded.size() / 2];
    // The darkest hundredth, so a few edge pixels do not decide.
    const float darkest = shaded[shaded.size() / 100];
    // Ground shaded twice would come to about 0.72 * 0.72 = 0.52 of the lit brightness, well under
    // the limit of 0.9 * 0.72 = 0.65.
    EXPECT_GT(darkest, 0.9f * typical) << "patches darker than the shadow itself in " << _path;
    EXPECT_NEAR(typical / ground, 0.72f, 0.08f) << "one shadow's shade";
}

} // namespace
