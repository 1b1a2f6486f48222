/*
 * Checks what happens when the hero touches something: which crashes kill, which shield is used
 * up, how death and respawn move the body, and how pickups are counted. The tests call Prepare,
 * build an object with the tag and components that matter, and mostly hand its collider straight
 * to the player's OnTriggerEnter or use the fixture's Crash. Results are read from the player, the
 * pursuer, the sound counts and a death counter fed by the player's Dead event.
 */
#include <gtest/gtest.h>

#include <string>

#include "boosters/Booster.h"
#include "platform/services/KeyValueStore.h"
#include "run/CarObstacle.h"
#include "run/Car.h"
#include "run/Obstacles.h"
#include "run_manager_fixture.h"

using runtest::RunFixture;

namespace {

enum class Target { Car, Barrier, SlideBarrier };

// The shields, slide, height and booster in force at the contact, followed by the expected result:
// whether the hero dies and whether the target is destroyed.
struct CrashCase {
    const char* name;
    Target target;
    bool blorq;
    bool tvWoman;
    bool sliding;
    bool jetpackHigh;
    bool toilet;
    bool dies;
    bool targetWrecked;
};
void PrintTo(const CrashCase& c, std::ostream* os) { *os << c.name; }

struct CrashFixture : RunFixture {
    int deaths = 0;
    // Returns the object that carries the collider, ready to be passed to the player. A car comes
    // as a child of its slot, with the two components pointing at each other; the two barriers
    // differ only in slideMode.
    eng::GameObject* MakeTarget(Target target) {
        eng::World& w = tw.GetWorld();
        // Far down the road: only the contact the test reports reaches the player, not one the
        // physics would find with the hero's own volume.
        const glm::vec3 AHEAD{40, 0, 0};
        if (target == Target::Car) {
            eng::GameObject& slotObject = w.CreateObject("CarSlot");
            slotObject.GetTransform().SetPosition(AHEAD);
            auto& slot = slotObject.AddComponent<CarObstacle>();
            eng::GameObject& carObject = w.CreateObject("Car", &slotObject.GetTransform());
            carObject.SetTag("CarObstacle");
            carObject.AddComponent<eng::BoxCollider>(glm::vec3(2, 1.5f, 1.6f));
            auto& car = carObject.AddComponent<Car>();
            car.carObstacle = &slot;
            slot.car = &car;
            return &carObject;
        }
        eng::GameObject& barrier = w.CreateObject("Barrier");
        barrier.GetTransform().SetPosition(AHEAD);
        barrier.SetTag("Obstacles");
        barrier.AddComponent<eng::BoxCollider>(glm::vec3(2, 1, 1));
        barrier.AddComponent<Obstacles>().slideMode = target == Target::SlideBarrier;
        return &barrier;
    }
    // The ability flag has to be set before Load. The death counter is attached afterwards, so it
    // counts only what the test itself causes.
    void Prepare() {
        heroHasAbility = true;
        Load();
        // Car slots clear themselves during the scene's warm-up; these tests need them to stay.
        BossFightManager::Instance->BossFight = false;
        ThePlayer().Dead.Add([this] { ++deaths; });
    }
};

class CrashRules : public CrashFixture, public ::testing::WithParamInterface<CrashCase> {};

} // namespace

