/*
 * Runs the demo scene offscreen for half a second and checks the picture it saves. The suite is
 * instantiated once for each quality level; SetUpTestSuite does the one costly run and leaves the
 * exit code and the picture in statics that the tests only read. Project and CanvasToPicture turn
 * world points and UI positions into picture pixels, so the checks look where the camera and the
 * canvas ought to put things. Both repeat the renderer's arithmetic for this window size and must
 * change along with it.
 */
#include <cstdlib>
#include <filesystem>
#include <string>
#include <type_traits>

#include <gtest/gtest.h>
#include <unistd.h>

#include "scratch_dir.h"
#include "demo_scene.h"
#include "media/CameraRig.h"
#include "frontend/Frontend.h"
#include "frontend/Png.h"
#include "platform/core/World.h"
#include "platform/render/RenderSettings.h"
#include "platform/services/Device.h"
#include "platform/services/Services.h"
#include "platform/render/Renderers.h"
#include "platform/ui/Widgets.h"
#include "screenshot_checks.h"

namespace {

// The options below set no size, so these must equal the size an offscreen run uses by default.
constexpr int WIDTH = 540, HEIGHT = 960;

// Where the demo camera (default offsets, following the hero) puts a world point, in picture
// pixels from the top-left.
glm::ivec2 Project(glm::vec3 world) {
    const eng::VirtualCamera defaults;
    const glm::vec3 eye = demo::HERO + defaults.followOffset, target = demo::HERO + defaults.lookOffset;
    const glm::mat4 vp = frontend::PerspectiveFor(defaults.fieldOfView, static_cast<float>(WIDTH) / HEIGHT) *
                         frontend::MirroredLookAt(eye, target);
    const glm::vec4 clip = vp * glm::vec4(world, 1);
    // The perspective divide holds for points in front of the camera; one behind it has a negative
    // w and would land mirrored.
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    // Clip space y grows upwards and picture rows grow downwards, hence the opposite sign for y:
    // the centre (0, 0) lands on pixel (270, 480) and y = 1 on row 0.
    return {static_cast<int>((ndc.x * 0.5f + 0.5f) * WIDTH), static_cast<int>((0.5f - ndc.y * 0.5f) * HEIGHT)};
}

// The canvas is scaled to the picture's width, and the height left over is split into equal bands
// above and below it. Canvas y counts up from the lower band, so a larger y gives a smaller row.
glm::ivec2 CanvasToPicture(glm::vec2 canvas) {
    const float scale = static_cast<float>(WIDTH) / eng::Canvas::REFERENCE_WIDTH;
    const float band = (HEIGHT - eng::Canvas::REFERENCE_HEIGHT * scale) / 2;
    return {static_cast<int>(canvas.x * scale), static_cast<int>(HEIGHT - band - canvas.y * scale)};
}

// The same picture must come out at the high quality (drawn straight to the screen) and at the
// low one (a smaller offscreen target scaled up, no fog, no shadows, flat shading).
template <class Quality> class OffscreenDemo : public testing::Test {
protected:
    // Each quality type has its own copy of the statics, and gtest calls this once before that
    // type's tests.
    static void SetUpTestSuite() {
        setenv("SDL_AUDIODRIVER", "dummy", 0); // sound is not under test here; keep the log quiet
        const auto dir = frontend::ScratchDir("frontend_test");
        std::filesystem::create_directories(dir);
        _path = (dir / ("demo-" + std::to_string(Quality::value) + ".png")).string();
        // Without this, a run that wrote nothing could pass on the picture of an earlier one.
        std::filesystem::remove(_path);
        frontend::Options options;
        options.offscreen = true;
        options.seconds = 0.5;
        options.screenshotPath = _path;
        options.savePath = (dir / "save.db").string();
        options.registerScenes = demo::Register;
        options.boot = [](eng::World& world) {
            demo::Boot(world);
            world.GetServices().device->SetQualityLevel(Quality::value);
        };
        _exitCode = frontend::Run(options);
        _picture = frontend::ReadPng(_path);
    }
    static inline std::string _path;
    // Starts at a value that fails the exit code check, so success has to come from Run itself.
    static inline int _exitCode = -1;
    static inline frontend::Picture _picture;
};

using Qualities = testing::Types<std::integral_constant<int, 3>, std::integral_constant<int, 0>>;
TYPED_TEST_SUITE(OffscreenDemo, Qualities);

TYPED_TEST(OffscreenDemo, WritesAPictureOfTheWindowSize) {
    // The base class depends on the type parameter, so its members are found only through this->.
    EXPECT_EQ(this->_exitCode, 0);
    ASSERT_EQ(this->_picture.width, WIDTH);
    ASSERT_EQ(this->_picture.height, HEIGHT);
    EXPECT_GT(shots::ColourVariance(this->_picture), 200.0) << "the picture is (nearly) one colour";
}

TYPED_TEST(OffscreenDemo, SceneStandsWhereTheCameraPutsIt) {
    // Ends the test on a missing or wrongly sized picture, before pixels are looked up in it by
    // position.
    ASSERT_EQ(this->_picture.width, WIDTH);
    const eng::RenderSettings sky;
    // Taking the nearest palette entry instead of an exact colour lets one test serve both levels,
    // where fog, shadows and shading change the shade. No case expects the white at the end, so a
    // spot that comes out nearly white fails.
    const std::vector<glm::vec3> palette{sky.skyColor, glm::vec3(demo::ROAD_COLOR), glm::vec3(demo::HERO_COLOR),
                                         glm::vec3(demo::LANE_BOX_COLOR), glm::vec3(1)};
    struct Case {
        const char* what;
        glm::vec3 world;
        std::size_t colour; // in the palette
    };
    const Case cases[] = {
        {"hero", demo::HERO, 2},
        {"road before the hero", {3, 0, 1.8f}, 1},
        {"road beside the hero", {0, 0, -2.4f}, 1},
        {"box in the right lane", demo::RIGHT_LANE_BOX, 3},
        {"sky above the road", {40, 14, 0}, 0},
    };
    for (const Case& c : cases) {
        const glm::ivec2 at = Project(c.world);
        const glm::vec3 seen = shots::MeanColour(this->_picture, at.x, at.y, 2);
        EXPECT_EQ(shots::NearestOf(seen, palette), c.colour)
            << c.what << " at " << at.x << "," << at.y << " looks " << seen.r << " " << seen.g << " " << seen.b;
    }
    // The right lane (world -z) is drawn right of the hero, not mirrored.
    EXPECT_GT(Project(demo::RIGHT_LANE_BOX).x, Project(demo::HERO).x);
}

TYPED_TEST(OffscreenDemo, LabelsAndButtonAreDrawn) {
    ASSERT_EQ(this->_picture.width, WIDTH);
    const glm::ivec2 lo = CanvasToPicture(demo::SCORE_CENTRE - demo::SCORE_SIZE / 2.0f);
    const glm::ivec2 hi = CanvasToPicture(demo::SCORE_CENTRE + demo::SCORE_SIZE / 2.0f);
    // The canvas and the picture count y in opposite directions, so hi.y is the upper row and lo.y
    // the lower one.
    const double textShare = shots::BrightShare(this->_picture, lo.x, hi.y, hi.x, lo.y);
    EXPECT_GT(textShare, 0.04) << "white score text";
    EXPECT_LT(textShare, 0.6) << "text, not a white box";
    // Away from the label the sky has no white text.
    EXPECT_LT(shots::BrightShare(this->_picture, 0, hi.y - 120, WIDTH, hi.y - 60), 0.01);

    // The patch has to be plain button face, so it is taken 200 units left of the centre; letters
    // inside it would pull the mean away from orange.
    const glm::ivec2 button = CanvasToPicture(demo::BUTTON_CENTRE + glm::vec2(-200, 0));
    const glm::vec3 face = shots::MeanColour(this->_picture, button.x, button.y, 3);
    EXPECT_LT(shots::Distance(face, {1.0f, 0.55f, 0.1f}), 0.12f) << face.r << " " << face.g << " " << face.b;
}

} // namespace
