#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/Templates.h"
#include "content/game_scenes.h"
#include "platform/core/World.h"
#include "platform/testing/TestWorld.h"
#include "run/ChunkSpawner.h"
#include "run/FindChunks.h"
#include "run/GameManager.h"
#include "run/Movement.h"
#include "run/Player.h"
#include "run/RunnerChunk.h"
#include "platform/services/MemoryStore.h"

// The road's rules as they play out with the shipped templates and scene numbers.
namespace {

struct RoadRules : ::testing::Test {
    eng::TestWorld tw{gametest::GameScenes()};
    std::unique_ptr<content::Library> testLibrary;

    void SetUp() override { tw.LoadScene(content::GAME_SCENE); }
    ChunkSpawner& Spawner() { return *Movement::Instance->Spawner(); }
    eng::GameObject& Hero() { return *Movement::Instance->Target(); }

    void ClearRoad() {
        std::vector<eng::GameObject*> chunks;
        tw.GetWorld().FindGameObjectsWithTag("Chunk", chunks);
        for (eng::GameObject* c : chunks) tw.GetWorld().Destroy(*c);
        tw.RunFrames(1);
    }
    eng::GameObject& PlaceChunk(std::vector<content::ChunkItem> items, float x) {
        content::GameData data = content::Library::Get().Data();
        data.chunks.chunks = {content::ChunkLayout{"Test", std::move(items)}};
        testLibrary = std::make_unique<content::Library>(data);
        eng::GameObject& chunk = tw.GetWorld().Instantiate(*testLibrary->Chunks()[0]);
        chunk.GetTransform().SetPosition({x, 0, Spawner().GetTransform().Position().z});
        chunk.GetComponent<RunnerChunk>()->spawner = &Spawner();
        return chunk;
    }
    // Car slots on the road in the scene's first 7 s remove themselves; the run is past that.
    void StartAndPassTheFirstSeconds() {
        ClearRoad();
        tw.Tap();
        tw.RunSeconds(7.5);
    }
    static content::ChunkItem Item(content::ItemKind kind, int lane, float x, int count = 1) {
        content::ChunkItem item;
        item.kind = kind;
        item.lane = lane;
        item.x = x;
        item.count = count;
        return item;
    }
};

struct MagnetCase {
    const char* name;
    int heroLane; // -1 left, 0 middle, 1 right
    int coinLane;
};
void PrintTo(const MagnetCase& c, std::ostream* os) { *os << c.name; }

class MagnetInEveryLane : public RoadRules, public ::testing::WithParamInterface<MagnetCase> {};

// The magnet sends the coins it reaches to the hero, whichever lane the hero runs in: it rides on
// the hero body, as the abilities' magnets do (hero 3's, here, switched on by hand).
TEST_P(MagnetInEveryLane, PulledCoinsReachTheHero) {
    const MagnetCase& c = GetParam();
    tw.Store().SetInt("CurrentHero", 3);
    tw.LoadScene(content::GAME_SCENE);
    ClearRoad();
    PlaceChunk({Item(content::ItemKind::Coins, c.coinLane, 0, 4)}, 40);
    tw.Tap();
    if (c.heroLane != 0) tw.Swipe(c.heroLane < 0 ? eng::SwipeDirection::Left : eng::SwipeDirection::Right, 100);
    tw.RunSeconds(0.5);
    ASSERT_NEAR(Movement::Instance->posSide, 2.0f * static_cast<float>(c.heroLane), 1e-4f);
    eng::GameObject* magnet = tw.Find("AbilityMagnet");
    ASSERT_NE(magnet, nullptr);
    ASSERT_TRUE(magnet->GetTransform().IsChildOf(Hero().GetTransform())) << "the magnet rides on the hero body";
    magnet->SetActive(true);
    ASSERT_TRUE(tw.RunUntil([] { return GameManager::Instance->_coin >= 4; }, 8))
        << "coins picked up: " << GameManager::Instance->_coin;
    EXPECT_FALSE(Player::Instance->_death);
}

INSTANTIATE_TEST_SUITE_P(Cases, MagnetInEveryLane,
                         ::testing::Values(MagnetCase{"HeroRightCoinsMiddle", 1, 0}, MagnetCase{"HeroLeftCoinsMiddle", -1, 0},
                                           MagnetCase{"HeroMiddleCoinsLeft", 0, -1}, MagnetCase{"HeroRightCoinsRight", 1, 1}),
                         [](const auto& param) { return std::string(param.param.name); });

struct ClearingCase {
    const char* name;
    void (FindChunks::*operation)();
    float carAhead; // distance from the hero to the car
    bool hidden;
};
void PrintTo(const ClearingCase& c, std::ostream* os) { *os << c.name; }

class ClearingFindsCars : public RoadRules, public ::testing::WithParamInterface<ClearingCase> {};

// The clearing operations treat a car like any other road item: the car slots are the items.
TEST_P(ClearingFindsCars, CarsAreClearedLikeTheOtherItems) {
    const ClearingCase& c = GetParam();
    StartAndPassTheFirstSeconds();
    eng::GameObject& chunk = PlaceChunk({Item(content::ItemKind::Car, 0, 0)}, Hero().GetTransform().Position().x + c.carAhead);
    tw.RunFrames(1);
    eng::GameObject& slot = chunk.GetTransform().GetChild(content::CAR_GROUP)->GetChild(0)->GetGameObject();
    ASSERT_TRUE(slot.ActiveInHierarchy());
    ASSERT_TRUE(slot.GetTransform().GetChild(0)->GetGameObject().ActiveInHierarchy()) << "the car shows once the run starts";
    (tw.Get<FindChunks>("FindChunks")->*c.operation)();
    EXPECT_EQ(!slot.ActiveInHierarchy(), c.hidden);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClearingFindsCars,
    ::testing::Values(ClearingCase{"AfterARevive", &FindChunks::RespawnChunksRemove, 6, true},
                      ClearingCase{"AfterARevivePastTen", &FindChunks::RespawnChunksRemove, 14, false},
                      ClearingCase{"BeforeAFight", &FindChunks::RemoveChildObjectsExceptTownRoad1, 40, true},
                      ClearingCase{"AfterAJetpack", &FindChunks::RemoveAfterJetpack, 60, true}),
    [](const auto& param) { return std::string(param.param.name); });

// A car next to the hero after the clearing is not left behind in the hero's lane: driving into
// the spot where it stood is safe.
TEST_F(RoadRules, ReviveClearingLeavesNoCarInFrontOfTheHero) {
    StartAndPassTheFirstSeconds();
    eng::GameObject& chunk = PlaceChunk({Item(content::ItemKind::Car, 0, 0)}, Hero().GetTransform().Position().x + 7);
    tw.RunFrames(1);
    ASSERT_TRUE(chunk.GetTransform().GetChild(content::CAR_GROUP)->GetChild(0)->GetGameObject().ActiveInHierarchy());
    ASSERT_FALSE(Player::Instance->_death);
    tw.Get<FindChunks>("FindChunks")->RespawnChunksRemove();
    EXPECT_FALSE(chunk.GetTransform().GetChild(content::CAR_GROUP)->GetChild(0)->GetGameObject().ActiveInHierarchy());
    for (int i = 0; i < 120 && !Player::Instance->_death; ++i) tw.RunFrames(1);
    EXPECT_FALSE(Player::Instance->_death);
}

} // namespace
