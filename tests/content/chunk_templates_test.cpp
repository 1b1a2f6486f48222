/*
 * Instantiates the chunk prefabs in a bare test world and checks the structure the run code leans
 * on: groups at fixed child indices, tags, colliders, and the references between a car slot, its
 * car and its zone. The first test looks at each chunk before a frame has run on it, so it sees
 * the wiring as the template built it. The second takes two chunks with special parts and also
 * checks what changes later: air coins once frames have run, and ramp cars once the ramp is asked
 * for them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Templates.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/testing/TestWorld.h"
#include "rewards/GiftPickups.h"
#include "run/Car.h"
#include "run/CarObstacle.h"
#include "run/CarZone.h"
#include "run/Coin.h"
#include "run/Obstacles.h"
#include "run/Ramp.h"
#include "run/RunnerChunk.h"

namespace {

using content::Library;

// Joins the start chunks and the road chunks in a new vector, so both lists pass the same checks.
// The prefabs still belong to the library; only the pointers are copied.
std::vector<const eng::Prefab*> AllChunks() {
    std::vector<const eng::Prefab*> all = Library::Get().StartChunks();
    for (const eng::Prefab* p : Library::Get().Chunks()) all.push_back(p);
    return all;
}

// What FindChunks, the player and the destroyers rely on: the groups under the chunk, the tags of
// the items, and each item's working parts wired together.
TEST(ChunkTemplates, EveryTemplateBuildsWithItsGroupsTagsAndParts) {
    eng::TestWorld tw;
    // A minimum size is asserted first, because the loop would pass without checking a thing if
    // the library were empty.
    ASSERT_GE(Library::Get().Chunks().size(), 8u);
    for (const eng::Prefab* prefab : AllChunks()) {
        SCOPED_TRACE(prefab->name);
        eng::GameObject& chunk = tw.GetWorld().Instantiate(*prefab);
        EXPECT_TRUE(chunk.CompareTag("Chunk"));
        auto* runner = chunk.GetComponent<RunnerChunk>();
        // Stops the test here on null, since the booster check near the end of the loop reads
        // through this pointer.
        ASSERT_NE(runner, nullptr);
        ASSERT_NE(chunk.GetComponent<eng::BoxCollider>(), nullptr) << "the zones meet the chunk through its own volume";
        const eng::Transform& t = chunk.GetTransform();
        // The six groups are road, gifts, cars, coins, obstacles and boosters, each fetched by its
        // index constant. The count is asserted before GetChild uses those indices; a seventh
        // group means changing this number.
        ASSERT_EQ(t.ChildCount(), 6);
        EXPECT_EQ(t.GetChild(content::ROAD_GROUP)->GetGameObject().Name(), "Road");
        // Each seasonal gift carries both editions' looks; the one of the running event shows.
        for (const eng::Transform* gift : t.GetChild(content::GIFT_GROUP)->Children()) {
            // The order of the two looks counts: child 0 is the Easter one, child 1 the New Year
            // one.
            ASSERT_EQ(gift->ChildCount(), 2);
            EXPECT_NE(gift->GetChild(0)->GetGameObject().GetComponent<EasterGift>(), nullptr);
            EXPECT_NE(gift->GetChild(1)->GetGameObject().GetComponent<NewYearGift>(), nullptr);
            EXPECT_NE(gift->GetChild(0)->GetGameObject().GetComponent<eng::BoxCollider>(), nullptr);
        }
        EXPECT_TRUE(t.GetChild(content::CAR_GROUP)->GetGameObject().CompareTag("CarObstacle"));
        EXPECT_TRUE(t.GetChild(content::COIN_GROUP)->GetGameObject().CompareTag("Coin"));
        for (const eng::Transform* item : t.GetChild(content::OBSTACLE_GROUP)->Children()) {
            const eng::GameObject& o = item->GetGameObject();
            ASSERT_NE(o.GetComponent<eng::BoxCollider>(), nullptr) << o.Name();
            // Ramps share the group with barriers but carry no Obstacles component, so they are
            // checked and passed over before the barrier checks, which would fail on them.
            if (o.GetComponent<Ramp>()) {
                EXPECT_TRUE(o.CompareTag("Ramp"));
                continue;
            }
            const auto* barrier = o.GetComponent<Obstacles>();
            ASSERT_NE(barrier, nullptr) << o.Name();
            EXPECT_TRUE(o.CompareTag("Obstacles"));
            // The range 1 to 3 is the same one the chunk data is held to when it is parsed.
            EXPECT_GE(barrier->obstacleID, 1);
            EXPECT_LE(barrier->obstacleID, 3);
            EXPECT_NE(barrier->explosionParticle, nullptr);
        }
        for (const eng::Transform* slot : t.GetChild(content::CAR_GROUP)->Children()) {
            const auto* carSlot = slot->GetGameObject().GetComponent<CarObstacle>();
            ASSERT_NE(carSlot, nullptr);
            EXPECT_TRUE(slot->GetGameObject().CompareTag("CarObstacle")) << "the road clearing finds the slot";
            EXPECT_EQ(slot->GetGameObject().GetComponent<eng::BoxCollider>(), nullptr) << "nothing touches the tagged slot";
            // Searched for below the slot, because the zone's collider must sit on an object of
            // its own: the slot carries the tag but no collider, the zone a collider but not the
            // tag.
            const auto* zone = slot->GetGameObject().GetComponentInChildren<CarZone>();
            ASSERT_NE(zone, nullptr);
            EXPECT_FALSE(zone->GetGameObject().CompareTag("CarObstacle")) << "the zone must not count as the car";
            EXPECT_NE(zone->GetGameObject().GetComponent<eng::BoxCollider>(), nullptr);
            // The references run both ways: the slot knows its car, while the zone and the car
            // each point back to the slot. All of them must name this very slot, not one of a
            // neighbouring car.
            EXPECT_EQ(zone->carObstacle.Get(), carSlot);
            ASSERT_TRUE(carSlot->car);
            EXPECT_TRUE(carSlot->car->GetGameObject().CompareTag("CarObstacle"));
            EXPECT_EQ(carSlot->car->carObstacle.Get(), carSlot);
            EXPECT_NE(carSlot->bulletPrefab, nullptr);
            EXPECT_TRUE(carSlot->spawnTransform);
            EXPECT_FALSE(carSlot->car->GetGameObject().ActiveSelf()) << "cars wait for the first tap";
        }
        for (const eng::Transform* coin : t.GetChild(content::COIN_GROUP)->Children()) {
            EXPECT_TRUE(coin->GetGameObject().CompareTag("Coin"));
            EXPECT_NE(coin->GetGameObject().GetComponent<Coin>(), nullptr);
            EXPECT_NE(coin->GetGameObject().GetComponent<eng::SphereCollider>(), nullptr);
        }
        const auto& boosters = t.GetChild(content::BOOSTER_GROUP)->Children();
        // A chunk may have no booster. If it has one, the chunk's own boost reference must be set
        // too, and the tag is compared as spelled here.
        if (!boosters.empty()) {
            ASSERT_TRUE(runner->boost);
            EXPECT_TRUE(runner->boost->CompareTag("Buster"));
        }
        // A frame runs after the destroy, so the next template is not built in the same frame in
        // which this one is removed.
        tw.GetWorld().Destroy(chunk);
        tw.RunFrames(1);
    }
}

TEST(ChunkTemplates, AirCoinsAndRampCarsAreWiredAsTheRunExpects) {
    eng::TestWorld tw;
    const eng::Prefab* air = Library::Get().FindChunk("Street_AirCoins");
    ASSERT_NE(air, nullptr);
    eng::GameObject& chunk = tw.GetWorld().Instantiate(*air);
    int airCoins = 0;
    for (const eng::Transform* coin : chunk.GetTransform().GetChild(content::COIN_GROUP)->Children())
        if (coin->GetGameObject().GetComponent<Coin>()->IsJetpack) {
            ++airCoins;
            // The height is local to the coin group, so it does not depend on where the chunk
            // stands.
            EXPECT_FLOAT_EQ(coin->LocalPosition().y, content::Dimensions::AIR_COIN_HEIGHT);
        }
    // The exact number ties the test to the layout of this chunk: adding or removing an air coin
    // there means changing it. It also makes sure that the check after the frames has air coins to
    // look at.
    EXPECT_EQ(airCoins, 17);
    // The frames give the coins time to switch themselves off; the count above does not need them,
    // as it reads IsJetpack and not the active state.
    tw.RunFrames(2);
    for (const eng::Transform* coin : chunk.GetTransform().GetChild(content::COIN_GROUP)->Children())
        EXPECT_EQ(coin->GetGameObject().ActiveSelf(), !coin->GetGameObject().GetComponent<Coin>()->IsJetpack)
            << "air coins wait for a jetpack";

    eng::GameObject& ramps = tw.GetWorld().Instantiate(*Library::Get().FindChunk("Street_Ramp"));
    Ramp* ramp = nullptr;
    for (const eng::Transform* item : ramps.GetTransform().GetChild(content::OBSTACLE_GROUP)->Children())
        if (auto* r = item->GetGameObject().GetComponent<Ramp>()) ramp = r;
    ASSERT_NE(ramp, nullptr);
    // Asserted as exactly two because both entries are indexed below.
    ASSERT_EQ(ramp->Cars.size(), 2u);
    for (const auto& car : ramp->Cars) EXPECT_FALSE(car->ActiveSelf());
    // ActiveCars does more than count: the cars were all off one line earlier, and after the call
    // the first is on. A result of 2 means both are on; with 1 the second stays off. Either result
    // is accepted.
    const int shown = ramp->ActiveCars();
    EXPECT_TRUE(ramp->Cars[0]->ActiveSelf());
    EXPECT_EQ(ramp->Cars[1]->ActiveSelf(), shown == 2);
}

} // namespace
