#include <gtest/gtest.h>

#include <string>

#include "GameWorld.h"
#include "cases/CaseHandler.h"
#include "content/Content.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/services/Clock.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Services.h"
#include "platform/ui/Widgets.h"

namespace {

// The case view with its four slots full: one counting down, the others waiting their turn.
struct CaseViewFrames : ::testing::Test, alloc_test::GameWorld {
    void Press(const char* name) {
        eng::GameObject* o = world.Find(name);
        ASSERT_NE(o, nullptr) << name;
        o->GetComponent<eng::Button>()->Click();
    }
    void SetUp() override {
        world.LoadSceneNow(content::MENU_SCENE);
        Frames(5);
        Press("NoticeOk");
        eng::Prefs::SetInt("HadCase", 123);
        CaseHandler& store = *CaseHandler::Instance;
        for (std::size_t i = 0; i < CaseHandler::MAX_CASES; ++i) store.AddCase(store.CasesSO[i % store.CasesSO.size()]);
        store.StartOpenCase(*store._cases[0], 0);
        Press("CasesButton");
        Frames(60);
    }
    eng::FixedClock& Clock() { return static_cast<eng::FixedClock&>(*world.GetServices().clock); }
};

// Countdowns redraw twice a second, the shelf's chests sway, the free case counts down.
TEST_F(CaseViewFrames, TheSlotsCountingDownAllocateNothing) {
    Press("DailyCaseButton");
    Frames(60);
    const eng::GameObject* time = world.Find("CaseSlotTime0");
    ASSERT_NE(time, nullptr) << "the slots are in view";
    const std::string before = time->GetComponent<eng::Label>()->text;
    const std::size_t allocations = alloc_test::Counted([&] {
        for (int i = 0; i < 5; ++i) {
            Clock().Advance(1);
            Frames(30);
        }
    });
    EXPECT_EQ(allocations, 0u);
    EXPECT_NE(time->GetComponent<eng::Label>()->text, before) << "the countdown moved meanwhile";
}

// The opening window between taps: the case turning open over its backdrop, the card shown.
TEST_F(CaseViewFrames, TheOpeningWindowBetweenTapsAllocatesNothing) {
    CaseHandler& store = *CaseHandler::Instance;
    for (int i = 0; i < 8; ++i) store.ReduceTime(*store._cases[0], 0);
    Frames(40);
    Press("CaseSlot0");
    Frames(30);
    ASSERT_NE(world.Find("CaseOpenWindow"), nullptr) << "the opening window is up";
    Press("CaseOpenTap");
    Frames(60);
    ASSERT_NE(world.Find("CaseCard"), nullptr) << "the card is shown";
    EXPECT_EQ(alloc_test::Counted([&] { Frames(120); }), 0u) << "the coin card";
    Press("CaseOpenTap");
    Frames(60);
    EXPECT_EQ(alloc_test::Counted([&] { Frames(120); }), 0u) << "the hero card";
}

// The windows over the slots: the video offer of a waiting case, then the odds.
TEST_F(CaseViewFrames, TheVideoOfferAndTheOddsOverTheSlotsAllocateNothing) {
    Press("CaseSlot0");
    Frames(30);
    const eng::GameObject* offer = world.Find("ReduceTimePanel");
    ASSERT_TRUE(offer && offer->ActiveInHierarchy()) << "a tap on the waiting case offers a video";
    EXPECT_EQ(alloc_test::Counted([&] { Frames(60); }), 0u) << "the video offer";
    Press("ReduceTimeClose");
    Press("CaseOddsButton");
    Frames(30);
    const eng::GameObject* odds = world.Find("CaseOddsPanel");
    ASSERT_TRUE(odds && odds->ActiveInHierarchy());
    EXPECT_EQ(alloc_test::Counted([&] { Frames(60); }), 0u) << "the odds";
}

} // namespace
