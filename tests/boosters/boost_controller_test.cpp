#include <gtest/gtest.h>

#include <vector>

#include "support/case_names.h"
#include "boost_fixture.h"
#include "platform/core/Time.h"
#include "platform/services/KeyValueStore.h"
#include "run/PlayerTakeCoins.h"

namespace {

using boosttest::BoostFixture;

struct KindCase {
    int index;
    const char* flagName; // the hero's animation flag, or "" for none
    const char* ownClip;  // the booster's own sound beside the pickup sound
    const char* counter;
};
// The pickup index's booster, as the player knows it.
const char* BoosterName(int index) {
    static const char* NAMES[] = {"ToiletRide", "Blaster", "Jetpack", "DoubleCoins"};
    return index >= 0 && index < 4 ? NAMES[index] : "NoBooster";
}
void PrintTo(const KindCase& c, std::ostream* os) { *os << BoosterName(c.index); }

class EachBooster : public BoostFixture, public ::testing::WithParamInterface<KindCase> {
protected:
    bool On(int index) {
        const Boost& b = TheBoost();
        switch (index) {
        case Boost::TOILET: return b.toilet;
        case Boost::BLASTER: return b.laser;
        case Boost::JETPACK: return b.jetpack;
        default: return b.boostCoin;
        }
    }
    bool LooksOn(int index) { return index == Boost::TOILET ? ToiletShown() : ModelShown(index); }
};

// Every booster: on with its model, bar, flag and sounds, reported to the quests and counted; its
// bar runs down over its duration; then everything it switched on is off again.
TEST_P(EachBooster, RunsForItsDurationWithModelBarAndFlag) {
    const KindCase& c = GetParam();
    StartBoostedRun();
    const int quests = QuestsExecutor::Instance->Calls().pickupBoosterCalls;
    TheBoost().ActiveBoost(c.index);
    EXPECT_TRUE(On(c.index));
    EXPECT_TRUE(LooksOn(c.index));
    EXPECT_TRUE(BarShown(c.index));
    if (*c.flagName) {
        EXPECT_TRUE(Flag(c.flagName));
    }
    EXPECT_EQ(Played("PickupBooster"), 1);
    EXPECT_EQ(Played(c.ownClip), 1);
    EXPECT_EQ(QuestsExecutor::Instance->Calls().pickupBoosterCalls, quests + 1);
    EXPECT_EQ(QuestsExecutor::Instance->Calls().lastBoosterIndex, c.index);
    EXPECT_EQ(tw.Counts().Get(c.counter), 1);

    const float duration = static_cast<float>(configs[static_cast<std::size_t>(c.index)].Duration[0]);
    tw.RunSeconds(duration / 2);
    EXPECT_NEAR(Fill(c.index), 0.5f, 0.03f);
    EXPECT_TRUE(On(c.index));
    tw.RunSeconds(duration / 2 - 0.05);
    EXPECT_TRUE(On(c.index)) << "still on just before its end";
    tw.RunSeconds(0.1);
    EXPECT_FALSE(On(c.index));
    EXPECT_FALSE(LooksOn(c.index));
    EXPECT_FALSE(BarShown(c.index));
    if (*c.flagName) {
        EXPECT_FALSE(Flag(c.flagName));
    }
}

INSTANTIATE_TEST_SUITE_P(Boosters, EachBooster,
                         ::testing::Values(KindCase{Boost::TOILET, "Toilet", "ToiletRide", "boosters.pickup.toilet"},
                                           KindCase{Boost::BLASTER, "Gun", "PickupBooster", "boosters.pickup.blaster"},
                                           KindCase{Boost::JETPACK, "Fly", "JetpackThrust", "boosters.pickup.jetpack"},
                                           KindCase{Boost::DOUBLE_COINS, "", "DoubleCoins", "boosters.pickup.doublecoins"}), casenames::ByPrint());

TEST_F(BoostFixture, AZeroSecondBoosterStillTakesAFrameAStep) {
    configs[Boost::DOUBLE_COINS].Duration = {0};
    StartBoostedRun();
    TheBoost().ActiveBoost(Boost::DOUBLE_COINS);
    tw.RunFrames(99);
    EXPECT_TRUE(TheBoost().boostCoin);
    tw.RunFrames(1);
    EXPECT_FALSE(TheBoost().boostCoin);
}

// The countdown counts game time: a pause holds it and the bar with it.
TEST_F(BoostFixture, APauseHoldsTheCountdown) {
    StartBoostedRun();
    TheBoost().ActiveBoost(Boost::DOUBLE_COINS);
    tw.RunSeconds(1);
    const float fill = Fill(Boost::DOUBLE_COINS);
    eng::Time::SetTimeScale(0);
    tw.RunSeconds(5);
    EXPECT_FLOAT_EQ(Fill(Boost::DOUBLE_COINS), fill);
    eng::Time::SetTimeScale(1);
    tw.RunSeconds(0.9);
    EXPECT_TRUE(TheBoost().boostCoin);
    tw.RunSeconds(0.2);
    EXPECT_FALSE(TheBoost().boostCoin);
}

// A level bought meanwhile counts from the next activation: the running countdown keeps the
// duration it started with.
TEST_F(BoostFixture, ABoughtLevelCountsFromTheNextActivation) {
    configs[Boost::BLASTER].MaxLevel = 1;
    configs[Boost::BLASTER].Price = {100};
    configs[Boost::BLASTER].Duration = {2, 4};
    StartBoostedRun();
    TheBoost().ActiveBoost(Boost::BLASTER);
    tw.RunSeconds(1);
    eng::Prefs::SetInt("BoosterLevelBlaster", 1);
    tw.RunSeconds(1.1);
    EXPECT_FALSE(TheBoost().laser) << "the running blaster ends at its own 2 s";
    TheBoost().ActiveBoost(Boost::BLASTER);
    tw.RunSeconds(3.9);
    EXPECT_TRUE(TheBoost().laser) << "the next one lasts the new level's 4 s";
    EXPECT_NEAR(Fill(Boost::BLASTER), 0.025f, 0.02f);
    tw.RunSeconds(0.2);
    EXPECT_FALSE(TheBoost().laser);
}

class SecondPickup : public BoostFixture, public ::testing::WithParamInterface<int> {};

// A second pickup of the toilet ride, the blaster or double coins restarts its countdown from full.
TEST_P(SecondPickup, RestartsTheCountdownFromFull) {
    const int index = GetParam();
    StartBoostedRun();
    TheBoost().ActiveBoost(index);
    tw.RunSeconds(1.5);
    TheBoost().ActiveBoost(index);
    EXPECT_NEAR(Fill(index), 1.0f, 0.011f);
    tw.RunSeconds(1.8);
    EXPECT_TRUE(BarShown(index)) << "the first countdown's end does not cut the second short";
    EXPECT_NEAR(Fill(index), 0.1f, 0.03f);
    tw.RunSeconds(0.3);
    EXPECT_FALSE(BarShown(index));
}

INSTANTIATE_TEST_SUITE_P(Boosters, SecondPickup, ::testing::Values(Boost::TOILET, Boost::BLASTER, Boost::DOUBLE_COINS),
                         [](const ::testing::TestParamInfo<int>& c) { return std::string(BoosterName(c.param)); });

TEST_F(BoostFixture, JetpackFlightTriplesTheRoadRaisesTheScoreAndLandsAgain) {
    StartBoostedRun();
    std::vector<bool> raised;
    const auto id = TheBoost().JetpackActive.Add([&raised](bool on) { raised.push_back(on); });
    const float speed = Speed();
    const float multiplier = Multiplier();
    eng::Rigidbody& body = *tw.Find("PlayerPivot")->GetComponent<eng::Rigidbody>();
    body.SetKinematic(false);
    eng::GameObject& dust = tw.GetWorld().CreateObject("Dust");
    dust.SetActive(false);
    TheBoost()._landingEffect = &dust;
    TheBoost().ActiveBoost(Boost::JETPACK);
    EXPECT_FLOAT_EQ(Speed(), speed * 3);
    EXPECT_FALSE(Spawner().speedIncreasing);
    EXPECT_FLOAT_EQ(Multiplier(), multiplier + 5);
    EXPECT_TRUE(body.IsKinematic());
    EXPECT_TRUE(tw.Audio().IsLooping("JetpackThrust"));
    EXPECT_GT(chunk->GetTransform().ChildCount(), 0) << "a line of air coins is laid";
    tw.RunSeconds(0.7);
    EXPECT_NEAR(tw.Find("PlayerPivot")->GetTransform().LocalPosition().y, 3, 0.01f);
    tw.RunSeconds(1.4);
    EXPECT_FALSE(TheBoost().jetpack);
    EXPECT_NEAR(Speed(), speed, 1e-5f);
    EXPECT_FALSE(Spawner().speedIncreasing) << "the road's own rise stays off after a flight";
    EXPECT_FLOAT_EQ(Multiplier(), multiplier);
    EXPECT_FALSE(body.IsKinematic());
    EXPECT_FALSE(tw.Audio().IsLooping("JetpackThrust"));
    EXPECT_EQ(raised, (std::vector<bool>{true, false}));
    TheBoost().JetpackActive.RemoveId(id);
    // The fall ends on the road with a puff of dust.
    EXPECT_FALSE(dust.ActiveSelf());
    tw.Find("PlayerPivot")->GetTransform().SetLocalPosition({0, 0, 0});
    tw.RunFrames(2);
    EXPECT_TRUE(dust.ActiveSelf());
}

// A second jetpack during a flight starts a parallel one: each end undoes its own share.
TEST_F(BoostFixture, SecondJetpackFlightStacksAndEachEndUndoesItsShare) {
    StartBoostedRun();
    const float speed = Speed();
    const float multiplier = Multiplier();
    TheBoost().ActiveBoost(Boost::JETPACK);
    tw.RunSeconds(1);
    TheBoost().ActiveBoost(Boost::JETPACK);
    EXPECT_FLOAT_EQ(Speed(), speed * 9);
    EXPECT_FLOAT_EQ(Multiplier(), multiplier + 10);
    tw.RunSeconds(1.1);
    EXPECT_FALSE(TheBoost().jetpack) << "the first end already switches the flight off";
    EXPECT_FALSE(ModelShown(Boost::JETPACK));
    EXPECT_FLOAT_EQ(Speed(), speed * 3);
    EXPECT_FLOAT_EQ(Multiplier(), multiplier + 5);
    tw.RunSeconds(1);
    EXPECT_NEAR(Speed(), speed, 1e-5f);
    EXPECT_FLOAT_EQ(Multiplier(), multiplier);
}

// A flight sets the toilet ride aside and resumes it afterwards with the steps it had left, its
// bar at the remaining fraction, and the ride then runs its full remaining time.
TEST_F(BoostFixture, FlightSuspendsTheToiletRideAndResumesItWithTheStepsLeft) {
    configs[Boost::TOILET].Duration = {4};
    configs[Boost::JETPACK].Duration = {2};
    StartBoostedRun();
    TheBoost().ActiveBoost(Boost::TOILET);
    tw.RunSeconds(1);
    TheBoost().ActiveBoost(Boost::JETPACK);
    EXPECT_FALSE(TheBoost().toilet);
    EXPECT_FALSE(ToiletShown());
    EXPECT_FALSE(BarShown(Boost::TOILET));
    EXPECT_FALSE(Flag("Toilet"));
    const int step = TheBoost().stepToilet;
    EXPECT_NEAR(step, 25, 1);
    tw.RunSeconds(1.9);
    EXPECT_FALSE(TheBoost().toilet) << "the ride waits for the flight";
    ASSERT_TRUE(tw.RunUntil([this] { return TheBoost().toilet; }, 0.2));
    EXPECT_TRUE(ToiletShown());
    EXPECT_TRUE(BarShown(Boost::TOILET));
    EXPECT_NEAR(Fill(Boost::TOILET), (100 - step) / 100.0f, 0.015f);
    // Three seconds of ride were left; the ride's first countdown would have ended it at 4 s.
    tw.RunSeconds(2.85);
    EXPECT_TRUE(TheBoost().toilet) << "the resumed ride lasts the steps it had left";
    tw.RunSeconds(0.3);
    EXPECT_FALSE(TheBoost().toilet);
    EXPECT_FALSE(ToiletShown());
}

// Another booster counting down beside the ride (here one step a frame) leaves the ride's step
// to the ride, so a flight resumes it where it was.
TEST_F(BoostFixture, TheRideKeepsItsOwnStepBesideAnotherCountdown) {
    configs[Boost::TOILET].Duration = {10};
    configs[Boost::DOUBLE_COINS].Duration = {0};
    StartBoostedRun();
    TheBoost().ActiveBoost(Boost::TOILET);
    tw.RunSeconds(0.5);
    TheBoost().ActiveBoost(Boost::DOUBLE_COINS);
    tw.RunSeconds(0.5);
    ASSERT_TRUE(TheBoost().boostCoin);
    EXPECT_NEAR(TheBoost().stepToilet, 10, 1);
    EXPECT_NEAR(Fill(Boost::TOILET), 0.9f, 0.015f);
}

// A crash during the ride costs the ride, not the run, and ends it at its next step; with double
// coins counting down beside it, the crash still ends the ride and leaves double coins running.
TEST_F(BoostFixture, ACrashDuringTheToiletRideEndsTheRideNotTheRun) {
    StartBoostedRun();
    TheBoost().ActiveBoost(Boost::DOUBLE_COINS);
    TheBoost().ActiveBoost(Boost::TOILET);
    tw.RunSeconds(0.5);
    int deaths = 0;
    const auto id = ThePlayer().Dead.Add([&deaths] { ++deaths; });
    eng::GameObject& barrier = tw.GetWorld().CreateObject("Barrier");
    barrier.SetTag("Obstacles");
    ThePlayer().OnTriggerEnter(barrier.AddComponent<eng::BoxCollider>());
    EXPECT_FALSE(barrier.ActiveSelf());
    EXPECT_TRUE(TheBoost().toiletAbort);
    tw.RunSeconds(0.1);
    EXPECT_FALSE(TheBoost().toilet);
    EXPECT_FALSE(TheBoost().toiletAbort);
    EXPECT_FALSE(ToiletShown());
    EXPECT_FALSE(BarShown(Boost::TOILET));
    EXPECT_TRUE(TheBoost().boostCoin) << "the crash cost the ride, not double coins";
    EXPECT_TRUE(BarShown(Boost::DOUBLE_COINS));
    EXPECT_FALSE(ThePlayer()._death);
    EXPECT_EQ(deaths, 0);
    ThePlayer().Dead.RemoveId(id);
}

// A crash the ride absorbed is spent with that ride: one in the ride's last step, or one just
// before a new ride is picked up, does not end the next ride.
TEST_F(BoostFixture, AnAbsorbedCrashNeverEndsTheNextRide) {
    for (bool inLastStep : {true, false}) {
        SCOPED_TRACE(inLastStep ? "crash in the ride's last step" : "new ride right after a crash");
        StartBoostedRun();
        TheBoost().ActiveBoost(Boost::TOILET);
        if (inLastStep) {
            ASSERT_TRUE(tw.RunUntil([this] { return TheBoost().stepToilet == Boost::STEPS - 1; }, 2.5));
        }
        eng::GameObject& barrier = tw.GetWorld().CreateObject("Barrier");
        barrier.SetTag("Obstacles");
        ThePlayer().OnTriggerEnter(barrier.AddComponent<eng::BoxCollider>());
        ASSERT_TRUE(TheBoost().toiletAbort);
        if (inLastStep) {
            ASSERT_TRUE(tw.RunUntil([this] { return !TheBoost().toilet; }, 0.1));
        }
        TheBoost().ActiveBoost(Boost::TOILET);
        tw.RunSeconds(1);
        EXPECT_TRUE(TheBoost().toilet);
        EXPECT_TRUE(ToiletShown());
        EXPECT_NEAR(Fill(Boost::TOILET), 0.5f, 0.03f);
        EXPECT_FALSE(ThePlayer()._death);
    }
}

// The blaster does not fly: picked up during a flight, or on when a flight starts, it ends at its
// next step.
TEST_F(BoostFixture, BlasterEndsAtItsNextStepDuringAFlight) {
    for (bool blasterFirst : {false, true}) {
        SCOPED_TRACE(blasterFirst ? "blaster, then jetpack" : "jetpack, then blaster");
        StartBoostedRun();
        std::vector<bool> gun;
        const auto id = TheBoost().GunActive.Add([&gun](bool on) { gun.push_back(on); });
        TheBoost().ActiveBoost(blasterFirst ? Boost::BLASTER : Boost::JETPACK);
        TheBoost().ActiveBoost(blasterFirst ? Boost::JETPACK : Boost::BLASTER);
        tw.RunSeconds(0.05);
        EXPECT_FALSE(TheBoost().laser);
        EXPECT_FALSE(ModelShown(Boost::BLASTER));
        EXPECT_FALSE(BarShown(Boost::BLASTER));
        EXPECT_FLOAT_EQ(Fill(Boost::BLASTER), 0);
        EXPECT_EQ(gun, (std::vector<bool>{true, false}));
        EXPECT_TRUE(TheBoost().jetpack);
        TheBoost().GunActive.RemoveId(id);
    }
}

// At a boss fight's start the flight's and the blaster's looks go at once; the flight's speed and
// score share come back only when its countdown ends.
TEST_F(BoostFixture, BossFightStartRemovesJetpackAndBlasterLooksButNotTheFlightsShare) {
    StartBoostedRun();
    const float speed = Speed();
    const float multiplier = Multiplier();
    TheBoost().ActiveBoost(Boost::BLASTER);
    TheBoost().ActiveBoost(Boost::JETPACK);
    TheBoost().StartBossFight();
    EXPECT_FALSE(TheBoost().jetpack);
    EXPECT_FALSE(TheBoost().laser);
    EXPECT_FALSE(ModelShown(Boost::JETPACK));
    EXPECT_FALSE(ModelShown(Boost::BLASTER));
    EXPECT_FALSE(BarShown(Boost::JETPACK));
    EXPECT_FALSE(BarShown(Boost::BLASTER));
    EXPECT_FALSE(Flag("Fly"));
    EXPECT_FALSE(Flag("Gun"));
    EXPECT_FLOAT_EQ(Speed(), speed * 3);
    EXPECT_FLOAT_EQ(Multiplier(), multiplier + 5);
    tw.RunSeconds(2.1);
    EXPECT_NEAR(Speed(), speed, 1e-5f);
    EXPECT_FLOAT_EQ(Multiplier(), multiplier);
}

TEST_F(BoostFixture, RunEndHidesEveryBoosterAndNothingComesBack) {
    StartBoostedRun();
    for (int i = 0; i < 4; ++i) TheBoost().ActiveBoost(i);
    Gm().End();
    for (int i = 1; i < 4; ++i) EXPECT_FALSE(ModelShown(i)) << i;
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(BarShown(i)) << i;
    EXPECT_FALSE(ToiletShown());
    EXPECT_FALSE(tw.Audio().IsLooping("JetpackThrust"));
    tw.RunSeconds(3);
    EXPECT_FALSE(ToiletShown()) << "the ride set aside by the flight does not come back after the end";
}

TEST_F(BoostFixture, AnUnknownIndexOnlyPlaysTheEffectAndReports) {
    StartBoostedRun();
    for (int index : {-1, 4}) {
        TheBoost().ActiveBoost(index);
        EXPECT_EQ(QuestsExecutor::Instance->Calls().lastBoosterIndex, index);
    }
    EXPECT_EQ(Played("PickupBooster"), 2);
    const Boost& b = TheBoost();
    EXPECT_FALSE(b.toilet || b.laser || b.jetpack || b.boostCoin);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(BarShown(i));
}

// During double coins a coin counts 2 and the score grows twice as fast.
TEST_F(BoostFixture, DoubleCoinsDoublesCoinsAndTheScoreRate) {
    StartBoostedRun();
    auto scoreOver = [this](double seconds) {
        const float before = Gm()._score;
        tw.RunSeconds(seconds);
        return Gm()._score - before;
    };
    const float plain = scoreOver(0.5);
    TheBoost().ActiveBoost(Boost::DOUBLE_COINS);
    EXPECT_NEAR(scoreOver(0.5), 2 * plain, plain * 0.05f);
    eng::GameObject& pickup = *tw.Find("PlayerPivot");
    auto& taker = pickup.AddComponent<PlayerTakeCoins>();
    eng::GameObject& coin = tw.GetWorld().Instantiate(content::Library::Get().Coin());
    const int coins = Gm()._coin;
    taker.OnTriggerEnter(*coin.GetComponent<eng::SphereCollider>());
    EXPECT_EQ(Gm()._coin, coins + 2);
}

// A hero's super ability flies without pickup, model, bar or countdown, and its stop turns the
// road's own rise back on.
TEST_F(BoostFixture, SimulatedFlightLiftsUntilStoppedAndRestartsTheRoadsRise) {
    StartBoostedRun();
    const float speed = Speed();
    const float multiplier = Multiplier();
    TheBoost().SimulateJetpackFlight(6);
    EXPECT_TRUE(TheBoost().jetpack);
    EXPECT_FALSE(ModelShown(Boost::JETPACK));
    EXPECT_FALSE(BarShown(Boost::JETPACK));
    EXPECT_FALSE(Flag("Fly"));
    EXPECT_FLOAT_EQ(Speed(), speed * 3);
    EXPECT_FLOAT_EQ(Multiplier(), multiplier + 5);
    tw.RunSeconds(8);
    EXPECT_TRUE(TheBoost().jetpack) << "no countdown ends it";
    TheBoost().StopSimulateJetpack();
    EXPECT_FALSE(TheBoost().jetpack);
    EXPECT_TRUE(Spawner().speedIncreasing);
    EXPECT_FLOAT_EQ(Multiplier(), multiplier);
    EXPECT_EQ(Played("PickupBooster"), 0);
}

TEST_F(BoostFixture, ActivationsWithoutAPickupNeitherSoundNorReport) {
    StartBoostedRun();
    const int quests = QuestsExecutor::Instance->Calls().pickupBoosterCalls;
    TheBoost().GunActivate();
    TheBoost().JetpackActivate();
    EXPECT_TRUE(TheBoost().jetpack);
    EXPECT_TRUE(ModelShown(Boost::JETPACK));
    EXPECT_EQ(Played("PickupBooster"), 0);
    EXPECT_EQ(QuestsExecutor::Instance->Calls().pickupBoosterCalls, quests);
    tw.RunSeconds(0.05);
    EXPECT_FALSE(TheBoost().laser) << "the blaster does not fly";
}

} // namespace
