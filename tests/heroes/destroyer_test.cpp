#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "heroes/AbilityDestroyers.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/testing/TestWorld.h"
#include "run/Car.h"
#include "run/CarObstacle.h"
#include "run/Obstacles.h"
#include "run/Projectiles.h"

namespace {

struct Outcome {
    bool carGone;
    bool carHacked;
    bool carMarked;
    bool barrierGone;
    bool barrierMarked;
    bool triggerGone;
};

struct DestroyerCase {
    const char* name;
    std::function<Destroyer&(eng::GameObject&)> add;
    Outcome expected;
};

class DestroyerVariants : public ::testing::TestWithParam<DestroyerCase> {};

// A trigger sweeps through a car and then a barrier; the table says what each variant leaves.
TEST_P(DestroyerVariants, TreatCarsAndBarriersTheirOwnWay) {
    eng::TestWorld tw;
    eng::World& w = tw.GetWorld();
    eng::Prefab boom{"Boom", nullptr};

    auto& slotObject = w.CreateObject("slot");
    auto& slot = slotObject.AddComponent<CarObstacle>();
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

    auto& rampObject = w.CreateObject("ramp");
    rampObject.SetTag("Ramp");
    rampObject.AddComponent<eng::BoxCollider>(glm::vec3(1), glm::vec3(0), false);
    rampObject.GetTransform().SetPosition({0, 0, 30});

    auto& trigger = w.CreateObject("trigger");
    trigger.AddComponent<eng::BoxCollider>(glm::vec3(1.5f), glm::vec3(0), true);
    Destroyer& d = GetParam().add(trigger);
    d.explosionParticle = &boom;
    tw.RunFrames(2);

    eng::Ref<CarObstacle> slotRef(&slot);
    eng::Ref<Car> carRef(&car);
    eng::Ref<Obstacles> barrierRef(&barrier);
    eng::Ref<eng::GameObject> triggerRef(&trigger);
    eng::Ref<eng::GameObject> rampRef(&rampObject);
    for (float z : {10.0f, 20.0f, 30.0f}) {
        if (!triggerRef) break;
        trigger.GetTransform().SetPosition({0, 0, z});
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

template <class T> std::function<Destroyer&(eng::GameObject&)> Add() {
    return [](eng::GameObject& o) -> Destroyer& { return o.AddComponent<T>(); };
}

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
    eng::Prefab boom{"Boom", [&explosions](eng::GameObject&) { ++explosions; }};
    auto& barrierObject = w.CreateObject("barrier");
    barrierObject.SetTag("Obstacles");
    barrierObject.AddComponent<eng::BoxCollider>(glm::vec3(1), glm::vec3(0), false);
    barrierObject.AddComponent<Obstacles>().explosionParticle = &boom;
    auto& wave = w.CreateObject("wave");
    wave.AddComponent<eng::BoxCollider>(glm::vec3(2), glm::vec3(0), true);
    wave.AddComponent<SoundWaveDestroyer>();
    eng::Ref<eng::GameObject> ref(&barrierObject);
    tw.RunFixedSteps(1);
    tw.RunFrames(2);
    EXPECT_TRUE(ref) << "still shrinking";
    EXPECT_LT(barrierObject.GetTransform().LocalScale().x, 1.0f);
    tw.RunSeconds(0.2);
    EXPECT_FALSE(ref);
    EXPECT_EQ(explosions, 0);
}

} // namespace
