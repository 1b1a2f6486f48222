#include <gtest/gtest.h>

#include <functional>

#include <glm/glm.hpp>

#include "CountingAllocator.h"
#include "content/Content.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/services/Audio.h"
#include "platform/services/ScriptedAdsSdk.h"
#include "platform/services/Services.h"
#include "platform/ui/Widgets.h"
#include "run/GameManager.h"
#include "run/Player.h"
#include "run/RunHints.h"

// The first minute's frames: the start hint, a swipe hint, the revive countdown held under a
// playing video, the Paused panel. Each allocates nothing once warm.
namespace {

constexpr double FRAME = 1.0 / 60.0;
const glm::vec2 CENTRE{540, 960};

struct FirstMinuteFrames : ::testing::Test {
    eng::ScriptedAdsSdk* ads = nullptr;
    eng::World world{Services()};

    std::unique_ptr<eng::Services> Services() {
        auto services = eng::Services::MakeHeadless(1);
        services->audio = std::make_unique<eng::SilentAudio>();
        ads = static_cast<eng::ScriptedAdsSdk*>(services->ads.get());
        return services;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(FRAME);
    }
    void Tap() {
        world.GetInput().QueuePointerDown(CENTRE);
        Frames(1);
        world.GetInput().QueuePointerUp(CENTRE);
        Frames(1);
    }
    void SetUp() override {
        content::RegisterScenes(world);
        world.LoadSceneNow(content::GAME_SCENE);
        ads->SetLoaded(true);
        Frames(30);
    }
    void Crash() {
        eng::GameObject& barrier = world.CreateObject("CountedBarrier");
        barrier.SetTag("Obstacles");
        Player::Instance->OnTriggerEnter(barrier.AddComponent<eng::BoxCollider>());
        world.Destroy(barrier);
    }
    static std::size_t Counted(const std::function<void()>& frames) {
        alloc_test::StartCounting();
        frames();
        return alloc_test::StopCounting();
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
    Crash();
    Frames(60);
    ASSERT_TRUE(world.Find("ReviveWindow")->ActiveInHierarchy());
    world.Find("VideoButton")->GetComponent<eng::Button>()->Click();
    ads->SetVideoTime(30, 29.5f);
    ads->ReportShowStarted();
    Frames(5);
    ASSERT_TRUE(world.Find("SimulatedVideo")->ActiveInHierarchy());
    const std::size_t allocations = Counted([&] {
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
