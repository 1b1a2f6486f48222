#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/game_scenes.h"
#include "platform/core/World.h"
#include "platform/render/Renderers.h"
#include "platform/render/ScreenRay.h"
#include "platform/testing/TestWorld.h"
#include "run/Movement.h"
#include "run/PoliceZubbo.h"

// Where the pursuer is drawn through the run's camera: during its surges a whole figure at the
// bottom of the picture, below the hero's feet; resting, out of sight behind the camera.
namespace {

constexpr glm::vec2 SCREEN{540, 960};
constexpr float CAP = 2.05f;  // the top of the pursuer's cap
constexpr float CHEST = 1.25f;

struct Drawn {
    bool visible = false;
    glm::vec2 pixel{0}; // y up
};

Drawn At(const eng::CameraView& view, glm::vec3 world) {
    Drawn d;
    d.visible = eng::WorldToScreenPoint(view, world, SCREEN, d.pixel) && d.pixel.x >= 0 && d.pixel.x <= SCREEN.x &&
                d.pixel.y >= 0 && d.pixel.y <= SCREEN.y;
    return d;
}

TEST(PursuerFraming, SurgesShowItChasingBelowTheHerosFeetAndRestingItIsOutOfSight) {
    eng::TestWorld tw{gametest::GameScenes()};
    tw.LoadScene(content::GAME_SCENE);
    tw.Tap();
    tw.RunSeconds(0.5); // the start surge
    const eng::VirtualCamera* camera = eng::ActiveCamera(tw.GetWorld());
    ASSERT_NE(camera, nullptr);
    const eng::CameraView view = eng::DesiredView(*camera);
    const glm::vec3 pursuer = tw.Find("PoliceZubbo")->GetTransform().Position();
    const glm::vec3 feet = Movement::Instance->Target()->GetTransform().Position();

    EXPECT_GT(glm::distance(view.eye, pursuer + glm::vec3(0, CHEST, 0)), 4.0f) << "not right in front of the camera";
    const Drawn cap = At(view, pursuer + glm::vec3(0, CAP, 0));
    const Drawn chest = At(view, pursuer + glm::vec3(0, CHEST, 0));
    const Drawn heroFeet = At(view, feet);
    ASSERT_TRUE(heroFeet.visible);
    EXPECT_TRUE(cap.visible && chest.visible) << "seen as a figure, cap and chest";
    EXPECT_LT(cap.pixel.y, heroFeet.pixel.y - 10) << "its cap stays below the hero's feet";

    // Back at rest after the surge (4 s, then a second's run back), it waits behind the camera.
    tw.RunSeconds(5);
    ASSERT_TRUE(PoliceZubbo::Instance->IsFollowingLane());
    const glm::vec3 resting = tw.Find("PoliceZubbo")->GetTransform().Position();
    EXPECT_LT(resting.x, pursuer.x - 3) << "it fell back";
    EXPECT_FALSE(At(eng::DesiredView(*camera), resting + glm::vec3(0, CAP, 0)).visible);
}

} // namespace
