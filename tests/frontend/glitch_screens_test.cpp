#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "scratch_dir.h"
#include "demo_scene.h"
#include "frontend/Frontend.h"
#include "frontend/Png.h"
#include "platform/core/World.h"
#include "platform/render/RenderSettings.h"
#include "platform/services/Device.h"
#include "platform/services/Services.h"
#include "screenshot_checks.h"

// The screen glitches go through the post pass, which the renderer builds only once a glitch (or
// the low quality) first asks for it: the demo scene with the digital glitch on comes out
// displaced and tinted.
namespace {

frontend::Picture Shot(const std::string& name, float digital) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const auto dir = frontend::ScratchDir("glitch_screens");
    std::filesystem::create_directories(dir);
    const std::string path = (dir / (name + ".png")).string();
    std::filesystem::remove(path);
    frontend::Options options;
    options.offscreen = true;
    options.seconds = 0.1;
    options.screenshotPath = path;
    options.savePath = (dir / (name + ".db")).string();
    options.registerScenes = demo::Register;
    options.boot = [digital](eng::World& world) {
        demo::Boot(world);
        world.GetServices().device->SetQualityLevel(3);
        world.Render().digitalIntensity = digital;
    };
    EXPECT_EQ(frontend::Run(options), 0);
    return frontend::ReadPng(path);
}

// Share of pixels whose colour differs by more than a tenth between two pictures of one size.
double ChangedShare(const frontend::Picture& a, const frontend::Picture& b) {
    int changed = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const auto* p = a.At(x, y);
            const auto* q = b.At(x, y);
            changed += shots::Distance(glm::vec3(p[0], p[1], p[2]) / 255.0f, glm::vec3(q[0], q[1], q[2]) / 255.0f) > 0.1f;
        }
    return static_cast<double>(changed) / (static_cast<double>(a.width) * a.height);
}

TEST(Glitches, TheDigitalGlitchDisplacesOrTintsBlocksOfTheScene) {
    const frontend::Picture plain = Shot("plain", 0);
    const frontend::Picture glitched = Shot("glitched", 1);
    ASSERT_GT(plain.width, 0);
    ASSERT_EQ(glitched.width, plain.width);
    EXPECT_GT(ChangedShare(plain, glitched), 0.05) << "blocks moved or tinted";
}

} // namespace
