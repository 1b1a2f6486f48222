#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/services/Log.h"

namespace eng {
class World;
struct Services;
} // namespace eng

namespace frontend {

// How `runner` is started; main() fills it from the command line.
struct Options {
    bool offscreen = false;
    bool fullscreen = false;
    bool stats = false;
    int width = 540, height = 960;
    double seconds = 0;         // 0 = until the window closes
    std::string screenshotPath; // written with the last frame when set
    std::string savePath;       // empty = SDL_GetPrefPath("Runner", "Runner") + "save.db"
    bool autoplay = false;
    unsigned seed = 0;
    eng::LogLevel logThreshold = eng::LogLevel::Warning; // lines from this level up go to stderr
    // Runs once the services exist, before the world starts (an option that changes a service).
    std::function<void(eng::Services&)> configureServices;
    std::function<void(eng::World&)> registerScenes;
    std::function<void(eng::World&)> boot;
    std::function<void(eng::World&)> beforeStep; // called every frame before the world steps
    // Called after every step of the world; a file name it returns gets that frame as PNG. With
    // drawOnlyScreenshots the other frames are stepped but not drawn (scripted picture sessions).
    std::function<std::string(eng::World&)> screenshotAfterFrame;
    bool drawOnlyScreenshots = false;
};

// Opens the window, runs the game until it closes (or for `seconds`), returns the exit code:
// 1 when there is no display to show the window on, 2 when the window or its drawing failed.
int Run(const Options& options);
// What the player is told when there is no display.
inline constexpr const char* NO_DISPLAY_MESSAGE =
    "runner: no display to open a window on; try --offscreen (draws without one) or --headless (plays without drawing)";
// False on a machine with no display to open a window on.
bool DisplayAvailable();
std::unique_ptr<eng::Services> MakeDesktopServices(const std::string& savePath, unsigned seed,
                                                   eng::LogLevel logThreshold = eng::LogLevel::Warning);

} // namespace frontend
