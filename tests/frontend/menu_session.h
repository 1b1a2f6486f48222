/*
 * Runs the game offscreen from a frame-by-frame script and measures the colours of the pictures it
 * keeps. A caller fills a Script with actions and named shots, and RunSession replays it through
 * two frontend callbacks that share one frame counter, then reads the saved PNGs back into a map
 * keyed by shot name. The measuring helpers take boxes in canvas units and turn them into pixels
 * through Pixel, so checks are written in layout coordinates.
 */
#pragma once
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "scratch_dir.h"
#include "content/Content.h"
#include "frontend/Frontend.h"
#include "frontend/Png.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/services/Device.h"
#include "platform/services/Services.h"
#include "platform/ui/Widgets.h"
#include "screenshot_checks.h"

// Scripted offscreen sessions of the menu and where to look in their pictures: positions are
// canvas units from the screen's centre, y up, in a 540 x 960 window.
namespace menushots {

inline constexpr int WIDTH = 540, HEIGHT = 960;
inline constexpr float SCALE = WIDTH / 1080.0f;

// The canvas is 1080 x 1920 with y up, while picture rows run downwards, hence the subtraction. At
// half scale (-420, 500) becomes pixel (60, 230).
inline glm::ivec2 Pixel(glm::vec2 canvasFromCentre) {
    return {static_cast<int>((540 + canvasFromCentre.x) * SCALE), static_cast<int>((960 - canvasFromCentre.y) * SCALE)};
}

inline glm::vec3 ColourAt(const frontend::Picture& p, glm::vec2 canvasFromCentre, int r = 4) {
    const glm::ivec2 at = Pixel(canvasFromCentre);
    return shots::MeanColour(p, at.x, at.y, r);
}

// Share of the box (canvas units from the centre) whose pixels are near `colour`.
inline double ShareNear(const frontend::Picture& p, glm::vec2 centre, glm::vec2 size, glm::vec3 colour, float tolerance = 0.12f) {
    // Since y flips, the canvas's upper left corner gives the smallest pixel. A 400 x 120 box at
    // (150, -750) spans (245, 825) to (445, 885), the far edges excluded.
    const glm::ivec2 lo = Pixel(centre + glm::vec2(-size.x, size.y) / 2.0f);
    const glm::ivec2 hi = Pixel(centre + glm::vec2(size.x, -size.y) / 2.0f);
    int near = 0, n = 0;
    for (int y = std::max(0, lo.y); y < std::min(p.height, hi.y); ++y)
        for (int x = std::max(0, lo.x); x < std::min(p.width, hi.x); ++x, ++n) {
            const auto* c = p.At(x, y);
            near += shots::Distance(glm::vec3(c[0], c[1], c[2]) / 255.0f, colour) < tolerance;
        }
    // A box wholly outside the picture, or an empty picture, counts no pixels and yields 0 instead
    // of dividing by zero.
    return n ? static_cast<double>(near) / n : 0;
}

inline double TextShare(const frontend::Picture& p, glm::vec2 centre, glm::vec2 size) {
    const glm::ivec2 lo = Pixel(centre + glm::vec2(-size.x, size.y) / 2.0f);
    const glm::ivec2 hi = Pixel(centre + glm::vec2(size.x, -size.y) / 2.0f);
    return shots::BrightShare(p, lo.x, lo.y, hi.x, hi.y, 200);
}

// Counts colour channels, not pixels: 17 pixels turning from black to white give 51 and pass the
// threshold. The box isn't clamped, so it must lie inside both pictures.
inline bool PixelsDiffer(const frontend::Picture& a, const frontend::Picture& b, glm::vec2 centre, glm::vec2 size) {
    const glm::ivec2 lo = Pixel(centre + glm::vec2(-size.x, size.y) / 2.0f);
    const glm::ivec2 hi = Pixel(centre + glm::vec2(size.x, -size.y) / 2.0f);
    int differing = 0;
    for (int y = lo.y; y < hi.y; ++y)
        for (int x = lo.x; x < hi.x; ++x)
            for (int k = 0; k < 3; ++k) differing += std::abs(a.At(x, y)[k] - b.At(x, y)[k]) > 60;
    return differing > 50;
}

// A scripted session: at given frames it presses buttons or changes the world, and names the
// frames to keep as pictures.
struct Script {
    struct Step {
        int frame;
        // May be null for a step that only keeps a picture.
        std::function<void(eng::World&)> act;
        std::string shot;
    };
    std::vector<Step> steps;
    int frame = 0;
    void At(int f, std::function<void(eng::World&)> act, std::string shot = "") { steps.push_back({f, std::move(act), std::move(shot)}); }
};

// Does nothing when no object has that name or it carries no Button, so a mistyped name shows up
// only in later pictures.
inline void Press(eng::World& world, const char* name) {
    if (eng::GameObject* o = world.Find(name))
        if (auto* b = o->GetComponent<eng::Button>()) b->Click();
}

// `configure` may put values in the store before the world starts (a returning player's save).
inline std::map<std::string, frontend::Picture> RunSession(const std::string& tag, const std::string& systemLanguage, bool offline,
                                                           Script script, double seconds,
                                                           std::function<void(eng::Services&)> configure = nullptr) {
    // The final 0 keeps a driver already set in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const auto dir = frontend::ScratchDir("menu_screens");
    std::filesystem::create_directories(dir);
    // A save left by an earlier run would make this a returning player.
    std::filesystem::remove(dir / (tag + ".db"));
    frontend::Options options;
    options.offscreen = true;
    options.drawOnlyScreenshots = true;
    // Must reach past the last scripted frame; callers divide a frame count by 60, such as 267 /
    // 60.0 for a last shot at 265.
    options.seconds = seconds;
    options.savePath = (dir / (tag + ".db")).string();
    options.registerScenes = content::RegisterScenes;
    options.configureServices = std::move(configure);
    options.boot = [systemLanguage, offline](eng::World& world) {
        eng::Device& device = *world.GetServices().device;
        device.SetSystemLanguage(systemLanguage);
        if (offline) device.SetReachability(eng::NetworkReachability::NotReachable);
        content::Boot(world);
    };
    // Both callbacks hold the same Script through the pointer, so the counter advanced in one is
    // seen by the other.
    auto shared = std::make_shared<Script>(std::move(script));
    auto names = std::make_shared<std::vector<std::string>>();
    options.beforeStep = [shared](eng::World& world) {
        for (const Script::Step& s : shared->steps)
            if (s.frame == shared->frame && s.act) s.act(world);
    };
    options.screenshotAfterFrame = [shared, names, dir, tag](eng::World&) {
        std::string path;
        for (const Script::Step& s : shared->steps)
            if (s.frame == shared->frame && !s.shot.empty()) {
                // Only one path is returned per frame, so give a frame at most one shot.
                path = (dir / (tag + "-" + s.shot + ".png")).string();
                names->push_back(s.shot);
            }
        // Advances after the shot is chosen, so an action and a shot with the same number belong
        // to the same frame.
        ++shared->frame;
        return path;
    };
    std::map<std::string, frontend::Picture> pictures;
    // A failed run gives an empty map, not an error.
    if (frontend::Run(options) != 0) return pictures;
    for (const std::string& n : *names) pictures[n] = frontend::ReadPng((dir / (tag + "-" + n + ".png")).string());
    return pictures;
}

} // namespace menushots
