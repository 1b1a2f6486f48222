/*
 * Tests the blaster from a barrier entering the gun's trigger to the shot that hides it. The
 * fixture builds a small world with a hero, a gun and a launcher, and switches the blaster through
 * Boost's laser flag directly, so no countdown takes part. Barriers are placed by hand or moved
 * along the road, and physics steps carry out the entry, the flight and the hit. Results are read
 * from the shots' states, the sounds played and the hit counter.
 */
#include <gtest/gtest.h>

#include <vector>

#include "boosters/Boost.h"
#include "boosters/Gun.h"
#include "boosters/HomingProjectile.h"
#include "common/AudioController.h"
#include "content/BoosterScene.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/services/Audio.h"
#include "platform/services/Tally.h"
#include "platform/testing/TestWorld.h"
#include "run/Obstacles.h"
#include "support/case_names.h"

namespace {

// Carries a barrier towards the hero as the road would.
class RoadMover : public eng::Component {
public:
    float speed = 20;
    // Scaling by the step's time makes speed a rate in units per second, whatever the length of a
    // physics step.
    void FixedUpdate() override { GetTransform().Translate({-speed * eng::Time::DeltaTime(), 0, 0}); }
};

// The blaster's trigger reaching from x 5 to 35 along the road, its launcher shooting from the
// origin, and the shots made by the game's own template.
struct BlasterFixture : ::testing::Test {
    eng::TestWorld tw;
    eng::Prefab shotPrefab{"BlasterShot", content::BuildBlasterShot};
    // Both pointers refer to components owned by the world, so they are valid as long as tw is.
    Boost* boost = nullptr;
    SpawnProjectilesScript* launcher = nullptr;

    void SetUp() override {
        eng::World& w = tw.GetWorld();
        w.CreateObject("Audio").AddComponent<AudioController>();
        boost = &w.CreateObject("Boost").AddComponent<Boost>();
        eng::GameObject& hero = w.CreateObject("Hero");
        eng::GameObject& gun = w.CreateObject("Gun");
        // A box 30 long centred at x 20 spans 20 - 15 = 5 to 20 + 15 = 35.
        gun.AddComponent<eng::BoxCollider>(glm::vec3(30, 3, 1.4f), glm::vec3(20, 1.2f, 0), true);
        gun.AddComponent<eng::Rigidbody>().SetKinematic(true);
        launcher = &gun.AddComponent<SpawnProjectilesScript>();
        // The launcher's template and origin are set before the first frame runs, because its pool
        // has to be filled by the time SetUp returns.
        launcher->projectilePrefab = &shotPrefab;
        launcher->origin = &hero;
        gun.AddComponent<Gun>()._spawnProjectilesScript = launcher;
        tw.RunFrames(1);
    }

    // A barrier that comes into the gun's reach at x.
    eng::GameObject& Barrier(float x, const char* tag = "Obstacles") {
        eng::GameObject& o = tw.GetWorld().CreateObject("Barrier");
        // At x 60 the barrier is outside the gun's reach, and one step settles it there. Moving it
        // to x afterwards makes a real entry, which is noticed at the next physics step, so the
        // caller has to run one.
        o.GetTransform().SetPosition({60, 0, 0});
        o.SetTag(tag);
        o.AddComponent<eng::BoxCollider>(glm::vec3(0.4f, 1, 1.8f), glm::vec3(0, 0.5f, 0), true);
        o.AddComponent<Obstacles>();
        tw.RunFixedSteps(1);
        o.GetTransform().SetPosition({x, 0, 0});
        return o;
    }
    // Resting shots are listed along with flying ones, which lets a test take the length as the
    // size of the pool.
    std::vector<HomingProjectile*> Shots() {
        std::vector<HomingProjectile*> out;
        tw.GetWorld().FindObjectsOfType(out, true);
        return out;
    }
    int Flying() {
        int n = 0;
        for (HomingProjectile* s : Shots()) n += s->Flying() ? 1 : 0;
        return n;
    }
};

TEST_F(BlasterFixture, ABarrierEnteringTheGunIsShotAndHidden) {
    boost->laser = true;
    eng::GameObject& barrier = Barrier(25);
    tw.RunFixedSteps(1);
    EXPECT_EQ(Flying(), 1);
    EXPECT_EQ(tw.Audio().CountOf("PlayerGun"), 1);
    // One step launches the shot but does not land it, so the barrier is still there.
    EXPECT_TRUE(barrier.ActiveSelf());
    ASSERT_TRUE(tw.RunUntil([&] { return !barrier.ActiveSelf(); }, 1.0));
    EXPECT_EQ(tw.Audio().CountOf("BlasterHit"), 1);
    EXPECT_EQ(tw.Counts().Get("boosters.blaster.shot"), 1);
    EXPECT_EQ(Flying(), 0);
    // The burst where it hit plays out, then the shot rests for its next use.
    tw.RunSeconds(0.6);
    // A shot stops flying at the hit but is not resting until its burst is over, so the two states
    // are checked at different times.
    for (HomingProjectile* shot : Shots()) EXPECT_TRUE(shot->Resting());
}

struct EntryCase {
    const char* tag;
    bool laser;
    int shots;
};
// The test names are built from this text, so it has to differ between cases; the two Obstacles
// cases are told apart by the blaster's state.
void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.tag << (c.laser ? " with the blaster on" : " with the blaster off"); }

