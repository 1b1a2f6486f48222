/*
 * Plays one scripted run per language through the tap screen, the lanes, pausing, the leave
 * question and a crash, and checks six pictures of it. Session counts steps in a number shared by
 * two callbacks: beforeStep raises it and injects keys, taps and clicks at fixed steps, and
 * screenshotAfterFrame looks the same number up to name a file. Shot keeps the pictures by
 * language, so the tests share a session and may run in any order. The scripted steps build on
 * each other, so moving one affects those after it.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game_session.h"
#include "scratch_dir.h"
#include "content/Content.h"
#include "frontend/Frontend.h"
#include "frontend/Png.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/services/Device.h"
#include "platform/services/Services.h"
#include "platform/services/SimulatedAdsSdk.h"
#include "platform/ui/Widgets.h"
#include "run/GameManager.h"
#include "run/Player.h"
#include "screenshot_checks.h"

// The run's windows a player meets in a first run, in both languages, as the window draws them:
// Back on the tap screen, the lane hint, the 3-2-1 after Continue, the question before a run is
// left, and "Watch video" with no video to show.
namespace {

constexpr int WIDTH = 540, HEIGHT = 960;
const glm::vec3 GOLD{1, 0.85f, 0.3f};
const glm::vec3 GREEN{0.2f, 0.72f, 0.35f};

// The tallest run of picture rows in the box holding bright (text) pixels: one line's height.
int TallestLine(const frontend::Picture& p, glm::vec2 centre, glm::vec2 size) {
    const shots::Box b = shots::OnPicture(WIDTH, centre, size);
    int tallest = 0, run = 0;
    for (int y = b.y0; y < b.y1; ++y) {
        int bright = 0;
        for (int x = b.x0; x < b.x1; ++x) {
            const auto* c = p.At(x, y);
            // All three channels must reach 200, so saturated gold or green does not count as
            // text.
            bright += c[0] >= 200 && c[1] >= 200 && c[2] >= 200;
        }
        // A row needs two bright pixels, so a single stray one cannot join two lines. A dark row
        // starts the count again: rows 3 to 20 bright, 21 dark and 22 to 30 bright give 18, not
        // 27.
        run = bright >= 2 ? run + 1 : 0;
        tallest = std::max(tallest, run);
    }
    return tallest;
}

// Clicks the component directly, so neither the pointer nor the button's position is exercised. A
// name that is not found is passed over silently and shows up only as a wrong picture later.
void Press(eng::World& world, const char* name) {
    if (eng::GameObject* o = world.Find(name))
        if (auto* b = o->GetComponent<eng::Button>()) b->Click();
}
// Has to be called on each step: the press goes in at one step and the release at the next, and
// without the second call the key would stay down.
void Key(eng::World& world, int frame, int at) {
    if (frame == at) world.GetInput().QueueKeyDown(eng::Key::Escape);
    if (frame == at + 1) world.GetInput().QueueKeyUp(eng::Key::Escape);
}

std::map<std::string, frontend::Picture> Session(const std::string& language) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const auto dir = frontend::ScratchDir("pause_screens");
    std::filesystem::create_directories(dir);
    const std::string tag = language;
    // A save left by an earlier run would carry its state into this one.
    std::filesystem::remove(dir / (tag + ".db"));
    // The keys are steps on the same counter as the script below. Each shot comes some steps after
    // the action it shows, as Escape at 165 and its picture at 172, so that the window has time to
    // appear.
    const std::map<int, std::string> shots{{10, "tap-back"}, {100, "lanes"}, {160, "countdown"},
                                           {172, "back-to-pause"}, {185, "leave"}, {420, "no-video"}};
    // Both callbacks hold the same counter, so it is shared and not copied into each.
    auto frame = std::make_shared<int>(0);
    frontend::Options options;
    options.offscreen = true;
    options.drawOnlyScreenshots = true;
    // Five steps past the last shot at 420; a later shot needs a longer session.
    options.seconds = 425 / 60.0;
    options.savePath = (dir / (tag + ".db")).string();
    options.registerScenes = content::RegisterScenes;
    options.configureServices = [](eng::Services& services) {
        eng::SimulatedAdsSdk::Timing timing;
        timing.stepped = true;
        // The simulated SDK has no video to give, which is the state the last picture shows.
        timing.fill = eng::SimulatedAdsSdk::Fill::NoFill;
        services.ads = std::make_unique<eng::SimulatedAdsSdk>(timing);
    };
    options.boot = [language](eng::World& world) {
        world.GetServices().device->SetSystemLanguage(language);
        world.LoadSceneNow(content::GAME_SCENE);
    };
    options.beforeStep = [frame](eng::World& world) {
        // Raised before the step, so the first step is 1 and the screenshot callback after it sees
        // the same number.
        const int f = ++*frame;
        Key(world, f, 4);    // Back on the tap screen pauses
        // Lifts the pause after its shot at 10 and before the tap at 30 that starts the run.
        if (f == 12) GameManager::Instance->Continue();
        frontend::TapToStartOn(world, f, 30, WIDTH, HEIGHT);
        if (f == 130) GameManager::Instance->Pause();
        if (f == 132) Press(world, "ContinueButton");
        Key(world, f, 165); // Back during the count: the pause window again
        if (f == 176) Press(world, "PauseMenuButton");
        if (f == 186) Press(world, "StayButton");
        // Leaves 202 steps, about 3.4 seconds, for the 3-2-1 count to run out before the crash at
        // 390.
        if (f == 188) Press(world, "ContinueButton");
        if (f == 390) {
            // A crash on demand: an object tagged as an obstacle is handed straight to the
            // player's trigger handler, so the run ends at a known step whatever the road holds.
            // The barrier is needed for that call alone.
            eng::GameObject& barrier = world.CreateObject("ScriptedBarrier");
            barrier.SetTag("Obstacles");
            Player::Instance->OnTriggerEnter(barrier.AddComponent<eng::BoxCollider>());
            world.Destroy(barrier);
        }
        if (f == 400) Press(world, "VideoButton");
    };
    options.screenshotAfterFrame = [frame, shots, dir, tag](eng::World&) {
        const auto it = shots.find(*frame);
        return it == shots.end() ? std::string() : (dir / (tag + "-" + it->second + ".png")).string();
    };
    std::map<std::string, frontend::Picture> pictures;
    // A failed run gives an empty map; Shot then returns an empty picture and the width checks
    // fail.
    if (frontend::Run(options) != 0) return pictures;
    for (const auto& [f, name] : shots) pictures[name] = frontend::ReadPng((dir / (tag + "-" + name + ".png")).string());
    return pictures;
}

struct Language {
    const char* name;
};
// gtest finds this through the argument's namespace and prints the name in its messages instead of
// the struct's raw bytes.
void PrintTo(const Language& l, std::ostream* os) { *os << l.name; }

class PauseScreens : public testing::TestWithParam<Language> {
protected:
    const frontend::Picture& Shot(const std::string& name) {
        // The fixture is made anew for each test, so the cache has to be static. The first request
        // for a language plays its whole session; a failed one is kept as well and not tried
        // again.
        static std::map<std::string, std::map<std::string, frontend::Picture>> sessions;
        const std::string language = GetParam().name;
        if (!sessions.count(language)) sessions[language] = Session(language);
        static const frontend::Picture none;
        const auto& pictures = sessions[language];
        const auto it = pictures.find(name);
        return it == pictures.end() ? none : it->second;
    }
};

TEST_P(PauseScreens, BackOnTheTapScreenShowsThePauseWindowAlone) {
    const frontend::Picture& p = Shot("tap-back");
    ASSERT_EQ(p.width, WIDTH);
    EXPECT_GT(shots::CanvasBright(p, {0, 300}, {600, 140}), 0.08) << "the pause window's title";
    EXPECT_LT(shots::CanvasNear(p, {0, 200}, {700, 110}, GOLD, 0.2f), 0.01) << "no \"Tap to start\" under it";
}

TEST_P(PauseScreens, TheLaneHintIsSetLargeEnoughToRead) {
    const frontend::Picture& p = Shot("lanes");
    ASSERT_EQ(p.width, WIDTH);
    EXPECT_GT(shots::CanvasBright(p, {0, 480}, {900, 160}), 0.05) << "the hint's text";
    // Set at its size on two lines, a line stands over 20 pixels tall; squeezed, the Russian one stood 16.
    EXPECT_GE(TallestLine(p, {0, 480}, {900, 170}), 20) << "the hint is set small";
}

TEST_P(PauseScreens, ContinueShowsTheCountOverTheFrozenRunAndBackReturns) {
    const frontend::Picture& count = Shot("countdown");
    ASSERT_EQ(count.width, WIDTH);
    EXPECT_GT(shots::CanvasNear(count, {0, 100}, {200, 300}, GOLD, 0.2f), 0.08) << "the big gold number";
    EXPECT_GT(shots::CanvasBright(count, {0, -200}, {700, 100}), 0.03) << "\"Get ready!\"";
    // The same box is measured in both pictures: green must be nearly absent during the count and
    // cover over 40 percent of it after Back.
    EXPECT_LT(shots::CanvasNear(count, {0, 60}, {500, 140}, GREEN, 0.15f), 0.05) << "no Continue button during the count";
    const frontend::Picture& back = Shot("back-to-pause");
    EXPECT_GT(shots::CanvasNear(back, {0, 60}, {500, 140}, GREEN, 0.2f), 0.4) << "Back: the pause window's Continue again";
}

TEST_P(PauseScreens, TheLeaveQuestionIsDrawnOverThePauseWindow) {
    const frontend::Picture& p = Shot("leave");
    ASSERT_EQ(p.width, WIDTH);
    EXPECT_GT(shots::CanvasBright(p, {0, 150}, {760, 240}), 0.04) << "the question";
    EXPECT_GT(shots::CanvasNear(p, {200, -240}, {300, 60}, GREEN, 0.15f), 0.4) << "Stay, in green";
    EXPECT_GT(shots::CanvasBright(p, {-200, -200}, {300, 120}), 0.02) << "Leave's caption";
}

TEST_P(PauseScreens, WatchVideoWithNoVideoIsDimmedAndSaysSo) {
    const frontend::Picture& p = Shot("no-video");
    ASSERT_EQ(p.width, WIDTH);
    // The tolerance is tighter than in the other green checks, since a dimmed green is still close
    // to GREEN and must not be taken for it.
    EXPECT_LT(shots::CanvasNear(p, {0, -150}, {560, 120}, GREEN, 0.08f), 0.2) << "not the bright green of a button that works";
    EXPECT_GT(shots::CanvasBright(p, {0, -150}, {580, 120}), 0.02) << "its words";
}

// The lambda turns the language into part of the test's name, where gtest accepts no spaces or
// hyphens.
INSTANTIATE_TEST_SUITE_P(Languages, PauseScreens, testing::Values(Language{"English"}, Language{"Russian"}),
                         [](const auto& c) { return std::string(c.param.name); });

} // namespace
