/*
 * Draws one frame in two halves that must run in order: Collect moves the camera and gathers
 * batches and UI items, then Draw turns them into GL calls with the same camera pose. The scene
 * goes either straight to the screen or into a post pass target that is then stretched over it.
 * The UI comes last, in both cases onto the screen itself, so it stays at full resolution and free
 * of glitches.
 */
#include "media/FrameRenderer.h"

#include <algorithm>
#include <utility>

#include <GLES3/gl3.h>

#include "media/Quality.h"
#include "platform/core/World.h"
#include "platform/render/RenderSettings.h"
#include "platform/services/Device.h"
#include "platform/services/Services.h"

namespace frontend {

FrameRenderer::FrameRenderer(std::unique_ptr<TextFace> face)
    : _scene(std::make_unique<SceneRenderer>()), _ui(std::make_unique<UiRenderer>(std::move(face))) {}

bool FrameRenderer::Valid() const { return _scene->Valid() && _ui->Valid(); }

void FrameRenderer::Collect(eng::World& world, float cameraDelta) {
    const eng::Device& device = *world.GetServices().device;
    const QualityPreset quality = QualityForLevel(device.QualityLevel());
    const eng::RenderSettings& settings = world.Render();

    // The camera moves first, as everything below is derived from its new pose. The pose's target
    // has to differ from its eye, or normalising the forward vector would divide by zero.
    _camera.Update(world, cameraDelta);
    const CameraPose& pose = _camera.Pose();
    world.Render().drawnView = {true, pose.eye, pose.target, pose.fieldOfView};
    SceneBatcher::View view;
    view.eye = pose.eye;
    view.forward = glm::normalize(pose.target - pose.eye);
    // With fog the limit follows the fog: a fogEnd of 80 gives 90. Without it a fixed 400 applies.
    view.maxDistance = quality.fog ? settings.fogEnd + 10 : 400;
    view.particleScale = quality.particleScale;
    view.shadows = quality.shadows;
    view.shadowPlaneY = settings.shadowPlaneY;
    view.gameTime = world.GameTime();
    _batches.Collect(world, view);
    world.Ui().CollectDrawList(_uiItems);
}

int FrameRenderer::Draw(eng::World& world, glm::ivec2 screen) {
    const eng::Device& device = *world.GetServices().device;
    const QualityPreset quality = QualityForLevel(device.QualityLevel());
    const eng::RenderSettings& settings = world.Render();
    const CameraPose& pose = _camera.Pose();

    // Without glitches or a reduced resolution the scene goes straight to the screen, saving a
    // full-screen pass.
    const bool glitching = settings.analogScanLineJitter > 0 || settings.analogVerticalJump > 0 ||
                           settings.analogHorizontalShake > 0 || settings.analogColorDrift > 0 ||
                           settings.digitalIntensity > 0;
    // The post pass is built when first needed (a glitch, the low quality), as every program costs
    // the start a compile; one that does not build leaves the scene drawn straight.
    if (!_post && (glitching || quality.resolutionScale < 1)) _post = std::make_unique<PostPass>();
    // A post pass built for an earlier glitch is kept but skipped once the glitch ends at full
    // resolution.
    const bool direct = !_post || !_post->Valid() || (!glitching && quality.resolutionScale >= 1);
    if (direct) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, screen.x, screen.y);
    } else {
        // At a scale of 0.75 a width of 1080 becomes 810; the lower bound of 1 avoids an empty
        // target.
        _post->BeginScene(std::max(1, static_cast<int>(static_cast<float>(screen.x) * quality.resolutionScale)),
                          std::max(1, static_cast<int>(static_cast<float>(screen.y) * quality.resolutionScale)));
    }
    const glm::vec3 sky = settings.skyColor * glm::vec3(settings.skyTint);
    glClearColor(sky.r, sky.g, sky.b, 1);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    SceneRenderer::Frame frame;
    frame.view = _camera.View();
    // The aspect comes from the screen even for a reduced target, since Present stretches the
    // picture back to that shape.
    frame.projection = PerspectiveFor(pose.fieldOfView, static_cast<float>(screen.x) / static_cast<float>(screen.y));
    frame.eye = pose.eye;
    frame.quality = quality;
    frame.shadowPlaneY = settings.shadowPlaneY;
    int calls = _scene->Draw(_batches, settings, frame);
    if (!direct) {
        _post->Present(settings, world.RealTime(), screen.x, screen.y);
        ++calls;
    }
    calls += _ui->Draw(_uiItems, world.Ui(), screen.x, screen.y, world.RealTime());
    return calls;
}

} // namespace frontend
