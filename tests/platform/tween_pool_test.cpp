/*
 * Checks that the tween pool hands finished slots out again, and that a handle kept from an
 * earlier use of a slot no longer counts as active. A handle pairs a slot index with a generation,
 * and the generation tells two uses apart.
 */
#include <vector>

#include "platform/core/GameObject.h"
#include "tween_test_world.h"

namespace {

namespace Tweens = eng::Tweens;

using TweenPool = TweenWorld;

// Short tweens and lane hops started every frame, as in a run: once warmed up, finished slots
// are reused and the pool stops growing.
TEST_F(TweenPool, SteadyPlayRecyclesSlotsInsteadOfGrowing) {
    std::vector<float> values(400, 0.0f);
    eng::Transform& hero = world.CreateObject("hero").GetTransform();
    int completed = 0;
    // Twenty tweens a frame walk through 400 values, so a value comes round again after 20 frames,
    // long after its 0.1 s tween has ended.
    auto frame = [&](int f) {
        for (int i = 0; i < 20; ++i)
            Tweens::FloatRef(values[static_cast<std::size_t>((f * 20 + i) % 400)], 1, 0.1f).OnComplete([&] { ++completed; });
        if (f % 10 == 0) Tweens::LocalJump(hero, {static_cast<float>(f % 3), 0, 0}, 0.5f, 1, 0.3f);
        Advance(1.0f / 60);
    };
    for (int f = 0; f < 60; ++f) frame(f);
    const std::size_t warm = world.Tweens().PoolSize();
    const int completedBefore = completed;
    for (int f = 60; f < 600; ++f) frame(f);
    EXPECT_EQ(world.Tweens().PoolSize(), warm);
    // Tweens still in flight at the start and at the end of the count cancel out.
    EXPECT_EQ(completed - completedBefore, 540 * 20);
    // Room for eight frames of short tweens plus two jumps, as a jump lasts 18 frames and one
    // starts every 10.
    EXPECT_LE(Tweens::ActiveCount(), 20 * 8 + 2);
}

TEST_F(TweenPool, ARecycledSlotGetsANewGenerationEveryTime) {
    float value = 0;
    eng::Tween previous = Tweens::FloatRef(value, 1, 0);
    for (int i = 0; i < 5; ++i) {
        Advance(0.1f);
        Advance(0.1f);
        eng::Tween next = Tweens::FloatRef(value, 1, 0);
        ASSERT_EQ(next.Index(), previous.Index());
        EXPECT_NE(next.Generation(), previous.Generation());
        EXPECT_FALSE(previous.IsActive());
        EXPECT_TRUE(next.IsActive());
        previous = next;
    }
}

} // namespace
