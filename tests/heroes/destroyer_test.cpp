/*
 * Checks what hero abilities do to the things on the road: cars, barriers and ramps. Each test
 * builds a small world by hand, puts a trigger collider with a Destroyer variant on or through its
 * targets, and steps the physics so that contacts are reported. Weak eng::Ref handles then tell
 * which objects survived, since a destroyed one leaves its handle empty. The table tests take the
 * component type through factory functions, so one test body serves every variant. The last test
 * compares the TvLazer beam's angle with a formula driven by the game clock.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>
#include <string>

#include "heroes/AbilityDestroyers.h"
#include "heroes/TvLazer.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/testing/TestWorld.h"
#include "run/Car.h"
#include "run/CarObstacle.h"
#include "run/Obstacles.h"
#include "run/Projectiles.h"

namespace {

// What the sweep leaves behind. A car counts as gone when its slot is gone, as hacked when the
// slot is infected, and as marked when the car's own blorfEfActivate is set.
struct Outcome {
    bool carGone;
    bool carHacked;
    bool carMarked;
    bool barrierGone;
    bool barrierMarked;
    bool triggerGone;
};

// The component's type is fixed at compile time, so each row carries a function that adds it. The
// Destroyer& it returns lets the test set the explosion on any variant.
struct DestroyerCase {
    const char* name;
    std::function<Destroyer&(eng::GameObject&)> add;
    Outcome expected;
};
void PrintTo(const DestroyerCase& c, std::ostream* os) { *os << c.name; }

class DestroyerVariants : public ::testing::TestWithParam<DestroyerCase> {};

// A trigger sweeps through a car and then a barrier; the table says what each variant leaves.
TEST_P(DestroyerVariants, TreatCarsAndBarriersTheirOwnWay) {
    eng::TestWorld tw;
    eng::World& w = tw.GetWorld();
    eng::Prefab boom{"Boom", nullptr};

    auto& slotObject = w.CreateObject("slot");
    auto& slot = slotObject.AddComponent<CarObstacle>();
    // The car is a child of its slot, so moving the slot below moves both. The links must be set
    // in both directions, since the slot and the car each hold a pointer to the other.
    auto& carObject = w.CreateObject("car", &slotObject.GetTransform());
    carObject.SetTag("CarObstacle");
    carObject.AddComponent<eng::BoxCollider>(glm::vec3(1), glm::vec3(0), false);
    auto& car = carObject.AddComponent<Car>();
    car.carObstacle = &slot;
    slot.car = &car;
    slotObject.GetTransform().SetPosition({0, 0, 10});

    auto& barrierObject = w.CreateObject("barrier");
    barrierObject.SetTag("Obstacles");
    barrierObject.AddComponent<eng::BoxCollider>(glm::vec3(1), glm::vec3(0), false);
    auto& barrier = barrierObject.AddComponent<Obstacles>();
    barrier.obstacleID = 1;
    barrierObject.GetTransform().SetPosition({0, 0, 20});

    // The ramp comes last in the sweep and has no row in the table, because no variant may remove
    // it.
    auto& rampObject = w.CreateObject("ramp");
    rampObject.SetTag("Ramp");
    rampObject.AddComponent<eng::BoxCollider>(glm::vec3(1), glm::vec3(0), false);
    rampObject.GetTransform().SetPosition({0, 0, 30});

    auto& trigger = w.CreateObject("trigger");
    trigger.AddComponent<eng::BoxCollider>(glm::vec3(1.5f), glm::vec3(0), true);
    Destroyer& d = GetParam().add(trigger);
    d.explosionParticle = &boom;
    tw.RunFrames(2);

    // The handles are taken while everything still exists; the plain references above must not be
    // used once their objects may have been destroyed.
    eng::Ref<CarObstacle> slotRef(&slot);
    eng::Ref<Car> carRef(&car);
    eng::Ref<Obstacles> barrierRef(&barrier);
    eng::Ref<eng::GameObject> triggerRef(&trigger);
    eng::Ref<eng::GameObject> rampRef(&rampObject);
    for (float z : {10.0f, 20.0f, 30.0f}) {
        // A knife is used up by the car at z = 10, so the sweep ends there and its barrier stays
        // whole.
        if (!triggerRef) break;
        trigger.GetTransform().SetPosition({0, 0, z});
        // One fixed step reports the contact at the new place. The 0.3 s after it leave time for
        // removals that are not immediate, such as the sound wave's shrinking. The stops are 10
        // apart, so the trigger meets one target at a time.
        tw.RunFixedSteps(1);
        tw.RunSeconds(0.3);
    }
    const Outcome& e = GetParam().expected;
    EXPECT_EQ(!slotRef, e.carGone);
    EXPECT_EQ(slotRef && slotRef->GetIsInfected(), e.carHacked);
    EXPECT_EQ(carRef && carRef->blorfEfActivate, e.carMarked);
    EXPECT_EQ(!barrierRef, e.barrierGone);
    EXPECT_EQ(barrierRef && barrierRef->blorfEfActivate, e.barrierMarked);
    EXPECT_EQ(!triggerRef, e.triggerGone);
    EXPECT_TRUE(rampRef) << "ramps are left alone";
}

// The written return type matters: a deduced one would be T by value, and the test would then set
// up a copy instead of the component in the world.
template <class T> std::function<Destroyer&(eng::GameObject&)> Add() {
    return [](eng::GameObject& o) -> Destroyer& { return o.AddComponent<T>(); };
}

// The flags follow the order of Outcome's fields. Glow, for example, hacks the car but removes the
// barrier, while BlorfWave only marks both and removes nothing.
INSTANTIATE_TEST_SUITE_P(
    Heroes, DestroyerVariants,
    ::testing::Values(
        // projectiles: the knife hacks the car and is gone at once
        DestroyerCase{"Knife", Add<Knife>(), {false, true, false, false, false, true}},
        DestroyerCase{"BlorfWave", Add<BlorfWave>(), {false, false, true, false, true, false}},
        DestroyerCase{"Glow", Add<Glow>(), {false, true, false, true, false, false}},
        DestroyerCase{"ObjectDestroyer", Add<ObjectDestroyer>(), {true, false, false, true, false, false}},
        DestroyerCase{"VantuzTrigger", Add<VantuzTrigger>(), {true, false, false, true, false, false}},
        DestroyerCase{"WomanDestroyer", Add<WomanDestroyer>(), {true, false, false, true, false, false}},
        DestroyerCase{"SoundWaveDestroyer", Add<SoundWaveDestroyer>(), {true, false, false, true, false, false}}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(SoundWave, ShrinksInsteadOfExploding) {
    eng::TestWorld tw;
    eng::World& w = tw.GetWorld();
    int explosions = 0;
    // The prefab's function runs for each spawned copy, which makes it a counter of explosions.
    eng::Prefab boom{"Boom", [&explosions](eng::GameObject&) { ++explosions; }};
    auto& barrierObject = w.CreateObject("barrier");
    barrierObject.SetTag("Obstacles");
    barrierObject.AddComponent<eng::BoxCollider>(glm::vec3(1), glm::vec3(0), false);
    barrierObject.AddComponent<Obstacles>().explosionParticle = &boom;
    auto& wave = w.CreateObject("wave");
    wave.AddComponent<eng::BoxCollider>(glm::vec3(2), glm::vec3(0), true);
    wave.AddComponent<SoundWaveDestroyer>();
    eng::Ref<eng::GameObject> ref(&barrierObject);
    // Neither object has been moved, so they overlap from the start and the first step already
    // reports the contact.
    tw.RunFixedSteps(1);
    tw.RunFrames(2);
    EXPECT_TRUE(ref) << "still shrinking";
    EXPECT_LT(barrierObject.GetTransform().LocalScale().x, 1.0f);
    tw.RunSeconds(0.2);
    EXPECT_FALSE(ref);
    EXPECT_EQ(explosions, 0);
}

struct ProjectileCase {
    const char* name;
    std::function<Destroyer&(eng::GameObject&)> add;
    const char* targetTag;
    bool atSpawnPoint; // else at the projectile's own position
};
void PrintTo(const ProjectileCase& c, std::ostream* os) { *os << c.name; }

class ProjectileHits : public ::testing::TestWithParam<ProjectileCase> {};

// A still projectile placed on its target: where its explosion appears, and that it is gone.
TEST_P(ProjectileHits, ExplodeAtTheirPointOrWhereTheyStand) {
    eng::TestWorld tw;
    eng::World& w = tw.GetWorld();
    eng::Prefab boom{"Boom", nullptr};
    auto& target = w.CreateObject("target");
    target.SetTag(GetParam().targetTag);
    target.AddComponent<eng::BoxCollider>(glm::vec3(1), glm::vec3(0), false);
    // The tag alone is not enough: a barrier also gets its Obstacles component and a car its
    // linked slot. A ramp is only a tag and a collider here.
    if (std::string(GetParam().targetTag) == "Obstacles") target.AddComponent<Obstacles>();
    if (std::string(GetParam().targetTag) == "CarObstacle") {
        auto& slot = w.CreateObject("slot").AddComponent<CarObstacle>();
        auto& car = target.AddComponent<Car>();
        car.carObstacle = &slot;
        slot.car = &car;
    }
    // The target at x = 4, the projectile at 4.5 and the spawn point at y = 6 are all different
    // places, so the explosion's position shows which one was used.
    target.GetTransform().SetPosition({4, 0, 0});
    auto& point = w.CreateObject("point");
    point.GetTransform().SetPosition({0, 6, 0});
    auto& projectile = w.CreateObject("projectile");
    projectile.AddComponent<eng::BoxCollider>(glm::vec3(1), glm::vec3(0), true);
    Destroyer& d = GetParam().add(projectile);
    d.explosionParticle = &boom;
    d.spawnTrasnform = &point;
    projectile.GetTransform().SetPosition({4.5f, 0, 0});
    eng::Ref<eng::GameObject> projectileRef(&projectile);
    tw.RunFixedSteps(1);
    tw.RunFrames(1);
    std::vector<glm::vec3> booms;
    w.ForEachObject([&](eng::GameObject& o) {
        if (o.Name() == "Boom(Clone)") booms.push_back(o.GetTransform().Position());
    });
    // Exactly one explosion is required, so a hit that is handled twice fails too.
    ASSERT_EQ(booms.size(), 1u);
    EXPECT_EQ(booms[0], GetParam().atSpawnPoint ? glm::vec3(0, 6, 0) : glm::vec3(4.5f, 0, 0));
    EXPECT_FALSE(projectileRef);
}

// Speed is set through T before the component is handed back as a Destroyer. At zero speed the
// projectile stays at exactly 4.5, which the exact position comparison needs.
template <class T> std::function<Destroyer&(eng::GameObject&)> Still() {
    return [](eng::GameObject& o) -> Destroyer& {
        T& t = o.AddComponent<T>();
        t.speed = 0;
        return t;
    };
}

INSTANTIATE_TEST_SUITE_P(Heroes, ProjectileHits,
                         ::testing::Values(ProjectileCase{"KnifeOnCar", Still<Knife>(), "CarObstacle", true},
                                           ProjectileCase{"KnifeOnBarrier", Still<Knife>(), "Obstacles", false},
                                           ProjectileCase{"KnifeOnRamp", Still<Knife>(), "Ramp", true},
                                           ProjectileCase{"BulletOnCar", Still<Bullet>(), "CarObstacle", true},
                                           ProjectileCase{"BulletOnBarrier", Still<Bullet>(), "Obstacles", false},
                                           ProjectileCase{"BulletOnRamp", Still<Bullet>(), "Ramp", true}),
                         [](const auto& c) { return std::string(c.param.name); });

// A back-and-forth sweep between 55 and 109 degrees, repeating every 108 degrees of travel. At
// speed 20, 2 s give 40 and a yaw of 109 - |40 - 54| = 95 on the way up; 4 s give 80 and a yaw of
// 83 on the way back.
float ExpectedBeamYaw(float gameTime, float speed) {
    const float length = 109 - 55;
    const float m = std::fmod(gameTime * speed, 2 * length);
    return 55 + length - std::abs(m - length);
}

// Beams follow the game clock: one lit later sweeps in step with one lit earlier.
TEST(TvLazerBeam, SweepsBetweenItsBoundsInStepWithTheGameClock) {
    eng::TestWorld tw;
    eng::World& w = tw.GetWorld();
    auto& early = w.CreateObject("early").AddComponent<TvLazer>();
    early.speed = 20;
    // A beam that counted from its own creation would now trail the early one by 2 s, or 40
    // degrees of travel.
    tw.RunSeconds(2);
    auto& late = w.CreateObject("late").AddComponent<TvLazer>();
    late.speed = 20;
    for (int i = 0; i < 400; ++i) {
        tw.RunFrames(1);
        const float now = static_cast<float>(eng::Time::GameTime());
        const glm::vec3 e = late.GetTransform().LocalEulerAngles();
        ASSERT_NEAR(e.x, 9, 1e-3f);
        // At 20 degrees a second the tolerance is worth 2.5 ms, so the beam has to use the current
        // frame's time.
        ASSERT_NEAR(e.y, ExpectedBeamYaw(now, 20), 0.05f) << "at " << now << " s";
        ASSERT_NEAR(early.GetTransform().LocalEulerAngles().y, e.y, 0.05f);
    }
}

} // namespace
