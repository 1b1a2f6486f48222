/*
 * Plays one scripted first run offscreen and checks five of its frames. The callbacks in FirstRun
 * share a frame counter and a pointer to the simulated ad SDK: beforeStep advances both and
 * carries out the script, and screenshotAfterFrame reads the same counter to choose which frames
 * are written. The pictures are then read back by name and served to the tests through Shot. A
 * failed run gives no pictures, and the width assertion at the start of each test stops it there.
 */
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "game_session.h"
#include "scratch_dir.h"
#include "content/Content.h"
#include "frontend/Frontend.h"
#include "frontend/Png.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Services.h"
#include "platform/services/SimulatedAdsSdk.h"
#include "platform/ui/Widgets.h"
#include "run/GameManager.h"
#include "run/Player.h"
#include "screenshot_checks.h"

// A first run as the window draws it: "Tap to start", the first swipe hint, the Paused panel,
// the revive offer's video on screen, and the end window with "New record!".
namespace {

constexpr int WIDTH = 540, HEIGHT = 960;

const glm::vec3 GOLD{1, 0.85f, 0.3f};

// A missing object or button is passed over silently; a press that did not happen shows up later
// as a wrong picture.
void Press(eng::World& world, const char* name) {
    if (eng::GameObject* o = world.Find(name))
        if (auto* b = o->GetComponent<eng::Button>()) b->Click();
}

// One session, pictures kept by name at the frames the script names.
std::map<std::string, frontend::Picture> FirstRun() {
    // The final 0 keeps an audio driver that is already set in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const auto dir = frontend::ScratchDir("first_run_screens");
    std::filesystem::create_directories(dir);
    // A save left by an earlier session would make this no first run.
    std::filesystem::remove(dir / "first.db");
    // Each picture falls between script steps: "tap" before the press on frame 30, "paused"
    // between Pause on 130 and Continue on 140, "video" 50 frames after its button on 210,
    // "record" 80 frames after End on 440. Moving a step means checking these numbers too.
    const std::map<int, std::string> shots{{20, "tap"}, {110, "lanes"}, {135, "paused"}, {260, "video"}, {520, "record"}};
    // The SDK is created only when configureServices runs, so the callbacks share a slot that is
    // null until then. It does not own the SDK; the services do.
    auto ads = std::make_shared<eng::SimulatedAdsSdk*>(nullptr);
    auto frame = std::make_shared<int>(0);
    frontend::Options options;
    options.offscreen = true;
    options.drawOnlyScreenshots = true;
    options.seconds = 530 / 60.0;
    options.savePath = (dir / "first.db").string();
    options.registerScenes = content::RegisterScenes;
    // The video plays on the frames' clock, and a best score of 100 waits to be beaten.
    options.configureServices = [ads](eng::Services& services) {
        eng::SimulatedAdsSdk::Timing timing;
        timing.stepped = true;
        auto sdk = std::make_unique<eng::SimulatedAdsSdk>(timing);
        *ads = sdk.get();
        // The raw pointer has to be taken before this move, which leaves sdk empty.
        services.ads = std::move(sdk);
        services.store->SetInt("BestScore", 100);
    };
    options.boot = [](eng::World& world) { world.LoadSceneNow(content::GAME_SCENE); };
    options.beforeStep = [ads, frame](eng::World& world) {
        if (*ads) (*ads)->Advance(1.0 / 60);
        // The counter moves only here, so the first step is frame 1 and the screenshot callback
        // sees the number of the frame just stepped.
        const int f = ++*frame;
        frontend::TapToStartOn(world, f, 30, WIDTH, HEIGHT);
        if (f == 130) GameManager::Instance->Pause();
        if (f == 140) GameManager::Instance->Continue();
        // The crash is staged by handing the player's trigger handler a tagged box, so it does not
        // depend on which obstacles the run has placed. The box is destroyed straight after.
        if (f == 150) {
            eng::GameObject& barrier = world.CreateObject("ScriptedBarrier");
            barrier.SetTag("Obstacles");
            Player::Instance->OnTriggerEnter(barrier.AddComponent<eng::BoxCollider>());
            world.Destroy(barrier);
        }
        if (f == 210) Press(world, "VideoButton");
        if (f == 440) {
            // 5000 beats the stored best of 100, so End has a new record to show.
            GameManager::Instance->_score = 5000;
            GameManager::Instance->End();
        }
    };
    options.screenshotAfterFrame = [frame, shots, dir](eng::World&) {
        const auto it = shots.find(*frame);
        // An empty path means that no picture is written for this frame.
        return it == shots.end() ? std::string() : (dir / (it->second + ".png")).string();
    };
    std::map<std::string, frontend::Picture> pictures;
    // Files are read only after a run that returned 0, so a failed run cannot pass off pictures
    // from an earlier session.
    if (frontend::Run(options) != 0) return pictures;
    for (const auto& [f, name] : shots) pictures[name] = frontend::ReadPng((dir / (name + ".png")).string());
    return pictures;
}

class FirstRunScreens : public testing::Test {
protected:
    static const frontend::Picture& Shot(const std::string& name) {
        // The first test to ask runs the whole session; later calls in the same process reuse its
        // pictures.
        static const std::map<std::string, frontend::Picture> pictures = FirstRun();
        static const frontend::Picture none;
        const auto it = pictures.find(name);
        return it == pictures.end() ? none : it->second;
    }
};

TEST_F(FirstRunScreens, TapToStartAndTheFirstSwipeHintAreDrawn) {
    const frontend::Picture& tap = Shot("tap");
    ASSERT_EQ(tap.width, WIDTH);
    EXPECT_GT(shots::CanvasNear(tap, {0, 200}, {700, 110}, GOLD, 0.2f), 0.05) << "the gold \"Tap to start\"";
    const frontend::Picture& lanes = Shot("lanes");
    ASSERT_EQ(lanes.width, WIDTH);
    // The same area as in the "tap" picture, 80 frames after the press: its gold must fall from
    // over 5 percent to under 1.
    EXPECT_LT(shots::CanvasNear(lanes, {0, 200}, {700, 110}, GOLD, 0.2f), 0.01) << "gone after the tap";
    EXPECT_GT(shots::CanvasBright(lanes, {0, 480}, {860, 90}), 0.05) << "the hint's text on its pill";
}

TEST_F(FirstRunScreens, PausedPanelIsDrawnOverTheRun) {
    const frontend::Picture& paused = Shot("paused");
    ASSERT_EQ(paused.width, WIDTH);
    EXPECT_GT(shots::CanvasBright(paused, {0, 300}, {600, 140}), 0.08) << "\"Paused\"";
    EXPECT_GT(shots::CanvasNear(paused, {0, 60}, {500, 140}, {0.2f, 0.72f, 0.35f}, 0.2f), 0.4) << "the green Continue button";
}

TEST_F(FirstRunScreens, TheRewardedVideoFillsTheScreenWithItsCountdownAndSkip) {
    const frontend::Picture& video = Shot("video");
    ASSERT_EQ(video.width, WIDTH);
    // The strip covers the full canvas width of 1080 from y 780 to 940, so a video much narrower
    // than the screen would let the run show and lower the share.
    EXPECT_GT(shots::CanvasNear(video, {0, 860}, {1080, 160}, {0.05f, 0.05f, 0.08f}, 0.08f), 0.7) << "the dark screen over the run";
    EXPECT_GT(shots::CanvasNear(video, {0, 280}, {300, 300}, {1, 0.8f, 0.2f}, 0.15f), 0.3) << "the picture's sun";
    EXPECT_GT(shots::CanvasBright(video, {370, 490}, {160, 140}), 0.04) << "the seconds left in their badge";
    EXPECT_GT(shots::CanvasNear(video, {330, -760}, {300, 110}, {0.35f, 0.37f, 0.44f}, 0.15f), 0.3) << "the skip button";
}

TEST_F(FirstRunScreens, TheEndWindowSaysNewRecord) {
    const frontend::Picture& record = Shot("record");
    ASSERT_EQ(record.width, WIDTH);
    EXPECT_GT(shots::CanvasNear(record, {0, 355}, {580, 90}, {0.85f, 0.2f, 0.25f}, 0.2f), 0.3) << "the red banner";
    // The text lies on the banner, so nearly the same area has to pass both checks: over 30
    // percent red and over 3 percent gold.
    EXPECT_GT(shots::CanvasNear(record, {0, 355}, {560, 80}, GOLD, 0.2f), 0.03) << "its gold \"New record!\"";
    EXPECT_GT(shots::CanvasNear(record, {150, -110}, {340, 80}, GOLD, 0.2f), 0.03) << "the best score";
}

} // namespace
