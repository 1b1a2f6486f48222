#include <gtest/gtest.h>

#include <string>

#include "GameWorld.h"
#include "content/Content.h"
#include "content/looks/GiftLooks.h"
#include "platform/core/GameObject.h"
#include "platform/services/Clock.h"
#include "platform/services/Tally.h"
#include "platform/ui/Widgets.h"
#include "run/Movement.h"

namespace {

// The headless services on a day of an event.
std::unique_ptr<eng::Services> OnDay(const char* date) {
    auto services = alloc_test::QuietServices();
    dynamic_cast<eng::FixedClock&>(*services->clock).Set(*eng::Clock::ParseUtcDate(date) + 12 * 3600);
    return services;
}

// A run and the menu on an event's day: gifts taken on the road (the count saved, the HUD's count
// rewritten) and the menu's panels ticking their countdowns, once a first round has played the
// same (so the engine's pools and lists have grown to it), take no heap.
class RewardsFrames : public ::testing::TestWithParam<const char*>, public alloc_test::GameWorld {
protected:
    RewardsFrames() : alloc_test::GameWorld(OnDay(GetParam())) {}

    long long Gifts() {
        eng::Tally* tally = eng::Tally::Current();
        return tally ? tally->Get("rewards.gift.easter") + tally->Get("rewards.gift.newyear") : 0;
    }
    // A gift laid where the hero runs, every half second.
    void TakeGifts(int count) {
        for (int i = 0; i < count; ++i) {
            eng::GameObject& group = world.CreateObject("CountedGifts");
            const glm::vec3 hero = Movement::Instance->Target()->GetTransform().Position();
            content::AddGiftPickup(group, {hero.x, 0, hero.z});
            Frames(30);
        }
    }
    void Menu() {
        world.LoadSceneNow(content::MENU_SCENE);
        Frames(2);
    }
    void Press(const char* name) {
        if (eng::GameObject* o = world.Find(name))
            if (auto* b = o->GetComponent<eng::Button>()) b->Click();
        Frames(30);
    }
    void LookAtPanels() {
        for (const char* name : {"EasterClose", "DailyClose", "EasterButton", "EventClaimButton", "PopUpClose", "EasterClose",
                                 "QuestsButton", "QuestsClose", "DailyButton", "DailyClose"})
            Press(name);
    }
};

TEST_P(RewardsFrames, GiftsTakenInARunAndTheMenusPanelsAllocateNothing) {
    StartRun(10);
    TakeGifts(4);
    Menu();
    LookAtPanels();
    StartRun(10);
    Frames(30);

    const long long before = Gifts();
    std::size_t run = 0;
    // The gift pickups are made before counting: spawning road items is the pools' business.
    run = alloc_test::Counted([&] { TakeGifts(4); });
    EXPECT_EQ(run, 0u) << "a run's frames with gifts taken";
    EXPECT_GE(Gifts() - before, 4) << "the counted frames took the gifts (and any the road brought)";
    Menu();
    Frames(2);
    EXPECT_EQ(alloc_test::Counted([&] {
                  LookAtPanels();
                  Frames(120);
              }),
              0u)
        << "the menu's panels and their countdowns";
}

INSTANTIATE_TEST_SUITE_P(Editions, RewardsFrames, ::testing::Values("2026-12-23", "2027-03-23"),
                         [](const ::testing::TestParamInfo<const char*>& edition) {
                             return std::string(edition.param).starts_with("2026") ? "NewYear" : "Easter";
                         });

} // namespace
