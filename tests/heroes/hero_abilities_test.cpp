/*
 * Plays hero abilities in a real run and checks what is on, how fast the road moves and that
 * everything is put back afterwards. The HeroRun fixture starts a run with a chosen hero; a test
 * then presses an ability button by name, lets time pass and looks at body parts, sounds, spawned
 * objects and the time scale. Simple abilities share one table of timed looks, while those that
 * change the clock, the sky, materials or the shield have tests of their own. Two clocks matter:
 * RunSeconds() counts real seconds, whereas the abilities count game seconds, which pass faster
 * while the time scale is raised.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "boosters/Boost.h"
#include "hero_run_fixture.h"
#include "heroes/BlorfAbility.h"
#include "heroes/MoonTitanAbility.h"
#include "heroes/SpeakerManAbility.h"
#include "heroes/TVWomanAbility.h"
#include "heroes/TvManTitanAbility.h"
#include "heroes/VantuzManAbility.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderers.h"
#include "platform/services/Audio.h"
#include "run/Car.h"
#include "run/CarObstacle.h"
#include "run/Player.h"
#include "run/Projectiles.h"
#include "run/RunnerChunk.h"
#include "platform/ui/Widgets.h"

namespace {

using herotest::HeroRun;

// One look at the run some seconds of game time after the ability button was pressed.
struct Look {
    // Game seconds since the press, not real seconds.
    double at;
    const char* what;
    std::function<void(HeroRun&)> check;
};

// The hero is a catalogue index. Looks must be in rising order because the run only moves forward:
// an earlier time placed after a later one would be checked too late.
struct Timeline {
    const char* name;
    int hero;
    std::vector<Look> looks; // in time order
};
void PrintTo(const Timeline& c, std::ostream* os) { *os << c.name; }

constexpr float CRAWL = HeroRun::CRAWL;

// Speeds are given as a factor of the fixture's crawl speed, so 2 means the ability has doubled
// the road and 1 that it has given the speed back.
void Speed(HeroRun& r, float factor) { EXPECT_NEAR(r.RoadSpeed(), CRAWL * factor, 1e-6f); }
void Part(HeroRun& r, const char* name, bool shown) { EXPECT_EQ(r.PartShown(name), shown) << name; }
// Counts only objects that are active together with all their parents, so a hidden copy counts as
// gone. The comparison adds 1 or 0 for each object.
int Count(HeroRun& r, const char* name) {
    int n = 0;
    r.tw.GetWorld().ForEachObject([&](eng::GameObject& o) { n += o.Name() == name && o.ActiveInHierarchy(); });
    return n;
}
// Asks whether the clip was started at any time so far; it stays true after the sound has ended.
bool Played(HeroRun& r, const char* clip) { return r.tw.Audio().CountOf(clip) > 0; }

class AbilityTimelines : public HeroRun, public ::testing::WithParamInterface<Timeline> {};

// Each hero's ability in the order its class plays it: what is on at each moment, the road speed
// doubled and halved again, the sounds, and everything put back at the end.
TEST_P(AbilityTimelines, PlayInTheirOrderAndPutEverythingBack) {
    const Timeline& t = GetParam();
    Start(t.hero);
    ASSERT_NE(Skill(), nullptr);
    ASSERT_TRUE(tw.PressButton("AbilityButton"));
    // Read right after the press, so the looks measure from the ability's start and not from the
    // start of the run.
    const double pressed = tw.GetWorld().GameTime();
    for (const Look& look : t.looks) {
        ASSERT_TRUE(tw.RunUntil([&] { return tw.GetWorld().GameTime() - pressed >= look.at; }, 60));
        // Adds the look's description and time to failures inside its check, which would otherwise
        // only point at a shared helper such as Speed().
        SCOPED_TRACE(std::string(look.what) + " at " + std::to_string(look.at) + " s");
        look.check(*this);
    }
    // None of the heroes in this table may leave the game clock changed.
    EXPECT_EQ(eng::Time::TimeScale(), 1);
}

// The looks sit closely around each change, so an early or late switch is caught. TVMan's beam
// starts at 0.7 s and lasts 5.5 s, so it ends at 6.2 s and is looked at at 6.1 and 6.3 s.
INSTANTIATE_TEST_SUITE_P(
    Heroes, AbilityTimelines,
    ::testing::Values(
        Timeline{"RoyalCamera",
                 3,
                 {{0.6, "before the 0.7 s wait", [](HeroRun& r) { Speed(r, 1); Part(r, "AbilityMagnet", false); }},
                  {0.8, "road x2 and the magnet",
                   [](HeroRun& r) {
                       // The road is doubled from 0.7 s for 7 s, so it is back at 7.7 s. The
                       // magnet stays 6 s longer, until 13.7 s, which is why the last look comes
                       // at 13.8 s.
                       Speed(r, 2);
                       Part(r, "AbilityMagnet", true);
                       EXPECT_TRUE(Played(r, "SpeakerManTitanAbility"));
                   }},
                  {7.8, "road x0.5; the magnet lingers", [](HeroRun& r) { Speed(r, 1); Part(r, "AbilityMagnet", true); }},
                  {13.8, "the magnet off 6 s later", [](HeroRun& r) { Part(r, "AbilityMagnet", false); }}}},
        Timeline{"SpeakerMan",
                 4,
                 {{0.6, "before the wave", [](HeroRun& r) { EXPECT_EQ(Count(r, "SoundWave(Clone)"), 0); }},
                  {0.8, "the wave and road x2",
                   [](HeroRun& r) {
                       EXPECT_EQ(Count(r, "SoundWave(Clone)"), 1);
                       Speed(r, 2);
                       Part(r, "AbilityMagnet", true);
                   }},
                  {2.1, "road x0.5 as the wave shrinks",
                   [](HeroRun& r) {
                       // The road slows down before the ability is over: the wave still exists and
                       // isCooldown still holds back the super ability until the next look.
                       Speed(r, 1);
                       EXPECT_TRUE(r.Skill()->isCooldown);
                       EXPECT_EQ(Count(r, "SoundWave(Clone)"), 1);
                   }},
                  {3.1, "the wave gone, the magnet off, the super ability free",
                   [](HeroRun& r) {
                       EXPECT_EQ(Count(r, "SoundWave(Clone)"), 0);
                       Part(r, "AbilityMagnet", false);
                       EXPECT_FALSE(r.Skill()->isCooldown);
                   }}}},
        Timeline{"TVMan",
                 5,
                 {{0.6, "before the beam", [](HeroRun& r) { Part(r, "TvGlow", false); }},
                  {0.8, "the beam", [](HeroRun& r) { Part(r, "TvGlow", true); EXPECT_TRUE(Played(r, "TvManAbility")); }},
                  {6.1, "still on", [](HeroRun& r) { Part(r, "TvGlow", true); }},
                  {6.3, "off after 5.5 s", [](HeroRun& r) { Part(r, "TvGlow", false); }}}},
        Timeline{"TVManTitan",
                 12,
                 {{0.1, "two televisions at their places and the magnet",
                   [](HeroRun& r) {
                       // The cast is only valid because index 12 puts a TvManTitanAbility on the
                       // body; the hero number and the type must be changed together.
                       auto& a = static_cast<TvManTitanAbility&>(*r.Skill());
                       for (std::size_t i = 0; i < 2; ++i) {
                           // ASSERT leaves only this lambda when it fails, so the empty handle is
                           // not used below, but the later looks still run.
                           ASSERT_TRUE(a.tvObject[i]);
                           const glm::vec3 p = a.tvObject[i].Get()->GetTransform().Position();
                           EXPECT_NEAR(glm::distance(p, a.spawnPosition[i]), 0, 1e-4);
                       }
                       Part(r, "AbilityMagnet", true);
                   }},
                  {7.1, "vanishing",
                   [](HeroRun& r) {
                       auto& a = static_cast<TvManTitanAbility&>(*r.Skill());
                       ASSERT_TRUE(a.tvObject[0]);
                       // The televisions are still there at this look, playing their "Vanish"
                       // state; they are gone only by the next one.
                       EXPECT_EQ(a.tvObject[0].Get()->GetComponent<eng::Animator>()->GetCurrentStateShortNameHash(0),
                                 eng::Animator::StringToHash("Vanish"));
                   }},
                  {8.1, "gone, magnet off, cooldown flag down",
                   [](HeroRun& r) {
                       EXPECT_EQ(Count(r, "FlyingTv(Clone)"), 0);
                       Part(r, "AbilityMagnet", false);
                       EXPECT_FALSE(r.Skill()->isCooldown);
                   }}}},
        Timeline{"VantuzMan",
                 7,
                 {{0.3, "the strike's sound, no fault yet",
                   [](HeroRun& r) {
                       EXPECT_TRUE(Played(r, "VantuzHit"));
                       EXPECT_EQ(Count(r, "RoadFault(Clone)"), 0);
                   }},
                  {0.5, "the fault ahead in the hero's lane at 0.92",
                   [](HeroRun& r) {
                       auto& a = static_cast<VantuzManAbility&>(*r.Skill());
                       ASSERT_TRUE(a.vantuzObject);
                       const glm::vec3 p = a.vantuzObject.Get()->GetTransform().Position();
                       const glm::vec3 point = a.faulTransform.Get()->GetTransform().Position();
                       // Only x and z follow the ability's point. The height is fixed at 0.92,
                       // whatever the height of the point itself.
                       EXPECT_FLOAT_EQ(p.y, 0.92f);
                       EXPECT_NEAR(p.x, point.x, 1e-4);
                       EXPECT_NEAR(p.z, point.z, 1e-4);
                   }},
                  {2.0, "gone after 1.5 s", [](HeroRun& r) { EXPECT_EQ(Count(r, "RoadFault(Clone)"), 0); }}}},
        Timeline{"CameraManTitan",
                 10,
                 {{0.2, "the sound, before the flame",
                   [](HeroRun& r) {
                       // The sound comes first: at 0.2 s it has started, but the flame, the magnet
                       // and the faster road only follow by 0.4 s.
                       EXPECT_TRUE(Played(r, "CameraManTitanAbility"));
                       Part(r, "FlameTrigger", false);
                   }},
                  {0.4, "flame, magnet, road x2",
                   [](HeroRun& r) {
                       Part(r, "FlameTrigger", true);
                       Part(r, "AbilityMagnet", true);
                       Speed(r, 2);
                   }},
                  {5.4, "all off and road x0.5",
                   [](HeroRun& r) {
                       Part(r, "FlameTrigger", false);
                       Part(r, "AbilityMagnet", false);
                       Speed(r, 1);
                   }}}},
        Timeline{"Iron",
                 11,
                 {{0.4, "flame and road x2", [](HeroRun& r) { Part(r, "FlameTrigger", true); Speed(r, 2); }},
                  {2.2, "still on", [](HeroRun& r) { Part(r, "FlameTrigger", true); }},
                  {2.4, "off after 2 s", [](HeroRun& r) { Part(r, "FlameTrigger", false); Speed(r, 1); }}}},
        Timeline{"CameraWoman",
                 6,
                 {{0.1, "the throw's sound, no knife yet",
                   [](HeroRun& r) {
                       EXPECT_TRUE(Played(r, "CameraWomanAbility"));
                       EXPECT_EQ(Count(r, "ThrownKnife(Clone)"), 0);
                   }},
                  {0.3, "the knife flies ahead",
                   [](HeroRun& r) {
                       ASSERT_EQ(Count(r, "ThrownKnife(Clone)"), 1);
                       const eng::GameObject* knife = r.tw.Find("ThrownKnife(Clone)");
                       // Forward along the road is +x here, so a knife ahead of the hero has a
                       // larger x than the hand's throw point.
                       EXPECT_GT(knife->GetTransform().Position().x, r.BodyPart("ThrowPoint")->GetTransform().Position().x);
                   }},
                  {8.5, "a knife that met nothing vanishes after 8 s", [](HeroRun& r) { EXPECT_EQ(Count(r, "ThrownKnife(Clone)"), 0); }}}}),
    [](const ::testing::TestParamInfo<Timeline>& c) { return std::string(c.param.name); });

// A car on its slot touching the player, as the road brings one.
struct CarOnRoad {
    // A weak handle, so a test can see that the slot has been destroyed without touching freed
    // memory.
    eng::Ref<CarObstacle> slot;
    eng::Collider* collider = nullptr;
    explicit CarOnRoad(eng::World& w) {
        auto& slotObject = w.CreateObject("TestCarSlot");
        auto& s = slotObject.AddComponent<CarObstacle>();
        auto& carObject = w.CreateObject("TestCar", &slotObject.GetTransform());
        carObject.SetTag("CarObstacle");
        collider = &carObject.AddComponent<eng::BoxCollider>(glm::vec3(1), glm::vec3(0), true);
        auto& car = carObject.AddComponent<Car>();
        car.carObstacle = &s;
        s.car = &car;
        // Parked 50 units below the origin, away from the running hero. The test causes the hit
        // itself by handing the collider to Player::OnTriggerEnter(), so its moment is exact.
        slotObject.GetTransform().SetPosition({0, -50, 0});
        slot = &s;
    }
};

// The shield ends in two steps: the protection, the time scale and the animation flag go back at
// 12 game seconds, while the shield part is still swapped for the television prop within the
// following second.
TEST_F(HeroRun, TheTelevisionShieldRunsTwelveGameSecondsAtOnePointFiveWithoutAHit) {
    Start(9);
    auto& a = static_cast<TVWomanAbility&>(*Skill());
    ASSERT_TRUE(PartShown("TvProp"));
    ASSERT_TRUE(tw.PressButton("AbilityButton"));
    tw.RunFrames(1);
    EXPECT_EQ(eng::Time::TimeScale(), 1.5f);
    EXPECT_TRUE(Player::Instance->activateAbilityTVWoman);
    EXPECT_TRUE(PartShown("TvShield"));
    EXPECT_FALSE(PartShown("TvProp"));
    EXPECT_TRUE(a.animator->GetBool("TvWomanAbility"));
    EXPECT_TRUE(a.tvAnimator->GetBool("TvActivate"));
    EXPECT_EQ(tw.Audio().CountOf("TvWomanAbility"), 1);
    const double start = tw.GetWorld().GameTime();
    tw.RunSeconds(7.9); // real seconds: 11.85 of game time
    EXPECT_TRUE(a.isActivate);
    // 8 real seconds at 1.5 make 12 game seconds, so this step crosses the end, and its last part
    // runs at normal speed again.
    tw.RunSeconds(0.2);
    EXPECT_NEAR(tw.GetWorld().GameTime() - start, 12.15, 0.05);
    EXPECT_FALSE(a.isActivate);
    EXPECT_FALSE(Player::Instance->activateAbilityTVWoman);
    EXPECT_EQ(eng::Time::TimeScale(), 1);
    EXPECT_FALSE(PartShown("WomanDestroyer")) << "no burst without a hit";
    EXPECT_FALSE(a.animator->GetBool("TvWomanAbility"));
    tw.RunSeconds(1);
    EXPECT_FALSE(PartShown("TvShield"));
    EXPECT_TRUE(PartShown("TvProp"));
}

TEST_F(HeroRun, AHitOnTheShieldWrecksTheCarBurstsForHalfASecondAndEndsItAtOnce) {
    Start(9);
    // Car slots remove themselves in the scene's first 7 s.
    tw.RunSeconds(7);
    ASSERT_TRUE(tw.PressButton("AbilityButton"));
    tw.RunSeconds(1);
    CarOnRoad car(tw.GetWorld());
    tw.RunFrames(1);
    ASSERT_TRUE(car.slot) << "the car stands on the road until the hit";
    // The checks right below run before another frame, so the shield's end, the normal time scale
    // and the burst must all happen inside this call. The car's removal is given two frames.
    Player::Instance->OnTriggerEnter(*car.collider);
    EXPECT_FALSE(Player::Instance->activateAbilityTVWoman);
    EXPECT_FALSE(Player::Instance->_death);
    EXPECT_EQ(eng::Time::TimeScale(), 1);
    EXPECT_TRUE(PartShown("WomanDestroyer"));
    tw.RunFrames(2);
    EXPECT_FALSE(car.slot) << "the car went up with an explosion";
    // Still just short of the half second the burst lasts; the 0.1 s further down goes past it.
    tw.RunSeconds(0.45);
    EXPECT_TRUE(PartShown("WomanDestroyer"));
    tw.RunSeconds(0.1);
    EXPECT_FALSE(PartShown("WomanDestroyer"));
    tw.RunSeconds(0.5);
    EXPECT_TRUE(PartShown("TvProp"));
}

TEST_F(HeroRun, SeeThroughTurnsEveryPartAndTheVolumeOffThenGivesBackExactlyWhatWasThere) {
    Start(13);
    auto& a = static_cast<MoonTitanAbility&>(*Skill());
    // The renderers are collected before the press, and the same pointers are read again later.
    // The material names are copied in the same order, so entry i of both lists belongs to the
    // same part.
    std::vector<eng::MeshRenderer*> parts;
    Movement::Instance->Target()->GetComponentsInChildren<eng::MeshRenderer>(parts);
    std::vector<std::string> before;
    for (const eng::MeshRenderer* p : parts) before.push_back(p->material);
    ASSERT_TRUE(tw.PressButton("AbilityButton"));
    tw.RunFrames(1);
    EXPECT_FALSE(a._collider->Enabled());
    for (const eng::MeshRenderer* p : parts) EXPECT_EQ(p->material, "seeThrough") << p->GetGameObject().Name();
    // Parts and collider change at once, but the road is only looked at after 0.4 s, since its
    // doubling need not come with the press.
    tw.RunSeconds(0.4);
    EXPECT_NEAR(RoadSpeed(), CRAWL * 2, 1e-6f);
    tw.RunSeconds(5);
    EXPECT_TRUE(a._collider->Enabled());
    // Each part is compared with its own earlier material, so giving all parts one common material
    // back would fail.
    for (std::size_t i = 0; i < parts.size(); ++i) EXPECT_EQ(parts[i]->material, before[i]);
    EXPECT_NEAR(RoadSpeed(), CRAWL, 1e-6f);
}

TEST_F(HeroRun, TheDanceRunsTwentyGameSecondsAtOnePointSevenUnderALimeSky) {
    Start(14);
    const eng::RenderSettings& sky = tw.GetWorld().Render();
    // The sky has to start white, or the return to white at the end would prove nothing.
    ASSERT_EQ(sky.skyTint, glm::vec4(1));
    ASSERT_TRUE(tw.PressButton("AbilityButton"));
    tw.RunFrames(1);
    EXPECT_EQ(eng::Time::TimeScale(), 1.7f);
    EXPECT_TRUE(Player::Instance->activateAbilityBlorq);
    EXPECT_TRUE(PartShown("BlorfWave"));
    EXPECT_TRUE(Shown("PinkEffect"));
    // The lime tint is red 0xCA, or 202 of 255, about 0.79, with full green and no blue.
    EXPECT_NEAR(sky.skyTint.r, 0xCA / 255.0f, 1e-5);
    EXPECT_EQ(sky.skyTint.g, 1);
    EXPECT_EQ(sky.skyTint.b, 0);
    EXPECT_TRUE(Skill()->animator->GetBool("BlorqDance"));
    tw.RunSeconds(11.7); // 19.9 s of game time
    EXPECT_TRUE(Player::Instance->activateAbilityBlorq);
    // 11.9 real seconds at 1.7 make 20.23 game seconds, just past the dance's 20.
    tw.RunSeconds(0.2);
    EXPECT_FALSE(Player::Instance->activateAbilityBlorq);
    EXPECT_EQ(eng::Time::TimeScale(), 1);
    EXPECT_FALSE(PartShown("BlorfWave"));
    EXPECT_FALSE(Shown("PinkEffect"));
    EXPECT_EQ(sky.skyTint, glm::vec4(1));
}

// The 15-s cooldown is shorter than the 20-s dance: pressed again while dancing, the new dance
// runs its full 20 s instead of ending with the first one and leaving the hero unshielded.
TEST_F(HeroRun, ADanceStartedDuringTheLastOneLastsItsOwnTwentySeconds) {
    Start(14);
    ASSERT_TRUE(tw.PressButton("AbilityButton"));
    const double first = tw.GetWorld().GameTime();
    // The button becoming usable marks the end of the cooldown. At 1.7 the 15 game seconds pass in
    // just under 9 real ones, well inside the limit of 20.
    ASSERT_TRUE(tw.RunUntil([&] { return tw.Get<eng::Button>("AbilityButton")->interactable; }, 20));
    EXPECT_NEAR(tw.GetWorld().GameTime() - first, 15, 0.1);
    ASSERT_TRUE(tw.PressButton("AbilityButton"));
    const double second = tw.GetWorld().GameTime();
    // At 21 s the first dance's own end has passed, while the second, started at about 15 s, is
    // only some 6 s in. An end that does not check which dance it belongs to would switch the
    // shield off here.
    ASSERT_TRUE(tw.RunUntil([&] { return tw.GetWorld().GameTime() - first >= 21; }, 20));
    EXPECT_TRUE(Player::Instance->activateAbilityBlorq) << "the first dance's end leaves the second one on";
    EXPECT_EQ(eng::Time::TimeScale(), 1.7f);
    // The second dance ends about 35 s after the first press, and only then may the clock and the
    // sky go back.
    ASSERT_TRUE(tw.RunUntil([&] { return !Player::Instance->activateAbilityBlorq; }, 20));
    EXPECT_NEAR(tw.GetWorld().GameTime() - second, 20, 0.1);
    EXPECT_EQ(eng::Time::TimeScale(), 1);
    EXPECT_EQ(tw.GetWorld().Render().skyTint, glm::vec4(1));
}

TEST_F(HeroRun, LeavingTheRunMidDanceLeavesNoTintAndNoSpeedBehind) {
    Start(14);
    ASSERT_TRUE(tw.PressButton("AbilityButton"));
    tw.RunSeconds(2);
    // Confirms that the tint is really on before leaving, so that the white sky in the menu means
    // it was cleaned up.
    ASSERT_NE(tw.GetWorld().Render().skyTint, glm::vec4(1));
    tw.LoadScene(content::MENU_SCENE);
    // The scene is left after only 2 s, long before the dance would end by itself, so the clean-up
    // must come from leaving the run.
    tw.RunSeconds(0.5);
    EXPECT_EQ(tw.GetWorld().Render().skyTint, glm::vec4(1));
    EXPECT_EQ(eng::Time::TimeScale(), 1);
}

// The flight begins about 1 s after the press and lasts 6 s. The looks at roughly 0.9 and 1.1 s
// surround its start, and those at 6.9 and 7.1 s its end.
TEST_F(HeroRun, TheSuperFlightLastsSixSecondsThenTheButtonsComeBack) {
    Start(4);
    ASSERT_TRUE(tw.PressButton("SuperAbilityButton"));
    tw.RunFrames(1);
    // Both buttons are hidden for the whole flight, so neither ability can be started on top of
    // it.
    EXPECT_FALSE(Shown("AbilityButton"));
    EXPECT_FALSE(Shown("SuperAbilityButton"));
    EXPECT_TRUE(PartShown("SoundWaveTrigger"));
    EXPECT_TRUE(tw.Audio().CountOf("SpeakerManTitanSuperAbility") == 1);
    tw.RunSeconds(0.9);
    EXPECT_FALSE(Boost::Instance->jetpack);
    tw.RunSeconds(0.2);
    EXPECT_TRUE(Boost::Instance->jetpack);
    EXPECT_TRUE(PartShown("FlyEffect"));
    EXPECT_TRUE(PartShown("AbilityMagnet"));
    tw.RunSeconds(5.8);
    EXPECT_TRUE(Boost::Instance->jetpack);
    tw.RunSeconds(0.2);
    EXPECT_FALSE(Boost::Instance->jetpack);
    EXPECT_FALSE(PartShown("FlyEffect"));
    EXPECT_FALSE(PartShown("SoundWaveTrigger"));
    EXPECT_FALSE(PartShown("AbilityMagnet"));
    EXPECT_FALSE(Skill()->isCooldownSupedAbitlity);
    EXPECT_TRUE(Shown("AbilityButton"));
    EXPECT_TRUE(Shown("SuperAbilityButton"));
}

} // namespace

namespace {

TEST_F(HeroRun, TheWeaponInTheHandShowsWhileTheBlasterIsOn) {
    Start(0);
    ASSERT_NE(Boost::Instance, nullptr);
    EXPECT_FALSE(PartShown("Weapon"));
    // The event is raised directly, without picking up a blaster, so this checks only that the
    // hand's weapon follows it both ways.
    Boost::Instance->GunActive.Invoke(true);
    EXPECT_TRUE(PartShown("Weapon"));
    Boost::Instance->GunActive.Invoke(false);
    EXPECT_FALSE(PartShown("Weapon"));
}

} // namespace

namespace {

// The chunk an ability finds at the start is a start chunk the road removes a few seconds in; the
// speed stays within reach through its spawner.
TEST_F(HeroRun, TheRoadSpeedStaysWithinReachAfterTheStartChunkIsGone) {
    // Hero 10 doubles the road by 0.4 s and gives the speed back by 5.4 s, which are the two
    // moments looked at below.
    Start(10);
    tw.RunFrames(1);
    std::vector<RunnerChunk*> chunks;
    tw.GetWorld().FindObjectsOfType(chunks);
    // The chunks are removed before the press, so the ability has to change the speed without any
    // chunk that existed when it was set up.
    for (RunnerChunk* chunk : chunks) eng::Destroy(chunk->GetGameObject());
    tw.RunFrames(1);
    ASSERT_TRUE(tw.PressButton("AbilityButton"));
    tw.RunSeconds(0.4);
    // Checking the doubled speed first matters: an ability that lost hold of the road would leave
    // it at the crawl and still pass the last check.
    EXPECT_NEAR(RoadSpeed(), CRAWL * 2, 1e-6f);
    tw.RunSeconds(5);
    EXPECT_NEAR(RoadSpeed(), CRAWL, 1e-6f);
}

} // namespace
