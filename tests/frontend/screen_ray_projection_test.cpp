#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "media/CameraRig.h"
#include "platform/render/ScreenRay.h"

namespace {

// The engine's tap ray and the renderer's matrices must agree on where a point is drawn, or taps
// on 3D objects would land beside what the player sees.
TEST(ScreenRayProjection, MatchesTheRenderersViewAndPerspective) {
    const eng::CameraView view{{-6, 3.6f, 0.68f}, {8, 0.6f, 0.68f}, 62};
    const glm::vec2 screen{540, 960};
    const glm::mat4 vp = frontend::PerspectiveFor(view.fieldOfView, screen.x / screen.y) *
                         frontend::MirroredLookAt(view.eye, view.target);
    for (const glm::vec3 point : {glm::vec3(12, 1, -1.3f), glm::vec3(3, 0, 2.7f), glm::vec3(14.5f, 4, 0.7f)}) {
        const glm::vec4 clip = vp * glm::vec4(point, 1);
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        const glm::vec2 drawn{(ndc.x + 1) / 2 * screen.x, (ndc.y + 1) / 2 * screen.y};
        glm::vec2 pixel;
        ASSERT_TRUE(eng::WorldToScreenPoint(view, point, screen, pixel));
        EXPECT_NEAR(pixel.x, drawn.x, 0.05f);
        EXPECT_NEAR(pixel.y, drawn.y, 0.05f);
    }
}

} // namespace
