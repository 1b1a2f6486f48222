/*
 * Checks the endless road: laying the first chunks, starting on a tap, speeding up, refilling at
 * the far end, and showing or removing chunks at zones. Build wakes a spawner with one start
 * prefab and one street prefab; a player, game manager or show zone that matters to a test is
 * created before it. Tests then tap, move a chunk by hand or let time pass, and read chunk
 * positions and the spawner's fields. The road stands still until a tap, so hand-placed chunks
 * stay where they are put.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/render/RenderSettings.h"
#include "platform/testing/TestWorld.h"
#include "run/ChunkSpawner.h"
#include "run/DestroyChunk.h"
#include "run/GameManager.h"
#include "run/Player.h"
#include "run/RunnerChunk.h"
#include "run/ShowChunk.h"

namespace {

// A chunk is a box 60 long centred on its root, so its near edge lies 30 before its position. The
// two children are the contents that get hidden and shown.
eng::Prefab MakeChunkPrefab(const char* name) {
    return {name, [](eng::GameObject& root) {
                eng::World& w = eng::World::Current();
                root.SetTag("Chunk");
                root.AddComponent<RunnerChunk>();
                root.AddComponent<eng::BoxCollider>(glm::vec3(60, 2, 8), glm::vec3(0), true);
                w.CreateObject("Road", &root.GetTransform());
                w.CreateObject("Items", &root.GetTransform());
            }};
}

struct RoadFixture : ::testing::Test {
    eng::TestWorld tw;
    eng::Prefab start = MakeChunkPrefab("Start");
    eng::Prefab street = MakeChunkPrefab("Street");
    ChunkSpawner* spawner = nullptr;

    // The default ramp climbs from 0.16 to 3 over 2100 s, about 0.0014 a second, so short tests
    // see a nearly constant speed.
    void Build(float sceneSpeed = 0.16f, float rampSeconds = 2100) {
        // Built as a template so its fields are set before it wakes, as in a scene.
        eng::Prefab spawnerTemplate{"ChunkSpawner", [&](eng::GameObject& root) {
                               auto& s = root.AddComponent<ChunkSpawner>();
                               // The spawner gets the addresses of the prefabs, which is why they
                               // are fixture members and not locals of Build.
                               s.Startchunks = {&start};
                               s.chunks = {&street};
                               s.movingSpeed = sceneSpeed;
                               s.speedIncreaseDuration = rampSeconds;
                               // Keeps the spawner of the built copy, for the tests to read and
                               // change.
                               spawner = &s;
                           }};
        tw.GetWorld().Instantiate(spawnerTemplate);
    }
    // Tests index the result as the order in which chunks were laid, with chunk i at 60 * i.
    std::vector<eng::GameObject*> Chunks() {
        std::vector<eng::GameObject*> out;
        tw.GetWorld().FindGameObjectsWithTag("Chunk", out);
        return out;
    }
};

TEST_F(RoadFixture, LaysFiveStartChunksWithTheRoadStandingStill) {
    Build();
    const auto chunks = Chunks();
    ASSERT_EQ(chunks.size(), 5u);
    // The first chunk comes from Startchunks and the other four from chunks.
    EXPECT_EQ(chunks[0]->Name(), "Start(Clone)");
    for (std::size_t i = 1; i < chunks.size(); ++i) EXPECT_EQ(chunks[i]->Name(), "Street(Clone)");
    for (std::size_t i = 0; i < chunks.size(); ++i)
        EXPECT_FLOAT_EQ(chunks[i]->GetTransform().Position().x, 60.0f * static_cast<float>(i));
    EXPECT_FLOAT_EQ(spawner->movingSpeed, 0);
    // The scene's speed is kept here while movingSpeed is held at zero, so the first tap has a
    // speed to start with.
    EXPECT_FLOAT_EQ(spawner->speedStart, 0.16f);
    tw.RunSeconds(1);
    EXPECT_FLOAT_EQ(chunks[1]->GetTransform().Position().x, 60.0f);
}

TEST_F(RoadFixture, FirstTapStartsTheRoadAndChunksMovePerPhysicsStep) {
    Build();
    int started = 0;
    spawner->startGameEvent.Add([&started] { ++started; });
    tw.Tap();
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(spawner->speedIncreasing);
    eng::GameObject* second = Chunks()[1];
    const float x0 = second->GetTransform().Position().x;
    // Frames and physics steps need not match, so the distance is judged by the steps that really
    // ran.
    const auto steps0 = tw.GetWorld().FixedStepCount();
    tw.RunFrames(30);
    const auto steps = static_cast<float>(tw.GetWorld().FixedStepCount() - steps0);
    // The ramp moves the speed a little above 0.16 within half a second; per step, not per second.
    const float moved = x0 - second->GetTransform().Position().x;
    // With 25 steps, for example, the chunk must have moved between 4.0 and 4.25 units.
    EXPECT_GT(moved, 0.16f * steps - 1e-3f);
    EXPECT_LT(moved, 0.17f * steps);
    tw.Tap();
    EXPECT_EQ(started, 1) << "a tap while the road moves does not start it again";
}

TEST_F(RoadFixture, TapWhileThePlayerIsDeadDoesNotStartTheRun) {
    // Created before the spawner, so the player is already there when the spawner wakes.
    auto& player = tw.GetWorld().CreateObject("Player").AddComponent<Player>();
    player._death = true;
    Build();
    tw.Tap();
    EXPECT_FLOAT_EQ(spawner->movingSpeed, 0);
    EXPECT_FALSE(spawner->speedIncreasing);
    // The same tap works once the flag is cleared, which shows that death alone was holding the
    // start back.
    player._death = false;
    tw.Tap();
    EXPECT_TRUE(spawner->speedIncreasing);
}

TEST_F(RoadFixture, EndedRunHoldsTheChunksAndSkipsTheScheduledRemovals) {
    auto& manager = tw.GetWorld().CreateObject("GameManager").AddComponent<GameManager>();
    Build();
    tw.Tap();
    const auto startChunks = Chunks();
    std::vector<eng::Ref<eng::GameObject>> startRefs(startChunks.begin(), startChunks.end());
    spawner->lastChunk->GetTransform().SetPosition({70, 0, 0});
    tw.RunFrames(1); // the refill schedules the start chunks' removal in 5 s
    ASSERT_EQ(spawner->currentCount, 10);
    // Set after the removal was scheduled, so the check must be made when the removal comes due
    // and not when it is planned.
    manager.GameEnd = true;
    const float x = startChunks[1]->GetTransform().Position().x;
    // Runs past the 5 s at which the start chunks would otherwise go.
    tw.RunSeconds(5.5);
    for (auto& r : startRefs) EXPECT_TRUE(r);
    EXPECT_FLOAT_EQ(startChunks[1]->GetTransform().Position().x, x);
}

TEST_F(RoadFixture, RampReachesTargetSpeedAndSwitchesItselfOff) {
    Build(0.16f, 2.0f);
    tw.Tap();
    tw.RunSeconds(1);
    // Halfway through a 2 s ramp the speed is 0.16 + 2.84 * 0.5 = 1.58.
    EXPECT_NEAR(spawner->movingSpeed, 0.16f + (3.0f - 0.16f) * 0.5f, 0.05f);
    tw.RunSeconds(1.1);
    // 0.1 s past the end of the ramp the speed must equal the target exactly, so it may not
    // overshoot.
    EXPECT_FLOAT_EQ(spawner->movingSpeed, 3.0f);
    EXPECT_FALSE(spawner->speedIncreasing);
}

TEST_F(RoadFixture, RefillsOneAtATimeAndRemovesStartChunksFiveSecondsLater) {
    Build();
    const auto startChunks = Chunks();
    std::vector<eng::Ref<eng::GameObject>> startRefs(startChunks.begin(), startChunks.end());
    // Move the last chunk to the refill line by hand: one refill, five hidden chunks 60 apart.
    spawner->lastChunk->GetTransform().SetPosition({70, 0, 0});
    tw.RunFrames(1);
    EXPECT_EQ(spawner->currentCount, 10);
    EXPECT_FALSE(spawner->_spawniung);
    std::vector<eng::GameObject*> all;
    tw.GetWorld().ForEachObject([&](eng::GameObject& o) {
        if (o.CompareTag("Chunk")) all.push_back(&o);
    });
    ASSERT_EQ(all.size(), 10u);
    for (std::size_t i = 5; i < 10; ++i) {
        // New chunks follow on from the moved one: index 5 stands at 130 and index 9 at 370.
        EXPECT_FLOAT_EQ(all[i]->GetTransform().Position().x, 70.0f + 60.0f * static_cast<float>(i - 4));
        for (eng::Transform* child : all[i]->GetTransform().Children())
            EXPECT_FALSE(child->GetGameObject().ActiveSelf()) << "new chunks arrive empty";
    }
    tw.RunFrames(1);
    EXPECT_EQ(spawner->currentCount, 10) << "the new last chunk is far ahead: no second refill";
    // With the two frames already run this stays just short of 5 s; the next 0.2 s passes it.
    tw.RunSeconds(4.9);
    for (auto& r : startRefs) EXPECT_TRUE(r);
    tw.RunSeconds(0.2);
    for (auto& r : startRefs) EXPECT_FALSE(r);
}

TEST_F(RoadFixture, ShowZoneRevealsAndDestroyZoneRemovesChunks) {
    Build();
    eng::World& w = tw.GetWorld();
    auto& show = w.CreateObject("ShowZone");
    show.AddComponent<eng::BoxCollider>(glm::vec3(1, 10, 10), glm::vec3(0), true);
    show.AddComponent<ShowChunk>();
    // The last start chunk ends at 270, so at 400 the zone can touch only the chunk placed there
    // by hand.
    show.GetTransform().SetPosition({400, 0, 0});
    auto& destroy = w.CreateObject("DestroyZone");
    destroy.AddComponent<eng::BoxCollider>(glm::vec3(1, 10, 10), glm::vec3(0), true);
    destroy.AddComponent<DestroyChunk>();
    destroy.GetTransform().SetPosition({-200, 0, 0});
    eng::GameObject& hidden = w.Instantiate(street);
    // Emptied by hand to match the state in which a refill leaves its chunks.
    for (eng::Transform* c : hidden.GetTransform().Children()) c->GetGameObject().SetActive(false);
    hidden.GetTransform().SetPosition({400, 0, 0});
    eng::Ref<eng::GameObject> hiddenRef(&hidden);
    // One physics step is enough for the zone to notice the overlap and show the contents.
    tw.RunFixedSteps(1);
    for (eng::Transform* c : hidden.GetTransform().Children()) EXPECT_TRUE(c->GetGameObject().ActiveSelf());
    hidden.GetTransform().SetPosition({-200, 0, 0});
    tw.RunFixedSteps(1);
    // The destroy zone acts in the physics step; the frame after it lets the removal finish before
    // the reference is read.
    tw.RunFrames(1);
    EXPECT_FALSE(hiddenRef);
}

// A long start road: the chunks wholly beyond the show zone are laid empty, those it already
// reaches keep their contents, and each comes alive as it reaches the zone.
TEST_F(RoadFixture, StartChunksBeyondTheShowZoneWaitEmptyForIt) {
    eng::GameObject& zone = tw.GetWorld().CreateObject("ShowZone");
    zone.AddComponent<eng::BoxCollider>(glm::vec3(1, 10, 10), glm::vec3(0), true);
    zone.AddComponent<ShowChunk>();
    // Placed before Build, because the spawner decides while laying the road which chunks to leave
    // empty.
    zone.GetTransform().SetPosition({130, 0, 0});
    Build();
    const auto chunks = Chunks();
    ASSERT_EQ(chunks.size(), 5u);
    auto contentsShown = [](const eng::GameObject* chunk) {
        for (const eng::Transform* child : chunk->GetTransform().Children())
            if (!child->GetGameObject().ActiveSelf()) return false;
        return true;
    };
    // Near edges at -30, 30, 90 (in the zone's reach), 150 and 210 (beyond it).
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        EXPECT_TRUE(chunks[i]->ActiveSelf()) << "chunk " << i;
        // Only the contents are hidden, never the chunk itself. Chunk 2 spans 90 to 150 and so
        // covers the zone at 130, which is why the first three are full.
        EXPECT_EQ(contentsShown(chunks[i]), i < 3) << "chunk " << i;
    }
    tw.Tap();
    // Chunk 3 starts at 180 and reaches the zone once its position drops below 160. Chunk 4, 60
    // units behind, then still has its near edge near 190.
    ASSERT_TRUE(tw.RunUntil([&] { return chunks[3]->GetTransform().Position().x - 30 < 130; }, 10));
    tw.RunFixedSteps(1);
    EXPECT_TRUE(contentsShown(chunks[3])) << "revealed at the zone";
    EXPECT_FALSE(contentsShown(chunks[4])) << "still short of the zone";
}

TEST_F(RoadFixture, RoadSwaysBetweenItsBoundsFrameByFrame) {
    Build();
    // Sets a sway speed at which both turns fall within the forty frames sampled below.
    spawner->_speedRoadDistriction = 1;
    float lo = 0, hi = 0;
    for (int i = 0; i < 40; ++i) {
        tw.RunFrames(1);
        const float bend = tw.GetWorld().Render().horizontalBendSize;
        // The extremes start at 0, so each one moves only if the road really bends to that side.
        lo = std::min(lo, bend);
        hi = std::max(hi, bend);
    }
    // The turn comes on the first frame at or past a bound, so the sway overshoots by under a step.
    EXPECT_GE(hi, 4.0f);
    EXPECT_LT(hi, 5.0f);
    EXPECT_LE(lo, -4.0f);
    EXPECT_GT(lo, -5.0f);
}

} // namespace
