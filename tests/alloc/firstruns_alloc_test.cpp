/*
 * Brings the game scene into one state per test, lets it settle for some uncounted frames, then
 * expects zero heap allocations over the frames that follow. The settling matters, since
 * first-time work such as opening a panel would otherwise fall inside the count.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "GameWorld.h"
#include "content/Content.h"
#include "platform/services/ScriptedAdsSdk.h"
#include "platform/ui/Widgets.h"
#include "run/GameManager.h"
#include "run/RunHints.h"

// The first minute's frames: the start hint, a swipe hint, the revive countdown held under a
// playing video, the Paused panel. Each allocates nothing once warm.
namespace {

using alloc_test::Counted;

struct FirstMinuteFrames : ::testing::Test {
    // Must stay declared before game: building game calls Services(), which sets this pointer, and
    // a later initialiser would put it back to null.
    eng::ScriptedAdsSdk* ads = nullptr;
    alloc_test::GameWorld game{Services()};
    eng::World& world = game.world;

    std::unique_ptr<eng::Services> Services() {
        auto services = alloc_test::QuietServices();
        // Taken before the services move into the world, which then owns the SDK; the pointer is
        // valid only as long as game lives.
        ads = static_cast<eng::ScriptedAdsSdk*>(services->ads.get());
        return services;
    }
    void Frames(int n) { game.Frames(n); }
    void Tap() { game.Tap(); }
    void SetUp() override {
        world.LoadSceneNow(content::GAME_SCENE);
        ads->SetLoaded(true);
        Frames(30);
    }
};

TEST_F(FirstMinuteFrames, TheStartAndSwipeHintsAllocateNothing) {
    EXPECT_EQ(Counted([&] { Frames(60); }), 0u) << "Tap to start";
    Tap();
    Frames(70);
    ASSERT_EQ(world.Find("Canvas")->GetComponent<RunHints>()->Shown(), RunHints::LANES);
    EXPECT_EQ(Counted([&] { Frames(60); }), 0u) << "the lanes hint";
}

TEST_F(FirstMinuteFrames, TheHeldCountdownUnderAPlayingVideoAllocatesNothing) {
    Tap();
    Frames(60);
    game.Crash();
    Frames(60);
    ASSERT_TRUE(world.Find("ReviveWindow")->ActiveInHierarchy());
    world.Find("VideoButton")->GetComponent<eng::Button>()->Click();
    ads->SetVideoTime(30, 29.5f);
    ads->ReportShowStarted();
    Frames(5);
    ASSERT_TRUE(world.Find("SimulatedVideo")->ActiveInHierarchy());
    const std::size_t allocations = Counted([&] {
        // Four steps, with 28.5, 27.5, 26.5 and 25.5 seconds left and 30 frames each, so changes
        // of the video's countdown are counted too.
        for (int s = 29; s > 25; --s) {
            ads->SetVideoTime(30, static_cast<float>(s) - 0.5f);
            Frames(30);
        }
    });
    EXPECT_EQ(allocations, 0u);
}

TEST_F(FirstMinuteFrames, ThePausedPanelAllocatesNothing) {
    Tap();
    Frames(60);
    GameManager::Instance->Pause();
    Frames(5);
    EXPECT_EQ(Counted([&] { Frames(60); }), 0u);
}

} // namespace