class GunEntries : public BlasterFixture, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(GunEntries, OnlyBarriersDrawShotsAndOnlyWhileTheBlasterIsOn) {
    boost->laser = GetParam().laser;
    Barrier(25, GetParam().tag);
    tw.RunFixedSteps(1);
    EXPECT_EQ(Flying(), GetParam().shots);
    EXPECT_EQ(tw.Audio().CountOf("PlayerGun"), GetParam().shots);
}

INSTANTIATE_TEST_SUITE_P(Blaster, GunEntries,
                         ::testing::Values(EntryCase{"Obstacles", true, 1}, EntryCase{"Obstacles", false, 0},
                                           EntryCase{"CarObstacle", true, 0}, EntryCase{"Ramp", true, 0}), casenames::ByPrint());

// The shot hides the part the barrier names as its Object, and only that.
TEST_F(BlasterFixture, TheShotHidesTheBarriersObject) {
    boost->laser = true;
    eng::GameObject& barrier = Barrier(25);
    eng::GameObject& board = tw.GetWorld().CreateObject("Board", &barrier.GetTransform());
    // Object is set before the next physics step, so it is in place when the barrier's entry draws
    // the shot.
    barrier.GetComponent<Obstacles>()->Object = &board;
    tw.RunSeconds(1);
    EXPECT_FALSE(board.ActiveSelf());
    EXPECT_TRUE(barrier.ActiveSelf());
}

TEST_F(BlasterFixture, AShotWhoseTargetIsGoneVanishesWithoutAHit) {
    boost->laser = true;
    // Placed near the far end of the reach, so the shot is still on its way when its target is
    // destroyed.
    eng::GameObject& barrier = Barrier(30);
    tw.RunFixedSteps(1);
    ASSERT_EQ(Flying(), 1);
    tw.GetWorld().Destroy(barrier);
    tw.RunFixedSteps(2);
    EXPECT_EQ(Flying(), 0);
    // The counter goes up on a hit, not on a launch: a shot did fly here, yet it stays at 0.
    EXPECT_EQ(tw.Counts().Get("boosters.blaster.shot"), 0);
    for (HomingProjectile* shot : Shots()) EXPECT_TRUE(shot->Resting());
}

// Shots come from the launcher's pool: barrier after barrier coming down the road are all shot,
// and no shot object is ever made beyond the pool.
TEST_F(BlasterFixture, ShotsAreReusedFromAFixedPool) {
    boost->laser = true;
    const std::size_t pool = Shots().size();
    ASSERT_EQ(pool, static_cast<std::size_t>(launcher->poolSize));
    std::vector<eng::GameObject*> barriers;
    for (int i = 0; i < 3 * launcher->poolSize; ++i) {
        // The barriers start beyond the reach, 4 units apart, so at speed 20 one enters about
        // every 0.2 s.
        eng::GameObject& b = Barrier(40 + 4.0f * static_cast<float>(i));
        b.AddComponent<RoadMover>();
        barriers.push_back(&b);
    }
    // Six seconds move a barrier 120 units. With a pool of 4 the last of 12 starts at 84 and
    // reaches 35 after about 2.5 s; a pool of 10 would put the last one at 156, too far to arrive
    // in time.
    tw.RunSeconds(6);
    int hidden = 0;
    for (eng::GameObject* b : barriers) hidden += b->ActiveSelf() ? 0 : 1;
    EXPECT_EQ(hidden, static_cast<int>(barriers.size()));
    EXPECT_EQ(Shots().size(), pool);
    EXPECT_EQ(tw.Counts().Get("boosters.blaster.shot"), static_cast<long long>(barriers.size()));
}

} // namespace
