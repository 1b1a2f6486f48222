#include <cstdlib>
#include <filesystem>
#include <string>
#include <type_traits>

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

// How the scene's looks come out on the screen at the high quality (light and fog worked out per
// vertex) and the low one (faces lit flat per pixel, no fog): an unlit box keeps its colour, a lit
// box's faces turned to the sun (the light falls down and ahead) are brighter than the one turned
// away, which still reads, and fog fades what is far into the fog's colour only where the quality
// has fog.
namespace {

constexpr int WIDTH = 400, HEIGHT = 400;
constexpr glm::vec4 BLUE{0.2f, 0.4f, 0.6f, 1};
constexpr glm::vec4 RED{0.9f, 0.15f, 0.1f, 1};
constexpr glm::vec3 UNLIT_BOX{10, 1, 3}, FAR_BOX{140, 0, 0};
// Long along the road and to the right, so its side turned away from the sun (+z, towards the
// camera) is wide in the picture.
constexpr glm::vec3 LIT_BOX{12, 1, -6}, LIT_SIZE{6, 2, 2};
const frontend::CameraPose POSE{{-6, 5, 0}, {8, 0, 0}, 60};

void Box(eng::World& world, glm::vec3 at, glm::vec3 size, glm::vec4 colour, const char* material) {
    eng::GameObject& o = world.CreateObject("Box");
    o.GetTransform().SetPosition(at);
    o.GetTransform().SetLocalScale(size);
    auto& mesh = o.AddComponent<eng::MeshRenderer>(eng::Primitive::Box, colour);
    mesh.material = material;
    mesh.castShadow = false;
}

void Build(eng::World& world) {
    eng::RenderSettings& render = world.Render();
    render.horizontalBendSize = render.verticalBendSize = 0;
    Box(world, UNLIT_BOX, glm::vec3(2), BLUE, "unlit");
    Box(world, LIT_BOX, LIT_SIZE, BLUE, "");
    Box(world, FAR_BOX, {2, 30, 40}, RED, "");
    eng::GameObject& spot = world.CreateObject("Spot");
    auto& camera = world.CreateObject("Camera").AddComponent<eng::VirtualCamera>();
    camera.follow = &spot;
    camera.lookAt = &spot;
    camera.followOffset = POSE.eye;
    camera.lookOffset = POSE.target;
    camera.damping = 0;
}

template <class Quality> class SceneShading : public testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        const auto dir = frontend::ScratchDir("scene_shading_screens");
        std::filesystem::create_directories(dir);
        _path = (dir / ("shading-" + std::to_string(Quality::value) + ".png")).string();
        std::filesystem::remove(_path);
        frontend::Options options;
        options.offscreen = true;
        options.width = WIDTH;
        options.height = HEIGHT;
        options.seconds = 0.2;
        options.screenshotPath = _path;
        options.savePath = (dir / "save.db").string();
        options.registerScenes = [](eng::World& world) { world.RegisterScene("Shading", Build); };
        options.boot = [](eng::World& world) {
            world.LoadSceneNow("Shading");
            world.GetServices().device->SetQualityLevel(Quality::value);
        };
        _exitCode = frontend::Run(options);
        _picture = frontend::ReadPng(_path);
    }
    // Mean colour around where the world point lands in the picture.
    static glm::vec3 Seen(glm::vec3 world) {
        const glm::ivec2 at = shots::Project(POSE, world, WIDTH, HEIGHT);
        return shots::MeanColour(_picture, at.x, at.y, 2);
    }
    static inline std::string _path;
    static inline int _exitCode = -1;
    static inline frontend::Picture _picture;
};

using Qualities = testing::Types<std::integral_constant<int, 3>, std::integral_constant<int, 0>>;
TYPED_TEST_SUITE(SceneShading, Qualities);

TYPED_TEST(SceneShading, AnUnlitBoxKeepsItsColour) {
    ASSERT_EQ(this->_exitCode, 0);
    ASSERT_EQ(this->_picture.width, WIDTH);
    const glm::vec3 front = this->Seen(UNLIT_BOX - glm::vec3(1, 0, 0));
    EXPECT_LT(shots::Distance(front, glm::vec3(BLUE)), 0.03f) << front.r << " " << front.g << " " << front.b;
}

TYPED_TEST(SceneShading, FacesTurnedToTheSunAreBrighterAndTheOneTurnedAwayStillReads) {
    ASSERT_EQ(this->_picture.width, WIDTH);
    const glm::vec3 top = this->Seen(LIT_BOX + glm::vec3(0, LIT_SIZE.y / 2, 0));
    const glm::vec3 front = this->Seen(LIT_BOX - glm::vec3(LIT_SIZE.x / 2, 0, 0));
    const glm::vec3 side = this->Seen(LIT_BOX + glm::vec3(0, 0, LIT_SIZE.z / 2));
    const float colour = glm::length(glm::vec3(BLUE));
    for (const glm::vec3& sunlit : {top, front})
        EXPECT_GT(glm::length(sunlit), 1.6f * glm::length(side)) << sunlit.b << " against the side's " << side.b;
    EXPECT_GT(glm::length(side), 0.35f * colour) << "the side away from the sun is lifted by the ambient light";
    EXPECT_LT(glm::length(side), 0.7f * colour) << "the side away from the sun is shaded";
    // Light scales the colour; it does not change its hue.
    for (const glm::vec3& face : {top, front, side})
        EXPECT_GT(glm::dot(glm::normalize(face), glm::normalize(glm::vec3(BLUE))), 0.99f)
            << face.r << " " << face.g << " " << face.b;
}

TYPED_TEST(SceneShading, FogFadesWhatIsFarOnlyWhereTheQualityHasFog) {
    ASSERT_EQ(this->_picture.width, WIDTH);
    const glm::vec3 far = this->Seen(FAR_BOX - glm::vec3(1, 0, 0));
    const eng::RenderSettings defaults;
    const float fromFog = shots::Distance(far, defaults.fogColor);
    if (TypeParam::value > 0) {
        EXPECT_LT(fromFog, 0.15f) << far.r << " " << far.g << " " << far.b;
    } else {
        EXPECT_GT(fromFog, 0.4f) << far.r << " " << far.g << " " << far.b;
        EXPECT_GT(far.r, 2 * far.g) << "the far box shows its own red";
    }
}

} // namespace
