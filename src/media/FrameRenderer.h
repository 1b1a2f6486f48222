#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "media/CameraRig.h"
#include "media/PostPass.h"
#include "media/SceneBatcher.h"
#include "media/SceneRenderer.h"
#include "media/TextFace.h"
#include "media/UiRenderer.h"
#include "platform/ui/UiSystem.h"

namespace eng {
class World;
}

namespace frontend {

// A frame of the world on the bound GL context, the same for every frontend: the camera rig
// follows the active camera, the scene is batched and drawn (through the post pass when it
// glitches or draws at a reduced resolution), the UI goes on top.
class FrameRenderer {
public:
    explicit FrameRenderer(std::unique_ptr<TextFace> face);
    // False when a shader did not build.
    bool Valid() const;

    // The CPU side: camera, batches and the UI's draw list (`cameraDelta` seconds since the last).
    void Collect(eng::World& world, float cameraDelta);
    // The GL calls for what Collect gathered, into the default framebuffer of `screen` pixels;
    // returns the draw calls made.
    int Draw(eng::World& world, glm::ivec2 screen);

    UiRenderer& Ui() { return *_ui; }
    // The UI's draw list of the last Collect, in draw order.
    const std::vector<eng::UiDrawItem>& UiItems() const { return _uiItems; }

private:
    std::unique_ptr<SceneRenderer> _scene;
    std::unique_ptr<PostPass> _post;
    std::unique_ptr<UiRenderer> _ui;
    CameraRig _camera;
    SceneBatcher _batches;
    std::vector<eng::UiDrawItem> _uiItems;
};

} // namespace frontend
