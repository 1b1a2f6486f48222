#include <gtest/gtest.h>

#include "CountingAllocator.h"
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

TEST(SteadyFrame, CounterSeesAnAllocation) {
    alloc_test::StartCounting();
    void* volatile p = ::operator new(16); // a direct call cannot be elided
    const std::size_t allocations = alloc_test::StopCounting();
    ::operator delete(p);
    EXPECT_EQ(allocations, 1u);
}

} // namespace
