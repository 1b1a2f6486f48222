/*
 * Steps a headless world frame by frame to check a countdown that ends once at zero and a pool
 * that hands resting copies out again. The countdown tests set its fields, start it, and read back
 * the remaining time, the label and a count kept by an Ended listener. The pool tests spawn one
 * prefab whose component counts wakes and sleeps, so reuse shows both as the same address and as a
 * second wake. Despawning is deferred, so a frame has to run before its effect can be checked.
 */
#include <gtest/gtest.h>

#include "common/Countdown.h"
#include "common/ObjectPool.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/services/Services.h"
#include "platform/ui/Widgets.h"

namespace {

struct Fixture : ::testing::Test {
    eng::World world{eng::Services::MakeHeadless()};
    void Frames(int n) {
        // Fixed steps of 1/60 s let the tests count time in frames: 60 frames are one second, 30
        // are half.
        for (int i = 0; i < n; ++i) world.Step(1.0 / 60);
    }
};

// Counts how often a pooled copy wakes and sleeps, as a head counts itself in on every spawn.
class Wakes : public eng::Component {
public:
    int enables = 0;
    int disables = 0;
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

// The component is added while a copy is built, so each copy carries its own counts.
const eng::Prefab SHOT{"Shot", [](eng::GameObject& root) { root.AddComponent<Wakes>(); }};

TEST_F(Fixture, CountdownRunsDownShowsMinutesAndSecondsAndEndsOnceAtZero) {
    eng::GameObject& object = world.CreateObject("Timer");
    auto& countdown = object.AddComponent<Countdown>();
    auto& label = world.CreateObject("Text", &object.GetTransform()).AddComponent<eng::Label>();
    countdown.display = &label;
    countdown.minutes = 1;
    countdown.seconds = 5;
    int ends = 0;
    countdown.Ended.Add([&ends] { ++ends; });
    // Set before the start to show two things: an idle countdown leaves it alone, and StartTimer
    // overwrites it with 1 * 60 + 5 = 65.
    countdown.remainingTime = 7;
    Frames(30);
    EXPECT_DOUBLE_EQ(countdown.remainingTime, 7) << "it only counts once started";
    countdown.StartTimer();
    EXPECT_DOUBLE_EQ(countdown.remainingTime, 65);
    EXPECT_EQ(label.text, "00:01:05");
    Frames(60);
    EXPECT_NEAR(countdown.remainingTime, 64, 1e-3);
    EXPECT_EQ(label.text, "00:01:04");
    countdown.remainingTime = 0.5;
    // Half a second is 30 frames. After 29 about 0.017 s is left, and the label still reads 1
    // because a part of a second is rounded up.
    Frames(29);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(label.text, "00:00:01") << "the last second still shows";
    // One frame would reach zero; the two spare ones absorb rounding and show that the end is not
    // raised again.
    Frames(3);
    EXPECT_EQ(ends, 1);
    EXPECT_DOUBLE_EQ(countdown.remainingTime, 0);
    EXPECT_EQ(label.text, "00:00:00");
    EXPECT_FALSE(object.ActiveSelf()) << "run out, it hides";
    // Waking a countdown that has run out must not raise Ended a second time.
    object.SetActive(true);
    Frames(10);
    EXPECT_EQ(ends, 1);
}

// Cutting the remaining time below zero (a beaten boss) ends it on the next frame.
TEST_F(Fixture, CountdownCutBelowZeroEndsAtOnce) {
    auto& countdown = world.CreateObject("Timer").AddComponent<Countdown>();
    int ends = 0;
    countdown.Ended.Add([&ends] { ++ends; });
    countdown.StartTimer();
    Frames(1);
    // Both cuts land between two frames and take off 58 s together, more than the default length
    // leaves, yet the end is raised once and the time is clamped to 0.
    countdown.remainingTime -= 29;
    countdown.remainingTime -= 29;
    Frames(1);
    EXPECT_EQ(ends, 1);
    EXPECT_DOUBLE_EQ(countdown.remainingTime, 0);
}

TEST_F(Fixture, PoolShowsARestingCopyAgainAndHidesItAfterItsLifetime) {
    auto& pool = world.CreateObject("Pool").AddComponent<ObjectPool>();
    pool.Prewarm(SHOT, 2);
    EXPECT_EQ(pool.CopyCount(), 2);
    EXPECT_EQ(pool.LiveCount(), 0);
    // glm takes w first, so this quaternion is no rotation. The last argument is the lifetime in
    // seconds, where 0 means no limit.
    eng::GameObject& a = pool.Spawn(SHOT, {1, 2, 3}, glm::quat(1, 0, 0, 0), 0.5f);
    EXPECT_TRUE(a.ActiveInHierarchy());
    EXPECT_EQ(a.GetTransform().Position(), glm::vec3(1, 2, 3));
    EXPECT_EQ(a.Name(), "Shot(Clone)");
    EXPECT_EQ(a.GetComponent<Wakes>()->enables, 1) << "a resting copy has not woken yet";
    eng::GameObject& b = pool.Spawn(SHOT, {0, 0, 0}, glm::quat(1, 0, 0, 0), 0);
    EXPECT_NE(&a, &b);
    // The 0.5 s lifetime is 30 frames, with two to spare.
    Frames(32);
    EXPECT_FALSE(a.ActiveInHierarchy());
    EXPECT_TRUE(b.ActiveInHierarchy()) << "no lifetime: it stays until despawned";
    eng::GameObject& again = pool.Spawn(SHOT, {5, 0, 0}, glm::quat(1, 0, 0, 0), 1);
    EXPECT_EQ(&again, &a);
    EXPECT_EQ(a.GetComponent<Wakes>()->enables, 2);
    EXPECT_EQ(pool.CopyCount(), 2);
    // No frame has run since the last spawn, so both copies are still out and the pool has to grow
    // from 2 to 3.
    pool.Spawn(SHOT, {0, 0, 0}, glm::quat(1, 0, 0, 0), 1);
    EXPECT_EQ(pool.CopyCount(), 3) << "with every copy out, it makes one more";
}

// A despawn, like a destroy, takes effect at the end of the frame: a contact handler that ends
// its own projectile does not cut the other side's contact short.
TEST_F(Fixture, DespawnWaitsForTheLateUpdateAndForeignObjectsAreDestroyed) {
    auto& pool = world.CreateObject("Pool").AddComponent<ObjectPool>();
    eng::GameObject& copy = pool.Spawn(SHOT, {0, 0, 0}, glm::quat(1, 0, 0, 0), 0);
    Despawn(copy);
    EXPECT_TRUE(copy.ActiveInHierarchy());
    // The pool refuses an object it did not make and says so by returning false.
    EXPECT_FALSE(pool.Despawn(world.CreateObject("Stranger")));
    Frames(1);
    EXPECT_FALSE(copy.ActiveInHierarchy());
    EXPECT_EQ(copy.GetComponent<Wakes>()->disables, 1);
    EXPECT_EQ(pool.LiveCount(), 0);

    // Held through a Ref because the object is gone after the next frame, when a plain reference
    // would dangle.
    const eng::Ref<eng::GameObject> plain(&SpawnFrom(nullptr, SHOT, {0, 0, 0}, glm::quat(1, 0, 0, 0), 0));
    Despawn(*plain.Get());
    Frames(1);
    EXPECT_FALSE(plain) << "without a pool the object is destroyed";
}

// A handle kept to one spawn must not reach the next one: a projectile remembered for clean-up
// would otherwise end whatever the pool sent the same copy out as.
TEST_F(Fixture, AHandleToASpawnReadsEmptyOnceThatSpawnIsOver) {
    auto& pool = world.CreateObject("Pool").AddComponent<ObjectPool>();
    eng::GameObject& copy = pool.Spawn(SHOT, {0, 0, 0}, glm::quat(1, 0, 0, 0), 0);
    const SpawnedRef first(&copy);
    EXPECT_EQ(first.Get(), &copy);
    Despawn(copy);
    Frames(1);
    EXPECT_FALSE(first);
    eng::GameObject& again = pool.Spawn(SHOT, {0, 0, 0}, glm::quat(1, 0, 0, 0), 0);
    // The checks below mean something only if the pool really reused the copy, so the test stops
    // here otherwise.
    ASSERT_EQ(&again, &copy);
    EXPECT_FALSE(first) << "the same copy, another spawn";
    EXPECT_TRUE(SpawnedRef(&again));
    eng::GameObject& plain = world.CreateObject("Plain");
    const SpawnedRef loose(&plain);
    EXPECT_TRUE(loose) << "an object of no pool reads as a plain handle";
    world.Destroy(plain);
    Frames(1);
    EXPECT_FALSE(loose);
}

} // namespace
