/*
 * Checks which items of a road chunk are hidden or restored by the clearing operations, given
 * their distance from the player, their tag and their group. The fixture places items at known x
 * positions, several of them exactly on a band limit, and each test calls an operation and
 * compares the names of the hidden items. The player pivot stays at the origin, so an item's x is
 * also its distance.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "platform/core/World.h"
#include "platform/services/Log.h"
#include "platform/services/Audio.h"
#include "platform/services/Log.h"
#include "platform/testing/TestWorld.h"
#include "run/FindChunks.h"

namespace {

// A chunk whose items stand at exact distances from the player at the origin.
struct ClearingFixture : ::testing::Test {
    eng::TestWorld tw;
    FindChunks* finder = nullptr;
    std::map<std::string, eng::GameObject*> items;

    void SetUp() override {
        eng::World& w = tw.GetWorld();
        w.CreateObject("PlayerPivot");
        finder = &w.CreateObject("FindChunks").AddComponent<FindChunks>();
        auto& chunk = w.CreateObject("chunk");
        chunk.SetTag("Chunk");
        // Three groups separate the rules: `road` is left alone by the clearing, `items` is
        // untagged and judged by its items' own tags, and `coins` carries the tag itself while its
        // item has none.
        auto& road = w.CreateObject("road", &chunk.GetTransform());
        auto& group = w.CreateObject("items", &chunk.GetTransform());
        auto& coins = w.CreateObject("coins", &chunk.GetTransform());
        coins.SetTag("Coin");
        Item(road, "roadBarrier", "Obstacles", 5);
        Item(group, "barrier10", "Obstacles", 10);
        Item(group, "ramp20", "Ramp", 20);
        Item(group, "barrier30", "Obstacles", 30);
        Item(group, "coin40", "Coin", 40);
        Item(group, "car50", "CarObstacle", 50);
        Item(group, "lamp60", "Untagged", 60);
        Item(group, "barrier150", "Obstacles", 150);
        Item(coins, "groupedCoin40", "Untagged", 40);
        tw.RunFrames(1);
    }
    // The position is set after parenting. The chunk and groups are left at their default place,
    // so x is also the distance from the player.
    void Item(eng::GameObject& group, const char* name, const char* tag, float x) {
        auto& o = tw.GetWorld().CreateObject(name, &group.GetTransform());
        o.SetTag(tag);
        o.GetTransform().SetPosition({x, 0, 0});
        items[name] = &o;
    }
    // The map sorts by name as text, so the order is fixed but not numeric: barrier10, barrier150,
    // barrier30. Each name is followed by a space, including the last, and expected strings must
    // match that.
    std::string Hidden() {
        std::string out;
        for (auto& [name, o] : items)
            if (!o->ActiveSelf()) out += name + " ";
        return out;
    }
};

struct ClearingCase {
    const char* name;
    // A pointer to member lets one test body run any clearing operation on the fixture's finder.
    void (FindChunks::*operation)();
    const char* hidden;
};
void PrintTo(const ClearingCase& c, std::ostream* os) { *os << c.name; }

class Clearing : public ClearingFixture, public ::testing::WithParamInterface<ClearingCase> {};

TEST_P(Clearing, HidesTheItemsInItsDistanceBand) {
    std::invoke(GetParam().operation, finder);
    EXPECT_EQ(Hidden(), GetParam().hidden);
}

// For the second case, barrier30 and barrier150 lie exactly on the excluded limits, ramp20 is too
// near, and coin40 and car50 sit in an untagged group. Only groupedCoin40 qualifies, through its
// group's tag.
INSTANTIATE_TEST_SUITE_P(
    Road, Clearing,
    ::testing::Values(
        // strictly between 10 and 150: the item at exactly 10 stays, untagged items stay
        ClearingCase{"ExceptTownRoad", &FindChunks::RemoveChildObjectsExceptTownRoad1, "barrier30 car50 coin40 ramp20 "},
        // strictly between 30 and 150, and only ramps and barriers, or items of coin and car groups
        ClearingCase{"WithoutParticles", &FindChunks::RemoveChunkWithoutParticles, "groupedCoin40 "},
        ClearingCase{"AfterJetpack", &FindChunks::RemoveAfterJetpack,
                     "barrier10 barrier150 barrier30 car50 coin40 ramp20 "},
        // at most 10
        ClearingCase{"RespawnRemove", &FindChunks::RespawnChunksRemove, "barrier10 "}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(ClearingFixture, ReturnBringsBackRampsAndBarriersBeyondThirtyButNotCoins) {
    finder->RemoveAfterJetpack();
    // Of the six items hidden before, only barrier150 comes back: barrier30 is not beyond 30, and
    // the coin and car are not restored at any distance.
    finder->ReturnChunks();
    EXPECT_EQ(Hidden(), "barrier10 barrier30 car50 coin40 ramp20 ");
}

TEST_F(ClearingFixture, RoadSurfaceGroupIsNeverTouched) {
    finder->RemoveAfterJetpack();
    EXPECT_TRUE(items["roadBarrier"]->ActiveSelf());
}

TEST_F(ClearingFixture, ExceptTownRoadDoesNothingWhenThePlayerFellFarBehindTheLastClearing) {
    // The player is at 0, so the gap is 20.5 and the call must do nothing. At exactly 20 it goes
    // ahead, which puts the limit between the two.
    finder->lastPlayerPos = {20.5f, 0, 0};
    // Clearing the log first means a "remove" entry can only come from the call under test.
    tw.GetLog().Clear();
    finder->RemoveChildObjectsExceptTownRoad1();
    EXPECT_EQ(Hidden(), "");
    EXPECT_FALSE(tw.GetLog().Contains("remove"));
    finder->lastPlayerPos = {20, 0, 0};
    finder->RemoveChildObjectsExceptTownRoad1();
    EXPECT_TRUE(tw.GetLog().Contains("remove"));
    EXPECT_NE(Hidden(), "");
}

} // namespace
