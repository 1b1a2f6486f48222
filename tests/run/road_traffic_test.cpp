/*
 * Tests the hazards on the road: cars waiting in slots, barriers that react to hits, and ramps
 * with parked cars. Car tests build slots under a chunk, start the run through the pursuer, and
 * then follow speed, shots and lifetime over simulated time. Barrier tests use a smaller fixture
 * with one obstacle, and the ramp test repeats a random draw. Weak references are taken before
 * anything that may destroy an object, and checks are timed just before and after an expected
 * moment.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/case_names.h"
#include "bosses/BossFightManager.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/services/Audio.h"
#include "platform/services/Log.h"
#include "platform/testing/TestWorld.h"
#include "run/Car.h"
#include "run/CarObstacle.h"
#include "run/Obstacles.h"
#include "run/PoliceZubbo.h"
#include "run/Projectiles.h"
#include "run/Ramp.h"

namespace {

// Each shot carries its own speed of 20 units per second. The same prefab serves the hacked cars
// and the shot a test fires by hand.
eng::Prefab MakeShot() {
    return {"Shot", [](eng::GameObject& root) {
                root.AddComponent<eng::BoxCollider>(glm::vec3(0.3f), glm::vec3(0), true);
                root.AddComponent<Bullet>().speed = 20;
            }};
}

struct TrafficFixture : ::testing::Test {
    eng::TestWorld tw;
    eng::Prefab shot = MakeShot();
    PoliceZubbo* pursuer = nullptr;
    eng::GameObject* chunk = nullptr;

    // The pursuer exists before any slot is made, since slots depend on its start flag and event.
    void SetUp() override {
        eng::World& w = tw.GetWorld();
        pursuer = &w.CreateObject("Pursuer").AddComponent<PoliceZubbo>();
        chunk = &w.CreateObject("chunk");
        chunk->SetTag("Chunk");
        tw.RunFrames(1);
    }
    CarObstacle& MakeSlot(float x, float z = 0) {
        eng::World& w = tw.GetWorld();
        // The builder stores the component it creates here, which gives the caller the instance
        // inside the new object.
        CarObstacle* made = nullptr;
        eng::Prefab slot{"CarSlot", [&](eng::GameObject& root) {
                             auto& s = root.AddComponent<CarObstacle>();
                             // The zone is shifted 10 units toward -x, the side a car drives to,
                             // so a player is detected before reaching the slot.
                             root.AddComponent<eng::BoxCollider>(glm::vec3(20, 3, 2), glm::vec3(-10, 1, 0), true);
                             auto& carObject = eng::World::Current().CreateObject("car", &root.GetTransform());
                             carObject.SetTag("CarObstacle");
                             carObject.AddComponent<eng::BoxCollider>(glm::vec3(2, 1.5f, 1.6f), glm::vec3(0), true);
                             auto& car = carObject.AddComponent<Car>();
                             // Car and slot point at each other. Both links are set while
                             // building, before the slot is returned to a test.
                             car.carObstacle = &s;
                             s.car = &car;
                             s.bulletPrefab = &shot;
                             made = &s;
                         }};
        w.Instantiate(slot, glm::vec3(x, 0, z), glm::quat(1, 0, 0, 0), &chunk->GetTransform());
        return *made;
    }
    // Both parts are needed: slots that already exist react to the event, while a slot made
    // afterwards can only see the flag.
    void StartRun() {
        pursuer->wasStart = true;
        pursuer->Started.Invoke();
    }
    // Counts shots that exist at this moment, not shots ever fired, so a destroyed one drops out.
    // The name is the prefab's with the suffix given to instances.
    int CountShots() {
        int n = 0;
        tw.GetWorld().ForEachObject([&](eng::GameObject& o) {
            if (o.Name() == "Shot(Clone)") ++n;
        });
        return n;
    }
};

TEST_F(TrafficFixture, CarsStayHiddenUntilTheRunStartsThenStandStill) {
    CarObstacle& slot = MakeSlot(40);
    Car& car = *slot.car;
    EXPECT_FALSE(car.GetGameObject().ActiveSelf());
    tw.RunSeconds(1);
    EXPECT_FALSE(car.GetGameObject().ActiveSelf());
    StartRun();
    EXPECT_TRUE(car.GetGameObject().ActiveSelf());
    // Being marked as moving is not the same as driving: the speed stays 0 until a player enters
    // the zone.
    EXPECT_TRUE(car.IsCarMove);
    EXPECT_FLOAT_EQ(car.speed, 0);
    const float x = car.GetTransform().Position().x;
    tw.RunSeconds(1);
    EXPECT_FLOAT_EQ(car.GetTransform().Position().x, x);
}

TEST_F(TrafficFixture, SlotEnabledAfterTheStartShowsItsCarAtOnce) {
    StartRun();
    CarObstacle& slot = MakeSlot(40);
    EXPECT_TRUE(slot.car->GetGameObject().ActiveSelf());
}

TEST_F(TrafficFixture, PlayerInTheZoneSetsTheCarDrivingAndItExplodesEightSecondsLater) {
    StartRun();
    CarObstacle& slot = MakeSlot(15);
    eng::Ref<CarObstacle> ref(&slot);
    auto& player = tw.GetWorld().CreateObject("Player");
    player.SetTag("Player");
    player.AddComponent<eng::BoxCollider>(glm::vec3(1), glm::vec3(0), true);
    // One physics step is enough for the trigger to report the player, who stands at the origin
    // inside the zone of the slot at 15.
    tw.RunFixedSteps(1);
    EXPECT_FLOAT_EQ(slot.car->speed, 10);
    const float x = slot.car->GetTransform().Position().x;
    tw.RunSeconds(1);
    EXPECT_NEAR(x - slot.car->GetTransform().Position().x, 10, 0.2f);
    // This brings the total to 7.8 s, just short of the explosion at 8, and the next run ends at
    // 8.2, just past it.
    tw.RunSeconds(6.8);
    EXPECT_TRUE(ref);
    tw.RunSeconds(0.4);
    EXPECT_FALSE(ref);
}

TEST_F(TrafficFixture, HackedCarBecomesATurretFiringAfterHalfASecondThenEveryOneAndAHalf) {
    StartRun();
    CarObstacle& slot = MakeSlot(40, 30);
    eng::Ref<CarObstacle> ref(&slot);
    slot.CarHacking();
    EXPECT_TRUE(slot.GetIsInfected());
    EXPECT_EQ(slot.GetTransform().Parent(), nullptr) << "detached from the road";
    // Both argument values are tried, since either one could otherwise remove the car.
    slot.CarDestroy(true);
    slot.CarDestroy(false);
    struct Sample {
        double at;
        int shots;
    };
    double t = 0;
    // The samples bracket shots at 0.5, 2.0 and 3.5 s: none by 0.45, one by 0.55, still one at
    // 1.95, two at 2.05.
    for (Sample s : {Sample{0.45, 0}, Sample{0.55, 1}, Sample{1.95, 1}, Sample{2.05, 2}, Sample{3.55, 3}}) {
        tw.RunSeconds(s.at - t);
        t = s.at;
        EXPECT_EQ(CountShots(), s.shots) << "at " << s.at << " s";
    }
    EXPECT_TRUE(ref) << "a hacked car ignores CarDestroy";
    // Time is counted from the hack, so this stops at 11.9 s and the next step reaches 12.1,
    // either side of 12.
    tw.RunSeconds(11.9 - t);
    EXPECT_TRUE(ref);
    tw.RunSeconds(0.2);
    EXPECT_FALSE(ref) << "explodes 12 s after the hack";
}

TEST_F(TrafficFixture, ShotWrecksAnUnhackedCarAndPassesAHackedOne) {
    StartRun();
    CarObstacle& hacked = MakeSlot(10, 0);
    CarObstacle& target = MakeSlot(20, 0);
    eng::Ref<CarObstacle> hackedRef(&hacked), targetRef(&target);
    hacked.bulletPrefab = nullptr; // only the test's shot flies
    hacked.CarHacking();
    tw.GetWorld().Instantiate(shot, glm::vec3(5, 0, 0), glm::quat(1, 0, 0, 0));
    // From x = 5 the shot needs about 0.25 s to reach the hacked car at 10 and 0.75 s to reach the
    // target at 20, so one second covers both.
    tw.RunSeconds(1.0);
    EXPECT_FALSE(targetRef);
    EXPECT_TRUE(hackedRef);
}

TEST_F(TrafficFixture, BossFightRemovesCarSlots) {
    StartRun();
    CarObstacle& slot = MakeSlot(40);
    eng::Ref<CarObstacle> ref(&slot);
    auto& boss = tw.GetWorld().CreateObject("BossFightManager").AddComponent<BossFightManager>();
    boss.BossFight = true;
    tw.RunFrames(2);
    EXPECT_FALSE(ref);
}

struct BarrierFixture : ::testing::Test {
    eng::TestWorld tw;
    // The id is assigned before the first frame, so the barrier starts up with it. The start
    // height of 0.5 is the baseline for the height checks.
    Obstacles& MakeBarrier(int id) {
        auto& o = tw.GetWorld().CreateObject("barrier");
        o.SetTag("Obstacles");
        o.AddComponent<eng::BoxCollider>(glm::vec3(2), glm::vec3(0), false);
        auto& b = o.AddComponent<Obstacles>();
        b.obstacleID = id;
        o.GetTransform().SetPosition({50, 0.5f, 0});
        tw.RunFrames(1);
        return b;
    }
};

struct BlorfCase {
    int id;
    glm::vec3 euler;
    float height;
};
void PrintTo(const BlorfCase& c, std::ostream* os) { *os << "obstacle id " << c.id; }

class BlorfReaction : public BarrierFixture, public ::testing::WithParamInterface<BlorfCase> {};

TEST_P(BlorfReaction, TipsOverOnceAndSlidesTowardThePlayer) {
    Obstacles& b = MakeBarrier(GetParam().id);
    b.BlorfEffectActivate();
    tw.RunSeconds(1.1);
    // By now the first reaction has ended, and a repeated call must leave the pose read below
    // unchanged.
    b.BlorfEffectActivate();
    const glm::vec3 e = b.GetTransform().EulerAngles();
    EXPECT_NEAR(e.x, GetParam().euler.x, 0.5f);
    EXPECT_NEAR(e.z, GetParam().euler.z, 0.5f);
    EXPECT_NEAR(b.GetTransform().Position().y, GetParam().height, 1e-4f);
    // 10 units per second of its own toward -x
    EXPECT_NEAR(b.GetTransform().Position().x, 50 - 10 * 1.1f, 0.3f);
}

// A tilt of -90 degrees reads as 270 here. Id 0 neither tips nor changes height from 0.5, yet it
// shares the check on x and so must slide from 50 to about 39 like the others.
INSTANTIATE_TEST_SUITE_P(Road, BlorfReaction,
                         ::testing::Values(BlorfCase{1, {0, 0, 90}, 1}, BlorfCase{2, {90, 0, 0}, 2},
                                           BlorfCase{3, {270, 0, 0}, 1}, BlorfCase{0, {0, 0, 0}, 0.5f}), casenames::ByPrint());

TEST_F(BarrierFixture, SecondBlorfHitChangesNothing) {
    Obstacles& b = MakeBarrier(2);
    b.BlorfEffectActivate();
    tw.RunSeconds(1.1);
    // Set upright and lifted by hand: a second reaction would tip it and lower it again.
    b.GetTransform().SetRotation(glm::quat(1, 0, 0, 0));
    // The current x is kept because the barrier is still sliding. A height of 5 matches no
    // reaction's result, so a second one would show.
    b.GetTransform().SetPosition({b.GetTransform().Position().x, 5, 0});
    b.BlorfEffectActivate();
    tw.RunSeconds(1.1);
    EXPECT_NEAR(b.GetTransform().EulerAngles().x, 0, 1e-3f);
    EXPECT_FLOAT_EQ(b.GetTransform().Position().y, 5);
}

TEST_F(BarrierFixture, ExplosionDisablesTheTriggerAndDestroysNextFrame) {
    Obstacles& b = MakeBarrier(1);
    eng::Ref<Obstacles> ref(&b);
    b.ObstacleDestroy(true);
    // The collider is off as soon as the call returns, while the object itself still exists and
    // can be queried.
    EXPECT_FALSE(b.GetGameObject().GetComponent<eng::BoxCollider>()->Enabled());
    tw.RunFrames(3);
    EXPECT_FALSE(ref);
}

TEST_F(BarrierFixture, ShrinkDestroyScalesToZeroFirst) {
    Obstacles& b = MakeBarrier(1);
    eng::Ref<Obstacles> ref(&b);
    b.ObstacleDestroy(false);
    // At 0.06 s the barrier is caught partway, alive but smaller than full size. By 0.16 s the
    // shrink is over and it is gone.
    tw.RunSeconds(0.06);
    EXPECT_TRUE(ref);
    EXPECT_LT(b.GetTransform().LocalScale().x, 1.0f);
    tw.RunSeconds(0.1);
    EXPECT_FALSE(ref);
}

TEST(RampCars, ShowsOneToAllCarsAlwaysFromTheFirst) {
    eng::TestWorld tw;
    auto& rampObject = tw.GetWorld().CreateObject("Ramp");
    auto& ramp = rampObject.AddComponent<Ramp>();
    std::vector<eng::GameObject*> cars;
    for (int i = 0; i < 3; ++i) {
        auto& c = tw.GetWorld().CreateObject("parked", &rampObject.GetTransform());
        c.SetActive(false);
        ramp.Cars.emplace_back(&c);
        cars.push_back(&c);
    }
    // Indexed directly by the number of cars, 1 to 3, so entry 0 stays unused.
    std::vector<int> seen(4, 0);
    for (int round = 0; round < 60; ++round) {
        // Switching the cars off each round makes the visible set the result of this call alone.
        for (auto* c : cars) c->SetActive(false);
        const int n = ramp.ActiveCars();
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 3);
        ++seen[static_cast<std::size_t>(n)];
        // The shown cars must form an unbroken run from the front: for n = 2, cars 0 and 1 are on
        // and car 2 is off.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(cars[static_cast<std::size_t>(i)]->ActiveSelf(), i < n);
    }
    // Only the two extremes are required to occur. With an even draw, 60 rounds would miss a given
    // count with a chance of (2/3)^60, far below one in a billion.
    EXPECT_GT(seen[1], 0);
    EXPECT_GT(seen[3], 0);
    EXPECT_TRUE(tw.GetLog().Contains("Ramp:--:"));
}

} // namespace