TEST_P(CrashRules, ShieldsToiletSlideAndHeightDecideTheCrash) {
    const CrashCase& c = GetParam();
    Prepare();
    eng::GameObject* target = MakeTarget(c.target);
    // Wrecking a car removes the whole slot, so the parent is watched; a barrier is watched
    // itself.
    eng::GameObject* wrecked = c.target == Target::Car ? &target->GetTransform().Parent()->GetGameObject() : target;
    // The reference turns empty once the object is destroyed, which a plain pointer could not
    // tell.
    const eng::Ref<eng::GameObject> wreckedRef(wrecked);
    Player& player = ThePlayer();
    if (c.blorq) player.ActivateAbilityBlorq();
    if (c.tvWoman) player.ActivateAbilityTVWoman();
    player.slide = c.sliding;
    Boost::Instance->toilet = c.toilet;
    // 3 is the height the jetpack lifts the pivot to, so the crash is judged as if in flight
    // without running the booster.
    if (c.jetpackHigh) tw.Find("PlayerPivot")->GetTransform().SetPosition({0, 3, 0});
    player.OnTriggerEnter(*target->GetComponent<eng::Collider>());
    // Gives the destruction of a wrecked target time to take effect before the reference is read.
    tw.RunFrames(2);

    EXPECT_EQ(player._death, c.dies);
    EXPECT_EQ(deaths, c.dies ? 1 : 0);
    EXPECT_EQ(!Pursuer().alive, c.dies);
    EXPECT_EQ(Played("PlayerDeath"), c.dies ? 1 : 0);
    EXPECT_EQ(!wreckedRef, c.targetWrecked);
    // The cast is unchecked and relies on Prepare having asked for a hero with the counting
    // ability.
    auto* ability = static_cast<runtest::CountingAbility*>(Mover()._ablity.Get());
    // The lasting shield wins and leaves the one-hit shield in place.
    EXPECT_EQ(player.activateAbilityTVWoman, c.tvWoman && (c.blorq || c.dies || c.jetpackHigh));
    // With the one-hit shield alone the flag drops and the ability is stopped once. In
    // JetpackHeightIgnoresCar the flag stays up and the count is 0, so height is judged before any
    // shield is spent.
    EXPECT_EQ(ability->stops, c.tvWoman && !c.blorq && !c.jetpackHigh ? 1 : 0);
    // The toilet takes the hit in the hero's place: the ride is told to abort, and the barrier is
    // hidden but not destroyed, so the pointer to it can still be used.
    if (c.toilet) {
        EXPECT_TRUE(Boost::Instance->toiletAbort);
        EXPECT_FALSE(target->ActiveSelf());
    }
}

