/*
 * Exercises coins on the road: collecting them, switching between ground and air coins, magnet
 * pull, and the line of air coins laid for a jetpack flight. The fixture creates the audio, boost
 * and game managers first and runs a frame, so coins spawned later find them ready. Tests then set
 * boost flags or raise its jetpack event directly, advance frames or physics steps, and read
 * counters, visibility and positions. The spawner tests instead count the coins parented to road
 * chunks.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "support/case_names.h"
#include "boosters/Boost.h"
#include "common/AudioController.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/services/Audio.h"
#include "platform/services/Log.h"
#include "platform/testing/TestWorld.h"
#include "run/ChunkSpawner.h"
#include "run/Coin.h"
#include "run/CoinsJetpackSpawner.h"
#include "run/GameManager.h"
#include "run/Magnit.h"
#include "run/PlayerTakeCoins.h"

namespace {

// The collider is a trigger, so a coin reports overlaps without blocking what touches it.
eng::Prefab MakeCoinPrefab() {
    return {"Coin", [](eng::GameObject& root) {
                root.SetTag("Coin");
                root.AddComponent<eng::SphereCollider>(0.5f, glm::vec3(0), true);
                root.AddComponent<Coin>();
            }};
}

struct CoinFixture : ::testing::Test {
    eng::TestWorld tw;
    eng::Prefab coinPrefab = MakeCoinPrefab();
    Boost* boost = nullptr;
    GameManager* manager = nullptr;

    void SetUp() override {
        eng::World& w = tw.GetWorld();
        w.CreateObject("AudioController").AddComponent<AudioController>();
        boost = &w.CreateObject("Boost").AddComponent<Boost>();
        manager = &w.CreateObject("GameManager").AddComponent<GameManager>();
        tw.RunFrames(1);
    }
    // `IsJetpack` is set after instantiation, so anything that depends on it can only be judged
    // once a later frame has run. The default argument makes a ground coin.
    Coin& SpawnCoin(glm::vec3 at, bool air = false) {
        eng::GameObject& o = tw.GetWorld().Instantiate(coinPrefab, at, glm::quat(1, 0, 0, 0));
        Coin* c = o.GetComponent<Coin>();
        c->IsJetpack = air;
        return *c;
    }
    // Needs a physics step, not just a frame, before an overlap with a coin is noticed. It stands
    // at the default position, where the pickup test drops its coins.
    PlayerTakeCoins& MakePickup() {
        auto& p = tw.GetWorld().CreateObject("pickup");
        p.AddComponent<eng::BoxCollider>(glm::vec3(1), glm::vec3(0), true);
        return p.AddComponent<PlayerTakeCoins>();
    }
};

TEST_F(CoinFixture, PickupCountsOneOrTwoWithDoubleCoinsAndHidesTheCoin) {
    MakePickup();
    Coin& a = SpawnCoin({0, 0, 0});
    tw.RunFixedSteps(1);
    EXPECT_FALSE(a.GetGameObject().ActiveSelf());
    EXPECT_EQ(manager->_coin, 1);
    EXPECT_EQ(manager->_coinBattle, 1);
    // Doubling applies to the next coin only: the first added 1 and this one adds 2, so both
    // counters go from 1 to 3.
    boost->boostCoin = true;
    SpawnCoin({0, 0, 0});
    tw.RunFixedSteps(1);
    EXPECT_EQ(manager->_coin, 3);
    EXPECT_EQ(manager->_coinBattle, 3);
    // The sound is counted per coin taken, not per point, hence 2 plays for 3 points.
    EXPECT_EQ(tw.Audio().CountOf("PickupCoins"), 2);
}

TEST_F(CoinFixture, JetpackHidesGroundCoinsAndShowsAirCoins) {
    Coin& ground = SpawnCoin({30, 0, 0});
    Coin& air = SpawnCoin({30, 3.6f, 0}, true);
    tw.RunFrames(1);
    EXPECT_TRUE(ground.GetGameObject().ActiveSelf());
    EXPECT_FALSE(air.GetGameObject().ActiveSelf()) << "air coins wait for a flight";
    // The event is raised by hand, so the test needs no real flight or its timing.
    boost->JetpackActive.Invoke(true);
    EXPECT_FALSE(ground.GetGameObject().ActiveSelf());
    EXPECT_TRUE(air.GetGameObject().ActiveSelf());
    boost->JetpackActive.Invoke(false);
    EXPECT_TRUE(ground.GetGameObject().ActiveSelf());
    EXPECT_TRUE(air.GetGameObject().ActiveSelf()) << "at the end every subscribed coin shows";
}

TEST_F(CoinFixture, GroundCoinSpawnedDuringAFlightStartsHidden) {
    // Only the flag is set and no event is raised, as for a coin that appears in mid-flight. The
    // coin has to read the flag itself, and must still be subscribed while hidden to reappear when
    // the end event comes.
    boost->jetpack = true;
    Coin& ground = SpawnCoin({30, 0, 0});
    tw.RunFrames(1);
    EXPECT_FALSE(ground.GetGameObject().ActiveSelf());
    boost->jetpack = false;
    boost->JetpackActive.Invoke(false);
    EXPECT_TRUE(ground.GetGameObject().ActiveSelf());
}

TEST_F(CoinFixture, MagnetPullsCoinsToTheTargetAndAStolenTargetStopsThem) {
    auto& target = tw.GetWorld().CreateObject("target");
    auto& magnet = tw.GetWorld().CreateObject("magnet");
    magnet.AddComponent<eng::SphereCollider>(8.0f, glm::vec3(0), true);
    magnet.AddComponent<Magnit>().playerTransform = &target;
    // At 5 units the coin is well inside the magnet's radius of 8, so one physics step is enough
    // to catch it.
    Coin& near = SpawnCoin({5, 0, 0});
    tw.RunFixedSteps(1);
    EXPECT_TRUE(near.isMoving);
    tw.RunSeconds(0.3);
    EXPECT_FALSE(near.isMoving);
    // The comparison is exact, so a coin must land on the target itself, not merely near it.
    EXPECT_EQ(near.GetTransform().Position(), target.GetTransform().Position());

    // Starting farther out keeps this coin in motion when its target is destroyed a moment later.
    Coin& far = SpawnCoin({7.5f, 0, 0});
    tw.RunFixedSteps(1);
    ASSERT_TRUE(far.isMoving);
    tw.GetWorld().Destroy(target);
    tw.RunFrames(2);
    // The position is taken two frames after the destruction, leaving time for the coin to notice
    // the loss before it is required to stand still.
    const glm::vec3 stopped = far.GetTransform().Position();
    tw.RunFrames(5);
    EXPECT_EQ(far.GetTransform().Position(), stopped);
}

struct LineCase {
    float roadSpeed;
    int duration;
    float distance;
    int coins;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// `LineCase`.
void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.coins << " coins at road speed " << c.roadSpeed << " for " << c.duration << " s over " << c.distance;
}

class AirCoinLine : public CoinFixture, public ::testing::WithParamInterface<LineCase> {};

TEST_P(AirCoinLine, LaysOneCoinEveryThreeUnitsShorterThanTheFlight) {
    auto& road = tw.GetWorld().CreateObject("road");
    road.AddComponent<ChunkSpawner>().movingSpeed = GetParam().roadSpeed;
    auto& chunk = tw.GetWorld().CreateObject("chunk");
    chunk.SetTag("Chunk");
    auto& spawner = tw.GetWorld().CreateObject("CoinsJetpackSpawner").AddComponent<CoinsJetpackSpawner>();
    spawner.coinPrefab = &coinPrefab;
    // The boost holds a pointer to this local, so it must stay alive until `SpawnCoins` has
    // returned.
    BoosterConfig jetpack;
    jetpack.Name = "Jetpack";
    jetpack.Duration = {GetParam().duration};
    boost->_boosters[2] = &jetpack;
    road.GetComponent<ChunkSpawner>()->movingSpeed = GetParam().roadSpeed;
    // Coins sit at offsets 0, 3, 6 and so on, strictly below the length. A length of 3 gives one
    // coin, 3.01 gives two, and 0.5 x 6 x 0.85 x 59 = 150.45 gives 51, the last at 150. Zero speed
    // gives no length and no coins.
    EXPECT_EQ(spawner.SpawnCoins(GetParam().distance), GetParam().coins);
    EXPECT_EQ(chunk.GetTransform().ChildCount(), GetParam().coins) << "the line travels with the road";
}

// Each air coin goes with the stretch of road it lies on: none to the chunk behind the hero,
// which leaves long before the flight is over.
TEST_F(CoinFixture, AirCoinsTravelWithTheChunkUnderThem) {
    auto& road = tw.GetWorld().CreateObject("road").AddComponent<ChunkSpawner>();
    road.movingSpeed = 0.5f;
    road.chunkSize = 60;
    eng::GameObject* chunks[3];
    // The centres are -40, 20 and 80. With a chunk size of 60 they cover -70 to -10, -10 to 50 and
    // 50 to 110, leaving no gaps.
    for (int i = 0; i < 3; ++i) {
        chunks[i] = &tw.GetWorld().CreateObject("chunk");
        chunks[i]->SetTag("Chunk");
        chunks[i]->GetTransform().SetPosition({-40 + 60.0f * static_cast<float>(i), 0, 0});
    }
    auto& spawner = tw.GetWorld().CreateObject("CoinsJetpackSpawner").AddComponent<CoinsJetpackSpawner>();
    spawner.coinPrefab = &coinPrefab;
    spawner.GetTransform().SetPosition({20, 0, 0});
    BoosterConfig jetpack;
    jetpack.Name = "Jetpack";
    jetpack.Duration = {6};
    boost->_boosters[2] = &jetpack;
    // The length is 0.5 x 6 x 0.85 x 60 = 153, or about 51 coins. The looser bound of 40 just
    // ensures the checks below look at a long line.
    const int laid = spawner.SpawnCoins(60);
    ASSERT_GT(laid, 40);
    EXPECT_EQ(chunks[0]->GetTransform().ChildCount(), 0) << "the chunk behind the hero gets none";
    EXPECT_EQ(chunks[1]->GetTransform().ChildCount() + chunks[2]->GetTransform().ChildCount(), laid);
    for (eng::GameObject* chunk : chunks)
        for (const eng::Transform* coin : chunk->GetTransform().Children()) {
            // Half a chunk is 30, so a coin belongs to a chunk when it lies within 30 of its
            // centre. The last chunk may also hold coins beyond its far edge, because a line of
            // about 150 units cannot fit in the 120 that the two front chunks cover.
            const float along = coin->Position().x - chunk->GetTransform().Position().x;
            const bool onIt = std::abs(along) <= 30;
            const bool pastTheLast = chunk == chunks[2] && along > 30;
            EXPECT_TRUE(onIt || pastTheLast) << "a coin " << along << " from its chunk";
        }
}

// distanceToSpawn = speed x duration x 0.85 x distance
INSTANTIATE_TEST_SUITE_P(Road, AirCoinLine,
                         ::testing::Values(LineCase{1, 1, 2 / 0.85f, 1}, LineCase{1, 1, 3 / 0.85f, 1},
                                           LineCase{1, 1, 3.01f / 0.85f, 2}, LineCase{0, 5, 60, 0},
                                           LineCase{0.5f, 6, 59, 51}), casenames::ByPrint());

} // namespace
