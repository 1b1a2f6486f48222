#include <gtest/gtest.h>

#include "CountingAllocator.h"
#include "app/Headless.h"
#include "platform/core/World.h"
#include "platform/services/Log.h"
#include "platform/services/Services.h"

namespace {

// A headless session logs as the app does: lines from its threshold up go to stderr and none is
// kept, so a line the game writes in play (a boss head's tap, a clearing of the road) takes no heap.
TEST(HeadlessSession, ALineLoggedInPlayAllocatesNothing) {
    app::HeadlessOptions options;
    options.seed = 1;
    app::HeadlessGame game(options);
    ASSERT_EQ(eng::Log::Current(), game.World().GetServices().log.get());
    eng::Debug::Log("warm-up");
    const std::size_t allocations = alloc_test::Counted([] {
        for (int i = 0; i < 100; ++i) eng::Debug::Log("Clickable head activated!");
    });
    EXPECT_EQ(allocations, 0u) << alloc_test::FirstAllocationStack();
}

} // namespace
