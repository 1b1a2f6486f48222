/*
 * Drives the "Game" scene in a simulated world with taps and swipes and checks how the hero, the
 * road, the barriers and the cars respond. The fixture loads the scene before each test, and its
 * helpers then reach the live objects through the run's singletons. Tests that need a known road
 * first clear it, then place a chunk holding a single item, tap to start the run, and advance time
 * until that item is close. Results are read from public state such as the death flag, the slide
 * and jump flags and the animator's current state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "content/Content.h"
#include "content/Templates.h"
#include "content/game_scenes.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Crc32.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/testing/TestWorld.h"
#include "run/Car.h"
#include "run/ChunkSpawner.h"
#include "run/GameManager.h"
#include "run/Movement.h"
#include "run/Player.h"
#include "run/PoliceZubbo.h"
#include "run/RunnerChunk.h"

namespace {

constexpr int RUN_HASH = 1748754976;

// The real "Game" scene with the road cleared, so a test can put one chunk of its own ahead.
struct GameScene : ::testing::Test {
    eng::TestWorld tw{gametest::GameScenes()};
    // Held by the fixture so that the library PlaceChunk builds outlives that call. A second
    // PlaceChunk in the same test would destroy the library of the first.
    std::unique_ptr<content::Library> testLibrary;

    void SetUp() override { tw.LoadScene(content::GAME_SCENE); }

    ChunkSpawner& Spawner() { return *Movement::Instance->Spawner(); }
    eng::GameObject& Hero() { return *Movement::Instance->Target(); }
    eng::Animator& HeroAnimator() { return *Hero().GetComponent<eng::Animator>(); }
    // The road runs along x and the hero faces +x, so his front is his centre plus half his width.
    float HeroFront() { return Hero().GetTransform().Position().x + content::Dimensions::HERO_WIDTH / 2; }

    // Gathers the chunks before destroying them, then runs a frame so that the caller places its
    // own chunk on a road already cleared.
    void ClearRoad() {
        std::vector<eng::GameObject*> chunks;
        tw.GetWorld().FindGameObjectsWithTag("Chunk", chunks);
        for (eng::GameObject* c : chunks) tw.GetWorld().Destroy(*c);
        tw.RunFrames(1);
    }

    // Copies the current game data and swaps only the chunk list for the given layout, so tuning
    // and dimensions stay as shipped and Chunks()[0] is the template of that one layout. `x` is
    // the world position of the chunk's origin.
    eng::GameObject& PlaceChunk(const content::ChunkLayout& layout, float x) {
        content::GameData data = content::Library::Get().Data();
        data.chunks.chunks = {layout};
        testLibrary = std::make_unique<content::Library>(data);
        eng::GameObject& chunk = tw.GetWorld().Instantiate(*testLibrary->Chunks()[0]);
        chunk.GetTransform().SetPosition({x, 0, Spawner().GetTransform().Position().z});
        // Set by hand, because this chunk is instantiated here and not by the spawner.
        chunk.GetComponent<RunnerChunk>()->spawner = &Spawner();
        return chunk;
    }

    // The path is chunk, then group child, then the group's first item, whose own object carries
    // the collider. The layout must therefore put at least one item in that group.
    eng::BoxCollider& FirstItemVolume(eng::GameObject& chunk, int group) {
        return *chunk.GetTransform().GetChild(group)->GetChild(0)->GetGameObject().GetComponent<eng::BoxCollider>();
    }

    // Waits until the item's near edge is `lead` seconds from the hero's front at the road speed.
    bool RunUntilAhead(eng::BoxCollider& volume, float lead) {
        return tw.RunUntil(
            [&] {
                // Scales the road speed to units per second, because `lead` is in seconds.
                const float v = Spawner().movingSpeed * 50;
                // Until the road moves there is no arrival time, and the first test also keeps the
                // division away from zero. With v at 10 and a lead of 0.2, the wait ends once the
                // gap is 2 units or less.
                return v > 0 && (volume.WorldBounds().min.x - HeroFront()) / v <= lead;
            },
            10);
    }
};

// One barrier, one reaction and the expected outcome. An empty `action` means the hero simply runs
// on.
struct BarrierCase {
    const char* name;
    content::BarrierShape shape;
    bool slideMode;
    std::optional<eng::SwipeDirection> action;
    float lead; // seconds before the barrier at which the swipe begins
    bool dies;
};
// GoogleTest finds this overload by argument type and prints the case's name instead of its raw
// bytes.
void PrintTo(const BarrierCase& c, std::ostream* os) { *os << c.name; }

class HeroMeetsBarrier : public GameScene, public ::testing::WithParamInterface<BarrierCase> {};

TEST_P(HeroMeetsBarrier, JumpsLowOnesSlidesUnderBarsAndCrashesOtherwise) {
    const BarrierCase& c = GetParam();
    ClearRoad();
    content::ChunkItem barrier;
    barrier.kind = content::ItemKind::Barrier;
    barrier.shape = c.shape;
    barrier.slideMode = c.slideMode;
    eng::GameObject& chunk = PlaceChunk({"Test", {barrier}}, 20);
    tw.Tap();
    ASSERT_TRUE(RunUntilAhead(FirstItemVolume(chunk, content::OBSTACLE_GROUP), c.lead));
    // The hero must still be alive when he reacts; otherwise a row that expects death could pass
    // for an unrelated crash.
    ASSERT_FALSE(Player::Instance->_death);
    if (c.action) tw.Swipe(*c.action, 100, std::nullopt, 1);
    // The longest lead in the table is 0.5 s, so at the measured speed this leaves at least 0.7 s
    // beyond the moment of contact.
    tw.RunSeconds(1.2);
    EXPECT_EQ(Player::Instance->_death, c.dies);
}

// Each shape appears with a reaction that clears it and with at least one that does not. Jumps
// begin 0.2 s ahead, slides 0.3 s and the lane change 0.5 s. The names become test name suffixes,
// so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, HeroMeetsBarrier,
    ::testing::Values(BarrierCase{"LowJumped", content::BarrierShape::Low, false, eng::SwipeDirection::Up, 0.2f, false},
                      BarrierCase{"LowRunInto", content::BarrierShape::Low, false, std::nullopt, 0.2f, true},
                      BarrierCase{"LowSlidInto", content::BarrierShape::Low, false, eng::SwipeDirection::Down, 0.3f, true},
                      BarrierCase{"BarSlidUnder", content::BarrierShape::Bar, true, eng::SwipeDirection::Down, 0.3f, false},
                      BarrierCase{"BarJumpedInto", content::BarrierShape::Bar, true, eng::SwipeDirection::Up, 0.2f, true},
                      BarrierCase{"BarRunInto", content::BarrierShape::Bar, true, std::nullopt, 0.2f, true},
                      BarrierCase{"WallJumped", content::BarrierShape::Wall, false, eng::SwipeDirection::Up, 0.2f, true},
                      BarrierCase{"WallDodged", content::BarrierShape::Wall, false, eng::SwipeDirection::Left, 0.5f, false}),
    [](const ::testing::TestParamInfo<BarrierCase>& c) { return std::string(c.param.name); });

TEST_F(GameScene, StartsStillAndWaitsForTheFirstTap) {
    ASSERT_NE(GameManager::Instance, nullptr);
    EXPECT_EQ(Movement::Instance->Target()->GetTransform().Parent(), &Movement::Instance->GetTransform());
    EXPECT_EQ(HeroAnimator().GetCurrentStateShortNameHash(), eng::ShortNameHash("Idle"));
    // Two idle seconds show that neither the road nor the score starts without a tap.
    tw.RunSeconds(2);
    EXPECT_FLOAT_EQ(Spawner().movingSpeed, 0);
    EXPECT_FLOAT_EQ(GameManager::Instance->_score, 0);
    EXPECT_NEAR(Movement::Instance->GetTransform().Position().y, 0, 1e-4) << "the pivot rests on the floor";
    tw.Tap();
    tw.RunSeconds(2);
    EXPECT_TRUE(PoliceZubbo::Instance->wasStart);
    EXPECT_EQ(HeroAnimator().GetCurrentStateShortNameHash(), RUN_HASH);
    EXPECT_GT(GameManager::Instance->_score, 20);
    EXPECT_EQ(tw.LabelText("ScoreText").size(), 6u);
}

TEST_F(GameScene, LaneHopPlaysTheHopStateAndReturnsToRun) {
    ClearRoad();
    tw.Tap();
    tw.RunSeconds(0.5);
    tw.Swipe(eng::SwipeDirection::Right, 100, std::nullopt, 1);
    // Read straight after the swipe, since half a second later the animator must already be back
    // in the run state.
    EXPECT_EQ(HeroAnimator().GetCurrentStateShortNameHash(), Movement::LANE_HOP_STATE_HASH);
    tw.RunSeconds(0.5);
    EXPECT_EQ(HeroAnimator().GetCurrentStateShortNameHash(), RUN_HASH);
    // The two checks have opposite signs: a hop to the right raises posSide to 2 while the hero's
    // world z drops 2 below the spawner's.
    EXPECT_FLOAT_EQ(Movement::Instance->posSide, 2);
    EXPECT_NEAR(Hero().GetTransform().Position().z, Spawner().GetTransform().Position().z - 2, 1e-3)
        << "the right lane lies towards world -z";
}

TEST_F(GameScene, SlideOpensThePassThroughWindowAndJumpLandsByItsEvent) {
    ClearRoad();
    tw.Tap();
    tw.RunSeconds(0.5);
    tw.Swipe(eng::SwipeDirection::Down, 100, std::nullopt, 1);
    tw.RunSeconds(0.1);
    EXPECT_TRUE(Player::Instance->slide);
    // Brings the time since the swipe to about 0.85 s, by which point the window seen open at 0.1
    // s must have closed.
    tw.RunSeconds(0.75);
    EXPECT_FALSE(Player::Instance->slide);
    tw.RunSeconds(0.5);
    tw.Swipe(eng::SwipeDirection::Up, 100, std::nullopt, 1);
    EXPECT_TRUE(Movement::Instance->jump);
    // Samples the jump in mid-air at 0.4 s; the later check at 0.75 s expects the landing.
    tw.RunSeconds(0.4);
    EXPECT_TRUE(Movement::Instance->jump);
    tw.RunSeconds(0.35);
    EXPECT_FALSE(Movement::Instance->jump) << "cleared by JumpLanded near the end of JumpUp";
}

// A jump cuts the slide short before its SlideOff event; the pass-through must not stay open.
TEST_F(GameScene, JumpOutOfASlideClosesThePassThroughWindow) {
    ClearRoad();
    tw.Tap();
    tw.RunSeconds(0.5);
    tw.Swipe(eng::SwipeDirection::Down, 100, std::nullopt, 1);
    tw.RunSeconds(0.15);
    ASSERT_TRUE(Player::Instance->slide);
    tw.Swipe(eng::SwipeDirection::Up, 100, std::nullopt, 1);
    // Two frames are far too few for the slide to run out by itself, so a cleared flag here has to
    // come from the jump.
    tw.RunFrames(2);
    EXPECT_FALSE(Player::Instance->slide);
}

TEST_F(GameScene, CarSlotsHideBeforeTheFirstTapAndDriveAtTheHero) {
    tw.RunSeconds(7.5); // the scene's first seconds clear any car slots
    ClearRoad();
    content::ChunkItem car;
    car.kind = content::ItemKind::Car;
    eng::GameObject& chunk = PlaceChunk({"Test", {car}}, 60);
    // The slot object stays in place while its child, the model, is switched on and off and
    // carries the Car component.
    eng::GameObject& model = chunk.GetTransform().GetChild(content::CAR_GROUP)->GetChild(0)->GetChild(0)->GetGameObject();
    tw.RunFrames(1);
    EXPECT_FALSE(model.ActiveSelf());
    tw.Tap();
    EXPECT_TRUE(model.ActiveSelf());
    Car* driver = model.GetComponent<Car>();
    ASSERT_NE(driver, nullptr);
    EXPECT_FLOAT_EQ(driver->speed, 0);
    // PlaceChunk copies the tuning unchanged, so this length also holds for the test's own chunk.
    const float zone = content::Library::Get().Data().tuning.cars.zoneLength;
    ASSERT_TRUE(tw.RunUntil([&] { return driver->speed > 0; }, 10));
    // Measured when the speed is first seen above zero, hence the loose tolerance for distance
    // covered by then.
    EXPECT_NEAR(model.GetTransform().Position().x - HeroFront(), zone, 1.5f) << "it starts at the zone's far end";
    ASSERT_TRUE(tw.RunUntil([&] { return Player::Instance->_death; }, 5)) << "a car in the hero's lane runs it down";
}

} // namespace
