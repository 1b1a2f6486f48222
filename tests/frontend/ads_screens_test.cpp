/*
 * Runs the frontend offscreen for a short scripted session and checks the pictures it saves. Play
 * wires a simulated ads SDK into the services, opens the offer at a fixed frame, presses the watch
 * and skip buttons at later ones, and returns three screenshots with the count of rewards paid.
 * The tests then sample colours and bright pixels in those pictures. The English session is played
 * once and shared; the Russian one is played separately by the test that needs it.
 */
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "ads/AdsHandler.h"
#include "ads/ShowAdWindow.h"
#include "content/Content.h"
#include "content/ShellTemplates.h"
#include "content/Templates.h"
#include "frontend/Frontend.h"
#include "frontend/Png.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/services/Device.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Services.h"
#include "platform/services/SimulatedAdsSdk.h"
#include "platform/ui/Widgets.h"
#include "scratch_dir.h"
#include "screenshot_checks.h"

// The rewarded-video offer and the development SDK's video as the window draws them: the offer
// scaled in over the menu, the video full screen with its countdown and skip button, and the
// screen back once the video is skipped.
namespace {

constexpr int WIDTH = 540;
constexpr double FRAME = 1.0 / 60.0;

// Takes a point in canvas units from the centre with y up, on a 1080 by 1920 canvas, and samples
// the 540 by 960 picture, where y runs down. For example, {-330, 200} becomes pixel (105, 380).
glm::vec3 At(const frontend::Picture& p, glm::vec2 canvasFromCentre, int r = 3) {
    return shots::MeanColour(p, static_cast<int>((540 + canvasFromCentre.x) * 0.5f), static_cast<int>((960 - canvasFromCentre.y) * 0.5f), r);
}

// The pictures are keyed by shot name and stay empty when the frontend fails, in which case
// looking one up with at() throws.
struct Session {
    std::map<std::string, frontend::Picture> pictures;
    int rewards = 0;
};

Session Play(const std::string& systemLanguage) {
    Session s;
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const auto dir = frontend::ScratchDir("ads_screens") / systemLanguage;
    std::filesystem::create_directories(dir);
    // Removes the save left by an earlier run, so each session starts from the same state.
    std::filesystem::remove(dir / "ads.db");
    // The services own the SDK; this shared slot only lets beforeStep reach it. It is filled when
    // configureServices runs, before ownership moves away.
    auto sdk = std::make_shared<eng::SimulatedAdsSdk*>(nullptr);
    auto frame = std::make_shared<int>(0);
    int* rewards = &s.rewards;
    frontend::Options options;
    options.offscreen = true;
    options.drawOnlyScreenshots = true;
    // Ninety frames leave room for the last screenshot, at frame 88.
    options.seconds = 90 * FRAME;
    options.savePath = (dir / "ads.db").string();
    options.configureServices = [sdk](eng::Services& services) {
        eng::SimulatedAdsSdk::Timing timing;
        timing.stepped = true;
        auto stepped = std::make_unique<eng::SimulatedAdsSdk>(timing);
        *sdk = stepped.get();
        services.ads = std::move(stepped);
    };
    options.registerScenes = content::RegisterScenes;
    options.boot = [systemLanguage](eng::World& world) {
        eng::Prefs::SetInt("Notification", 1);
        world.GetServices().device->SetSystemLanguage(systemLanguage);
        content::Boot(world);
    };
    auto press = [](eng::World& world, const char* name) {
        // A button that is not there is passed over silently, so a mistimed press shows up only in
        // the pictures.
        if (eng::GameObject* o = world.Find(name)) o->GetComponent<eng::Button>()->Click();
    };
    // The script reads the frame counter but never moves it; screenshotAfterFrame does that. Each
    // press comes after the picture of the state it ends: the offer is shot at 55 and accepted at
    // 56, the video is shot at 78 and skipped at 80.
    options.beforeStep = [sdk, frame, rewards, press](eng::World& world) {
        (*sdk)->Advance(FRAME);
        if (*frame == 40) {
            eng::GameObject& copy = world.Instantiate(content::Library::Get().Shell().AdWindow(), &world.Find("Canvas")->GetTransform());
            copy.GetComponent<ShowAdWindow>()->Init([rewards] { ++*rewards; });
        }
        if (*frame == 56) press(world, "AdWindowWatch");
        if (*frame == 80) press(world, "VideoSkipButton");
    };
    const std::map<int, std::string> shots{{55, "offer"}, {78, "video"}, {88, "after"}};
    options.screenshotAfterFrame = [frame, shots, dir](eng::World&) {
        // Counts the frame whether or not it has a shot; an empty path means no screenshot.
        auto it = shots.find((*frame)++);
        return it == shots.end() ? std::string() : (dir / (it->second + ".png")).string();
    };
    if (frontend::Run(options) != 0) return s;
    for (const auto& [f, name] : shots) s.pictures[name] = frontend::ReadPng((dir / (name + ".png")).string());
    return s;
}

const Session& Played() {
    // Built on first use, so the English tests can run in any order or alone without replaying the
    // session.
    static const Session session = Play("English");
    return session;
}

const frontend::Picture& Shot(const std::string& name) { return Played().pictures.at(name); }

TEST(AdsScreens, TheOfferScalesInOverTheMenu) {
    const frontend::Picture& p = Shot("offer");
    ASSERT_EQ(p.width, WIDTH);
    EXPECT_LT(shots::Distance(At(p, {-330, 200}), {0.13f, 0.15f, 0.24f}), 0.08f) << "the window";
    EXPECT_LT(shots::Distance(At(p, {-180, -230}, 2), {0.2f, 0.72f, 0.35f}), 0.12f) << "the watch button";
    EXPECT_GT(shots::BrightShare(p, 80, 460, 460, 505, 200), 0.05) << "its text";
    EXPECT_LT(shots::Distance(At(p, {-65, 200}, 3), {1, 1, 1}), 0.1f) << "the video icon";
}

// The Russian texts fit: the offer's three lines clear the watch button and the window's edges,
// and the video's skip caption keeps its size.
TEST(AdsScreens, TheRussianOfferKeepsItsTextClearOfItsButtons) {
    static const Session russian = Play("Russian");
    const frontend::Picture& p = russian.pictures.at("offer");
    ASSERT_EQ(p.width, WIDTH);
    EXPECT_GT(shots::BrightShare(p, 80, 440, 460, 525, 200), 0.05) << "its text";
    EXPECT_LT(shots::BrightShare(p, 80, 528, 460, 538, 200), 0.002) << "a clear gap above the watch button";
    EXPECT_LT(shots::Distance(At(p, {-180, -230}, 2), {0.2f, 0.72f, 0.35f}), 0.12f) << "the watch button";
    EXPECT_LT(shots::Distance(At(p, {-400, -440}, 2), {0.13f, 0.15f, 0.24f}), 0.08f) << "the window below its buttons";
    // The video's skip caption is as tall as the English one: the button is wide enough that
    // "Пропустить" needs no shrinking.
    const frontend::Picture& video = russian.pictures.at("video");
    int top = -1, bottom = -1;
    // Scans the band around the skip button row by row, keeping the first and last rows with a
    // bright pixel. Rows 850 to 870 would give a height of 21, which just passes. With no bright
    // row both stay at -1 and the height comes to 1, which fails.
    for (int y = 827; y < 893; ++y)
        if (shots::BrightShare(video, 320, y, 512, y + 1, 200) > 0) {
            if (top < 0) top = y;
            bottom = y;
        }
    EXPECT_GE(bottom - top + 1, 21) << "the skip caption's height in pixels";
}

TEST(AdsScreens, TheVideoFillsTheScreenWithItsCountdownAndSkipButton) {
    const frontend::Picture& p = Shot("video");
    ASSERT_EQ(p.width, WIDTH);
    EXPECT_LT(shots::Distance(At(p, {-500, -900}), {0.05f, 0.05f, 0.08f}), 0.06f) << "the video's screen, corner to corner";
    EXPECT_LT(shots::Distance(At(p, {-300, 300}), {0.18f, 0.22f, 0.42f}), 0.08f) << "its picture";
    EXPECT_LT(shots::Distance(At(p, {0, 280}, 6), {1, 0.8f, 0.2f}), 0.12f) << "its sun";
    EXPECT_GT(shots::BrightShare(p, 430, 205, 470, 255, 200), 0.05) << "the countdown in its badge";
    EXPECT_LT(shots::Distance(At(p, {130, -760}, 2), {0.35f, 0.37f, 0.44f}), 0.1f) << "the skip button";
}

TEST(AdsScreens, ASkippedVideoGoesAndPaysNothing) {
    const frontend::Picture& p = Shot("after");
    ASSERT_EQ(p.width, WIDTH);
    // The same point and colour that the video test expects to match must now differ.
    EXPECT_GT(shots::Distance(At(p, {-300, 300}), {0.18f, 0.22f, 0.42f}), 0.1f) << "the video is gone";
    // The skip comes 24 frames after the watch press, and the callback given to Init must not have
    // run by the end.
    EXPECT_EQ(Played().rewards, 0);
}

} // namespace
