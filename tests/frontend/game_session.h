#pragma once
#include <string>

#include <glm/glm.hpp>

#include "content/Content.h"
#include "frontend/Frontend.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"

namespace frontend {

// What the run's screenshot tests share: an offscreen session of the game scene, `width` x
// `height`, for `seconds`, its last frame written to `screenshot`, its saves to `save`.
inline Options GameSceneSession(int width, int height, double seconds, std::string screenshot, std::string save) {
    Options options;
    options.offscreen = true;
    options.width = width;
    options.height = height;
    options.seconds = seconds;
    options.screenshotPath = std::move(screenshot);
    options.savePath = std::move(save);
    options.registerScenes = content::RegisterScenes;
    options.boot = [](eng::World& world) { world.LoadSceneNow(content::GAME_SCENE); };
    return options;
}

// The run's first tap, at the picture's centre: pressed on frame `at`, released on the next.
inline void TapToStartOn(eng::World& world, int frame, int at, int width, int height) {
    const glm::vec2 centre{width / 2.0f, height / 2.0f};
    if (frame == at) world.GetInput().QueuePointerDown(centre);
    if (frame == at + 1) world.GetInput().QueuePointerUp(centre);
}

} // namespace frontend