// The three slide cases change one condition at a time: passing under needs both a sliding hero
// and a barrier in slide mode, and either one alone still kills.
INSTANTIATE_TEST_SUITE_P(
    Crashes, CrashRules,
    ::testing::Values(CrashCase{"CarKills", Target::Car, false, false, false, false, false, true, false},
                      CrashCase{"BarrierKills", Target::Barrier, false, false, false, false, false, true, false},
                      CrashCase{"LastingShieldWrecksCar", Target::Car, true, false, false, false, false, false, true},
                      CrashCase{"OneHitShieldWrecksBarrier", Target::Barrier, false, true, false, false, false, false, true},
                      CrashCase{"BothShieldsLastingWins", Target::Car, true, true, false, false, false, false, true},
                      CrashCase{"SlideUnderSlideBarrier", Target::SlideBarrier, false, false, true, false, false, false, false},
                      CrashCase{"SlideIntoPlainBarrierKills", Target::Barrier, false, false, true, false, false, true, false},
                      CrashCase{"SlideBarrierWithoutSlideKills", Target::SlideBarrier, false, false, false, false, false, true, false},
                      CrashCase{"JetpackHeightIgnoresCar", Target::Car, false, true, false, true, false, false, false},
                      CrashCase{"ToiletRideTakesTheCrash", Target::Barrier, false, false, false, false, true, false, false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(CrashFixture, DeathStepsBackAndARespawnPutsTheHeroForward) {
    Prepare();
    const float x = Body().GetTransform().Position().x;
    Crash();
    EXPECT_EQ(ThePlayer().currentDeathType, Player::DeathType::Default);
    tw.RunSeconds(0.5);
    // Death moves the body 1.5 back along x within half a second. The respawn must undo that at
    // once, since no frame runs between PlayerRespawn and the last check.
    EXPECT_NEAR(Body().GetTransform().Position().x, x - 1.5f, 1e-3f);
    int respawns = 0;
    ThePlayer().Respawned.Add([&] { ++respawns; });
    ThePlayer().PlayerRespawn();
    EXPECT_FALSE(ThePlayer()._death);
    EXPECT_EQ(respawns, 1);
    EXPECT_NEAR(Body().GetTransform().Position().x, x, 1e-3f);
}

TEST_F(CrashFixture, CrashesAreIgnoredWhileDead) {
    Prepare();
    Crash();
    // The second contact comes while the hero is already dead, so neither the event nor the sound
    // may repeat.
    Crash();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(Played("PlayerDeath"), 1);
}

// A boss hit is one death: the final loss finishes it without a second Dead or a second step back.
TEST_F(CrashFixture, BossHitDiesOnceAndTheFinalLossEndsTheFightsAttacks) {
    Prepare();
    eng::GameObject& banner = tw.GetWorld().CreateObject("BossName");
    BossFightManager::Instance->BossName = &banner;
    BossFightManager::Instance->Started = true;
    const float x = Body().GetTransform().Position().x;
    eng::GameObject& laser = tw.GetWorld().CreateObject("Laser");
    laser.SetTag("Obstacles");
    // The layer sets this hit apart: the tag is that of an ordinary obstacle, yet the death type
    // must come out as Boss instead of Default.
    laser.SetLayer(Player::BOSS_ATTACK_LAYER);
    ThePlayer().OnTriggerEnter(laser.AddComponent<eng::BoxCollider>());
    EXPECT_EQ(ThePlayer().currentDeathType, Player::DeathType::Boss);
    EXPECT_TRUE(ThePlayer()._death);
    // The final loss follows a death that has already been counted. A second step back would leave
    // the body at x - 3 instead of x - 1.5.
    Pursuer().FinalLost();
    tw.RunSeconds(0.6);
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(BossFightManager::Instance->Started);
    EXPECT_FALSE(banner.ActiveSelf());
    EXPECT_NEAR(Body().GetTransform().Position().x, x - 1.5f, 1e-3f);
}

TEST_F(CrashFixture, ToiletMountsTheCurrentSkin) {
    Prepare();
    PlayerBoost& mounted = *ThePlayer().boosts.Get();
    mounted.ShowToilet();
    EXPECT_TRUE(DefaultSkinShown());
    // Hiding the skin in between means that the last check can pass only if the second ShowToilet
    // brings it back.
    mounted.HideToilet();
    EXPECT_FALSE(DefaultSkinShown());
    // A saved toilet the catalogue does not hold falls back to the default one.
    eng::Prefs::SetInt("CurrentToilet", 9);
    mounted.ShowToilet();
    EXPECT_TRUE(DefaultSkinShown());
}

TEST_F(CrashFixture, SlideAnimationOpensAndClosesThePassThroughWindow) {
    Prepare();
    Mover().Slide();
    tw.RunSeconds(0.15);
    // This flag belongs to the player and is separate from the mover's own slide flag. It is the
    // one the crash cases set by hand to pass under a barrier.
    EXPECT_TRUE(ThePlayer().slide);
    tw.RunSeconds(0.8);
    EXPECT_FALSE(ThePlayer().slide);
}

namespace {

// The two states in which a crash would be ignored, each tried alone, plus plain running for
// comparison.
struct PickupCase {
    const char* name;
    bool dead;
    bool lifted;
};
void PrintTo(const PickupCase& c, std::ostream* os) { *os << c.name; }

class PickupRules : public CrashFixture, public ::testing::WithParamInterface<PickupCase> {};

} // namespace

// The height and death guards are for crashes only: a pickup always reaches the booster controller.
TEST_P(PickupRules, BoosterPickupWorksWhileDeadOrLifted) {
    const PickupCase& c = GetParam();
    Prepare();
    if (c.dead) Crash();
    if (c.lifted) tw.Find("PlayerPivot")->GetTransform().SetPosition({0, 3, 0});
    eng::GameObject& pickup = tw.GetWorld().CreateObject("Pickup");
    pickup.SetTag("Buster");
    pickup.AddComponent<Booster>().Index = 2;
    // A copy taken before the contact, so the test checks for exactly one more call whatever the
    // count was.
    const QuestsExecutor::Record before = QuestsExecutor::Instance->Calls();
    ThePlayer().OnTriggerEnter(pickup.AddComponent<eng::BoxCollider>());
    EXPECT_FALSE(pickup.ActiveSelf());
    EXPECT_EQ(QuestsExecutor::Instance->Calls().pickupBoosterCalls, before.pickupBoosterCalls + 1);
    EXPECT_EQ(QuestsExecutor::Instance->Calls().lastBoosterIndex, 2);
    // The pickup must not bring a dead hero back, nor harm a living one.
    EXPECT_EQ(ThePlayer()._death, c.dead);
}

INSTANTIATE_TEST_SUITE_P(Pickups, PickupRules,
                         ::testing::Values(PickupCase{"Running", false, false}, PickupCase{"Dead", true, false},
                                           PickupCase{"LiftedByJetpack", false, true}),
                         [](const auto& p) { return std::string(p.param.name); });
