#include <gtest/gtest.h>

#include <vector>

#include "CountingAllocator.h"
#include "platform/core/GameObject.h"
#include "platform/core/SlabPool.h"
#include "platform/core/World.h"
#include "platform/services/Services.h"
#include "platform/testing/SyntheticScene.h"
#include "platform/tweens/Tween.h"

namespace {

TEST(SteadyFrame, TwoThousandUpdatingObjectsWithTweensStartingAndFinishingAllocateNothing) {
    eng::World world(eng::Services::MakeHeadless());
    eng::SyntheticScene{}.Build(world);
    for (int i = 0; i < 180; ++i) world.Step(1.0 / 60); // pools and buffers reach their working size
    ASSERT_GT(eng::Tweens::ActiveCount(), 0);
    alloc_test::StartCounting();
    for (int i = 0; i < 300; ++i) world.Step(1.0 / 60);
    const std::size_t allocations = alloc_test::StopCounting();
    EXPECT_EQ(allocations, 0u);
}

// A size class grown over several slabs takes every block back without growing its free list, and
// once a scene load has made the headroom, a peak a quarter past the last comes without the heap.
TEST(SlabHeadroom, GivingBackAndAQuarterMoreThanThePeakAllocateNothing) {
    constexpr std::size_t SIZE = 1000;                  // a class nothing else here uses
    constexpr std::size_t PEAK = 4 * (64 * 1024 / 1008); // four whole slabs of its 1008-byte blocks
    std::vector<void*> blocks;
    blocks.reserve(PEAK + PEAK / eng::slab::HEADROOM_DIVISOR);
    for (std::size_t i = 0; i < PEAK; ++i) blocks.push_back(eng::slab::Allocate(SIZE));
    EXPECT_EQ(alloc_test::Counted([&] {
                  for (void* b : blocks) eng::slab::Free(b, SIZE);
              }),
              0u);
    blocks.clear();
    eng::slab::KeepHeadroom();
    EXPECT_EQ(alloc_test::Counted([&] {
                  for (std::size_t i = 0; i < PEAK + PEAK / eng::slab::HEADROOM_DIVISOR; ++i) blocks.push_back(eng::slab::Allocate(SIZE));
              }),
              0u);
    for (void* b : blocks) eng::slab::Free(b, SIZE);
}

// A scene load makes room for more objects and components than were ever live at once: spawning a
// quarter more than the busiest moment before it takes no heap.
TEST(WorldHeadroom, ASceneLoadMakesRoomForAQuarterMoreThanThePeak) {
    struct Marker : eng::Component {
        void Update() override {}
    };
    eng::World world(eng::Services::MakeHeadless());
    world.RegisterScene("Empty", [](eng::World&) {});
    world.LoadSceneNow("Empty");
    constexpr int PEAK = 400;
    auto spawn = [&](int n) {
        for (int i = 0; i < n; ++i) world.CreateObject("Thing").AddComponent<Marker>();
        world.Step(1.0 / 60);
    };
    spawn(PEAK);
    world.LoadSceneNow("Empty");
    world.Step(1.0 / 60);
    EXPECT_EQ(alloc_test::Counted([&] { spawn(PEAK + PEAK / 4); }), 0u);
}

TEST(SteadyFrame, CounterSeesAnAllocation) {
    alloc_test::StartCounting();
    void* volatile p = ::operator new(16); // a direct call cannot be elided
    const std::size_t allocations = alloc_test::StopCounting();
    ::operator delete(p);
    EXPECT_EQ(allocations, 1u);
}

} // namespace
