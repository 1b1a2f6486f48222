/*
 * Checks how the lane attackers pick lanes and time their attacks against the boss's movement and
 * the countdown. PathsManager gives the boss's stop and lane, each LineShooter turns these into an
 * Attacked announcement, and sounds, pooled projectiles and camera shake follow from it. Some
 * tests set the boss's position and the shot and aimed flags by hand to isolate one decision,
 * while others let the fight run and look at its results at chosen times. The countdown is shared
 * by the whole fight, so writing remainingTime moves every shooter's timing at once.
 */
#include "fight_fixture.h"

#include <array>
#include <map>

#include "common/CameraShake.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderers.h"

namespace {

using bosstest::FightScene;

// In the rows for real stops the fallback differs from the expected order, so a lookup that merely
// returned the fallback would fail. The rows at 0.2 and 2.0 lie between stops and must give back
// -1 and 1 unchanged.
TEST(BossLanes, EachStopBelongsToALaneAndTheWayBetweenKeepsTheLast) {
    struct Case {
        float z, fallback, order;
    };
    const Case cases[] = {
        {PathsManager::LEFT_Z, 0, -1},      {PathsManager::LEFT_MID_Z, 0, -1}, {PathsManager::MID_Z, 1, 0},
        {PathsManager::MID_RIGHT_Z, 0, 1}, {PathsManager::RIGHT_Z, 0, 1},     {0.2f, -1, -1},
        {2.0f, 1, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(PathsManager::LaneOrderOf(c.z, c.fallback), c.order) << c.z;
}

// Records where the boss rests and for how long.
struct Stops {
    // Keyed by the exact z of the stop and counted when the boss leaves it, so a rest still under
    // way when the watch ends is missing.
    std::map<float, int> visits;
    std::vector<double> pauses;
};

// Samples the boss once per frame at 60 frames a second and takes an unchanged z as resting. On
// each change it judges the position just left: a stop is counted, a point on the way between
// stops is not.
Stops WatchStops(FightScene& f, double seconds) {
    Stops s;
    float last = f.Paths().GetTransform().Position().z;
    double restingSince = -1;
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
        f.tw.RunFrames(1);
        const float z = f.Paths().GetTransform().Position().z;
        if (z == last) continue;
        const double now = f.tw.GetWorld().GameTime();
        // 9 is no lane order, so getting it back means the position left was between stops.
        if (PathsManager::LaneOrderOf(last, 9) != 9) {
            ++s.visits[last];
            // The first rest was under way when the watch began.
            if (frame > 0 && restingSince > 0) s.pauses.push_back(now - restingSince);
        }
        // These move on with every frame of travel, so on arrival they hold the stop's z and the
        // time it was reached. The next change then measures the whole rest.
        last = z;
        restingSince = now;
    }
    return s;
}

// With the hero in the right lane the boss keeps to the right lane and the stop beside it, both.
TEST_F(FightScene, TheBossFollowsTheHerosLane) {
    StartFight(BossType::Shooter);
    tw.Swipe(eng::SwipeDirection::Right, 120);
    tw.RunSeconds(0.5);
    ASSERT_EQ(Movement::Instance->posSide, 2);
    const Stops s = WatchStops(*this, 16);
    // The count check comes first because at() throws for a stop the boss never visited.
    const int right = s.visits.count(PathsManager::RIGHT_Z) ? s.visits.at(PathsManager::RIGHT_Z) : 0;
    const int beside = s.visits.count(PathsManager::MID_RIGHT_Z) ? s.visits.at(PathsManager::MID_RIGHT_Z) : 0;
    int all = 0;
    for (const auto& [z, n] : s.visits) all += n;
    EXPECT_GT(right, 0);
    EXPECT_GT(beside, 0);
    // Integer division still demands a strict majority: of 7 stops all / 2 is 3, so at least 4
    // must be the hero's.
    EXPECT_GT(right + beside, all / 2) << "most stops are the hero's";
}

TEST_F(FightScene, ALaserBossPausesShorterAtEachStop) {
    for (auto [kind, pause] : {std::pair{BossType::Laser, PathsManager::LASER_PAUSE}, std::pair{BossType::Spawner, PathsManager::PAUSE}}) {
        StartFight(kind);
        const Stops s = WatchStops(*this, 8);
        // Without a minimum number of pauses the loop below could pass without checking anything.
        ASSERT_GE(s.pauses.size(), 3u);
        for (double p : s.pauses) EXPECT_NEAR(p, pause, 0.05) << static_cast<int>(kind);
        RunOutCountdown();
        // The boss goes 3 s after the countdown ends, so this wait lets it leave before the next
        // kind's fight starts.
        tw.RunSeconds(3.5);
    }
}

struct Announced {
    bool l = false, m = false, r = false;
    // Tells an announcement that never came from one that named no lanes; the three flags alone
    // look the same in both cases.
    int count = 0;
};

// The lane choice, by the shooter's lane and where the boss stands: which lanes are announced
// and which markers light up.
TEST_F(FightScene, EachShooterAttacksTheLanesOfTheStopInItsLane) {
    // Stopping short of the attacks keeps the fight's own timeline out of the way, so the only
    // announcements are those the direct ChooseLane calls cause.
    StartFight(BossType::Shooter, false);
    struct Case {
        int order;
        float z;
        std::array<bool, 3> lanes;
        const char* marker1;
        const char* marker2;
    };
    // A null marker1 stands for a boss outside the shooter's lane, where no announcement is due:
    // at MID_Z the order is 0, which matches neither side shooter.
    const Case cases[] = {
        {1, PathsManager::RIGHT_Z, {false, false, true}, "AimSight", nullptr},
        {1, PathsManager::MID_RIGHT_Z, {false, true, true}, "AimRight", "AimMid"},
        {-1, PathsManager::LEFT_Z, {true, false, false}, "AimSight", nullptr},
        {-1, PathsManager::LEFT_MID_Z, {true, true, false}, "AimLeft", "AimMid"},
        {1, PathsManager::MID_Z, {false, false, false}, nullptr, nullptr},
        {-1, PathsManager::RIGHT_Z, {false, false, false}, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        LineShooter& shooter = Shooter(c.order);
        shooter.FindBoss();
        shooter.shot = shooter.aimed = false;
        Paths().GetTransform().SetPosition({PathsManager::X, PathsManager::Y, c.z});
        Paths().LineOrder = PathsManager::LaneOrderOf(c.z, 0);
        Announced seen;
        const auto id = shooter.Attacked.Add([&seen](bool l, bool m, bool r) { seen = {l, m, r, seen.count + 1}; });
        shooter.ChooseLane();
        // The listener writes to this round's local, and the same shooter serves several rounds,
        // so it has to be removed before the round ends.
        shooter.Attacked.RemoveId(id);
        EXPECT_TRUE(shooter.shot) << "a choice was made either way";
        const bool attacks = c.marker1 != nullptr;
        EXPECT_EQ(seen.count, attacks ? 1 : 0) << c.order << " " << c.z;
        EXPECT_EQ((std::array<bool, 3>{seen.l, seen.m, seen.r}), c.lanes) << c.order << " " << c.z;
        for (const char* marker : {c.marker1, c.marker2}) {
            if (!marker) continue;
            eng::Transform* t = shooter.GetTransform().Find(marker);
            ASSERT_NE(t, nullptr) << marker;
            // No frame has run since the choice, so the trigger is still set and can be read here.
            EXPECT_TRUE(t->GetGameObject().GetComponent<eng::Animator>()->GetBool("Shoot")) << marker;
            t->GetGameObject().GetComponent<eng::Animator>()->ResetTrigger("Shoot");
        }
    }
}

// In the middle lane a single attack comes three times out of four, the two side lanes otherwise.
TEST_F(FightScene, TheMiddleShooterMostlyAttacksTheMiddleLane) {
    StartFight(BossType::Shooter, false);
    LineShooter& shooter = Shooter(0);
    shooter.FindBoss();
    Paths().GetTransform().SetPosition({PathsManager::X, PathsManager::Y, PathsManager::MID_Z});
    Paths().LineOrder = 0;
    int middle = 0, sides = 0;
    const auto id = shooter.Attacked.Add([&](bool l, bool m, bool r) {
        if (m && !l && !r) ++middle;
        if (l && r && !m) ++sides;
    });
    for (int i = 0; i < 400; ++i) {
        shooter.shot = shooter.aimed = true;
        shooter.shot = false;
        shooter.ChooseLane();
    }
    shooter.Attacked.RemoveId(id);
    // Only the two exact patterns are counted, so a sum of 400 also proves that every round
    // announced something and that no other combination came up.
    EXPECT_EQ(middle + sides, 400);
    // One in four of 400 draws is 100. The standard deviation is about 8.7, so a margin of 30
    // leaves random draws ample room.
    EXPECT_NEAR(sides, 100, 30);
}

// Under 18 s a shooter is armed again while the boss is in another lane; from 2.6 s it is closed
// for good.
TEST_F(FightScene, ShootersReArmLateInTheFightAndCloseAtTheEnd) {
    StartFight(BossType::Shooter);
    LineShooter& shooter = Shooter(-1);
    const auto otherLane = [&] {
        Paths().GetTransform().SetPosition({PathsManager::X, PathsManager::Y, PathsManager::RIGHT_Z});
    };
    struct Case {
        double remaining;
        bool shot;
    };
    // One value on each side of 18 s: at 22 both flags stay set, at 17 both are cleared in a
    // single frame.
    for (const Case& c : {Case{22, true}, Case{17, false}}) {
        otherLane();
        shooter.shot = shooter.aimed = true;
        Timer().remainingTime = c.remaining;
        tw.RunFrames(1);
        EXPECT_EQ(shooter.shot, c.shot) << c.remaining;
        EXPECT_EQ(shooter.aimed, c.shot) << c.remaining;
    }
    int attacks = 0;
    const auto id = shooter.Attacked.Add([&attacks](bool, bool, bool) { ++attacks; });
    Timer().remainingTime = 2.5;
    // The shooter is armed and the boss is put in its lane, so only the closing time can keep it
    // silent.
    shooter.shot = shooter.aimed = false;
    Paths().GetTransform().SetPosition({PathsManager::X, PathsManager::Y, PathsManager::LEFT_Z});
    tw.RunFrames(3);
    EXPECT_EQ(attacks, 0) << "closed from 2.6 s on";
    shooter.Attacked.RemoveId(id);
}

// A shooter's single-lane attack, from the lane choice: the marker at once, the shot's sound and
// the camera shake at 0.6 s, six gifts from 0.8 s, 0.06 s apart.
TEST_F(FightScene, AShootersAttackRunsOnItsTimeline) {
    StartFight(BossType::Shooter, false);
    Announced first;
    double at = -1;
    for (int order = -1; order <= 1; ++order)
        Shooter(order).Attacked.Add([&](bool l, bool m, bool r) {
            // Keeps the first single-lane announcement and ignores two-lane ones, since the
            // timeline below belongs to the single-lane attack.
            if (at < 0 && (l + m + r) == 1) {
                at = tw.GetWorld().GameTime();
                first = {l, m, r, 1};
            }
        });
    ASSERT_TRUE(tw.RunUntil([&] { return at >= 0; }, 15));
    // Taken after the announcement and before its shot, so sounds from earlier attacks drop out of
    // the comparison.
    const int shots = tw.Audio().CountOf("ZubboTerShoti");
    const auto since = [&] { return tw.GetWorld().GameTime() - at; };
    tw.RunUntil([&] { return since() >= 0.55; }, 2);
    EXPECT_EQ(tw.Audio().CountOf("ZubboTerShoti"), shots);
    EXPECT_EQ(LiveCopies("Santa500Coins(Clone)"), 0);
    tw.RunUntil([&] { return since() >= 0.62; }, 2);
    EXPECT_EQ(tw.Audio().CountOf("ZubboTerShoti"), shots + 1);
    EXPECT_GT(CameraShake::Instance->_camera.Get()->noise.amplitudeGain, 0);
    tw.RunUntil([&] { return since() >= 0.75; }, 2);
    EXPECT_EQ(LiveCopies("Santa500Coins(Clone)"), 0);
    // The first gift is due at 0.8 s and the second at 0.86 s, so exactly one is out here. The
    // sixth follows at 0.8 + 5 x 0.06 = 1.1 s, before the last check.
    tw.RunUntil([&] { return since() >= 0.83; }, 2);
    EXPECT_EQ(LiveCopies("Santa500Coins(Clone)"), 1);
    tw.RunUntil([&] { return since() >= 1.2; }, 2);
    EXPECT_EQ(LiveCopies("Santa500Coins(Clone)"), 6);
}

// The laser boss's lanes burn for a moment along their whole length; the spawner throws heads.
TEST_F(FightScene, LasersLieDownTheLaneAndSpawnersThrowHeads) {
    StartFight(BossType::Laser, false);
    ASSERT_TRUE(tw.RunUntil([&] { return LiveCopies("BossLaser(Clone)") > 0; }, 15));
    Pool().ForEachLive([&](eng::GameObject& laser) {
        if (laser.Name() != "BossLaser(Clone)") return;
        const eng::Aabb box = laser.GetComponent<eng::BoxCollider>()->WorldBounds();
        EXPECT_LT(box.min.x, 0) << "it reaches past the hero";
        EXPECT_GT(box.max.x, 10);
        EXPECT_LT(box.max.z - box.min.z, 2) << "one lane wide";
        EXPECT_EQ(laser.Layer(), Player::BOSS_ATTACK_LAYER);
    });
    EXPECT_GE(tw.Audio().CountOf("LaserShot1"), 1);
    // Longer than the longer of the two laser lifetimes, 0.4 s.
    tw.RunSeconds(0.45);
    EXPECT_EQ(LiveCopies("BossLaser(Clone)"), 0) << "a laser lasts 0.35 or 0.4 s";
    RunOutCountdown();
    tw.RunSeconds(3.5);

    StartFight(BossType::Spawner, false);
    ASSERT_TRUE(tw.RunUntil([&] { return LiveCopies("ZubboSantaBulletPrefab(Clone)") > 0; }, 15));
    // The throw may play either sound, so the two counts are added.
    const int shots = tw.Audio().CountOf("ZubboShot1") + tw.Audio().CountOf("ZubboShot2");
    EXPECT_GE(shots, 1);
}

// When the attacks stop (the hero fell), the latest projectile goes at once.
TEST_F(FightScene, TheLatestProjectileGoesWhenTheAttacksStop) {
    StartFight(BossType::Shooter, false);
    ASSERT_TRUE(tw.RunUntil([&] { return LiveCopies("Santa500Coins(Clone)") > 0; }, 15));
    tw.RunFrames(1);
    eng::GameObject* latest = nullptr;
    // Several gifts can be live in the pool at once; bulletSpawned singles out the one a shooter
    // fired last. A shooter that has fired nothing, or whose projectile is gone, is passed over.
    for (int order = -1; order <= 1; ++order)
        if (eng::GameObject* b = Shooter(order).bulletSpawned.Get(); b && b->ActiveInHierarchy()) latest = b;
    ASSERT_NE(latest, nullptr);
    Fight().Started = false;
    tw.RunFrames(2);
    EXPECT_FALSE(latest->ActiveInHierarchy());
}

} // namespace

namespace {

using bosstest::FightScene;

// The countdown rests at 0 between fights, so a later fight's shooters come in closed: nothing
// until under 18 s, then an attack each time the boss comes back into a lane; bursts under way
// stop at 1.6 s.
TEST_F(FightScene, ALaterFightsShootersWaitForTheLastEighteenSeconds) {
    StartFight(BossType::Shooter);
    tw.RunSeconds(1.5);
    RunOutCountdown();
    tw.RunSeconds(3.5);
    StartFight(BossType::Laser);
    std::vector<double> at;
    // Records the time left at each attack instead of a count, so the last check can hold every
    // one of them to the 18 s limit.
    for (int order = -1; order <= 1; ++order)
        Shooter(order).Attacked.Add([&](bool, bool, bool) { at.push_back(Timer().remainingTime); });
    tw.RunUntil([&] { return Timer().remainingTime < 18.5; }, 10);
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(at.empty()) << "first attack with " << at.front() << " s left";
    tw.RunUntil([&] { return Timer().remainingTime < 3; }, 20);
    ASSERT_GE(at.size(), 2u) << "the boss keeps coming back into the lanes";
    for (double remaining : at) EXPECT_LT(remaining, 18);
}

TEST_F(FightScene, ABurstUnderWayStopsAtOnePointSixSecondsLeft) {
    StartFight(BossType::Shooter, false);
    ASSERT_TRUE(tw.RunUntil([&] { return LiveCopies("Santa500Coins(Clone)") > 0; }, 15));
    const int fired = LiveCopies("Santa500Coins(Clone)");
    // A finished burst would make the last check pass without proving anything; at least one gift
    // must still be due.
    ASSERT_LT(fired, 6) << "caught mid-burst";
    Timer().remainingTime = 1.55;
    // At 0.06 s apart, even five remaining gifts would be out within about 0.3 s, so half a second
    // would show any that were not stopped.
    tw.RunSeconds(0.5);
    EXPECT_EQ(LiveCopies("Santa500Coins(Clone)"), fired) << "no bullet after the stop";
}

} // namespace
