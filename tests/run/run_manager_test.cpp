/*
 * Runs the game scene headlessly and checks the run manager from the first tap to the end of a
 * run: score growth, coin pickups, payout, the counting end window, pause, and scene changes. Each
 * test calls Load first, then writes state straight into the singletons, steps frames, and reads
 * back fields, label texts or call records. The manager's end hands its results on to the quests,
 * the wallet and the case drop, so those are checked together. A scene load replaces the run
 * manager, which is why references to it are fetched again through Gm().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/TextFormat.h"
#include "platform/services/KeyValueStore.h"
#include "platform/tweens/Tween.h"
#include "run_manager_fixture.h"

using runtest::RunFixture;

namespace {

// One state of the run and the score it must gain in a second; the rate is written out, not
// computed, so the formula is checked from outside.
struct ScoreRateCase {
    const char* name;
    bool started;
    bool dead;
    bool doubleCoins;
    float timeScale;
    float expectedPerSecond;
};
// GoogleTest finds this by argument type, so it must stay in the namespace of ScoreRateCase; a
// failure then shows the case's name instead of raw bytes.
void PrintTo(const ScoreRateCase& c, std::ostream* os) { *os << c.name; }

class ScoreRate : public RunFixture, public ::testing::WithParamInterface<ScoreRateCase> {};

} // namespace

// (speed + 1) x multiplier 10 per second of game time: 11.6 right after the first tap.
TEST_P(ScoreRate, GrowsWithRoadSpeedOnlyWhileTheRunIsOn) {
    const ScoreRateCase& c = GetParam();
    Load();
    if (c.started) StartRun();
    // These follow StartRun because the tap gives the road its own speed; with the ramp off, the
    // speed stays at the value set here for the whole measured second.
    Spawner().speedIncreasing = false;
    Spawner().movingSpeed = runtest::START_SPEED;
    ThePlayer()._death = c.dead;
    Boost::Instance->boostCoin = c.doubleCoins;
    eng::Time::SetTimeScale(c.timeScale);
    const float before = Gm()._score;
    // Sixty frames make one second of unscaled time, so the difference can be compared directly
    // with the rate per second.
    tw.RunFrames(60);
    EXPECT_NEAR(Gm()._score - before, c.expectedPerSecond, 0.05f);
    EXPECT_EQ(tw.LabelText("ScoreText"), TextFormat::D6(static_cast<int>(Gm()._score)));
}

// DoubleCoins doubles the score rate too: 11.6 x 2 = 23.2. The last three rows each break one
// condition, so a zero points to that condition. Names become part of the test names and must be
// unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(RunStates, ScoreRate,
                         ::testing::Values(ScoreRateCase{"Running", true, false, false, 1, 11.6f},
                                           ScoreRateCase{"DoubleCoins", true, false, true, 1, 23.2f},
                                           ScoreRateCase{"BeforeFirstTap", false, false, false, 1, 0},
                                           ScoreRateCase{"Dead", true, true, false, 1, 0},
                                           ScoreRateCase{"Paused", true, false, false, 0, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

// The run is not started, so the score stays as assigned while one frame refreshes the label. The
// fraction is dropped, not rounded: 42.9 shows 000042, and a seven-digit score widens the label.
TEST_F(RunFixture, ScoreLabelPadsToSixDigitsAndNeverCuts) {
    Load();
    const std::vector<std::pair<float, std::string>> cases = {
        {0, "000000"}, {42.9f, "000042"}, {999999, "999999"}, {1234567, "1234567"}};
    for (const auto& [score, text] : cases) {
        Gm()._score = score;
        tw.RunFrames(1);
        EXPECT_EQ(tw.LabelText("ScoreText"), text) << score;
    }
}

TEST_F(RunFixture, JetpackMultiplierRaisesTheRateAndComesOffAgain) {
    Load();
    StartRun();
    Spawner().speedIncreasing = false;
    Spawner().movingSpeed = 1;
    // The bonus is added to the base multiplier of 10: (1 + 1) x 15 = 30 a second, and back to (1
    // + 1) x 10 = 20 once it is taken off.
    Gm().IncreaseScoreMultiplayer(5);
    float before = Gm()._score;
    tw.RunFrames(60);
    EXPECT_NEAR(Gm()._score - before, 30, 0.1f);
    Gm().DecreaseScoreMultiplayer(5);
    before = Gm()._score;
    tw.RunFrames(60);
    EXPECT_NEAR(Gm()._score - before, 20, 0.1f);
}

TEST_F(RunFixture, CoinsCountOnTheLabelAndAQuickSecondCoinRestartsThePunch) {
    Load();
    const int tweensBefore = eng::Tweens::ActiveCount();
    Gm().SetCoin(1);
    Gm().SetCoin(2);
    // No frame runs between the two pickups, so the first punch is still active; one extra tween
    // in total means the second pickup replaced it instead of stacking.
    EXPECT_EQ(eng::Tweens::ActiveCount(), tweensBefore + 1);
    EXPECT_EQ(Gm()._coin, 3);
    EXPECT_EQ(Gm()._coinBattle, 3);
    EXPECT_EQ(tw.LabelText("CoinText"), "3");
    tw.RunSeconds(0.3);
    // The label must return to exactly its normal size, even though the first punch was
    // interrupted midway.
    EXPECT_EQ(tw.Find("CoinText")->GetTransform().LocalScale(), glm::vec3(1));
}

// Each step leaves its trace for the next: watch the run from the event, the wallet and the end.
TEST_F(RunFixture, EndRunsItsStepsInOrder) {
    Load();
    Gm()._score = 1500.7f;
    Gm().SetCoin(40);
    std::vector<std::string> seen;
    // The event comes before anything else is settled: quests have not been told and GameEnd is
    // still false. The score arrives as a whole number, 1500.7 cut to 1500. The handler refers to
    // the local list, so it must not be raised after the test body ends.
    Gm().GameEnded.Add([&](int score, int coins) {
        EXPECT_EQ(score, 1500);
        EXPECT_EQ(coins, 40);
        EXPECT_EQ(QuestsExecutor::Instance->Calls().gameEndedCalls, 0);
        EXPECT_FALSE(Gm().GameEnd);
        seen.push_back("GameEnded");
    });
    // At payment time the quests know the result and the end window is up, but the played-game
    // call and the case drop are still to come; the checks after End show that both follow.
    Money::Instance->MoneyChanged.Add([&] {
        const QuestsExecutor::Record& quests = QuestsExecutor::Instance->Calls();
        EXPECT_EQ(quests.gameEndedCalls, 1);
        EXPECT_EQ(quests.gamePlayCalls, 0);
        EXPECT_TRUE(Gm().GameEnd);
        EXPECT_FALSE(Shown("Jetpack"));
        EXPECT_TRUE(Shown("EndWindow"));
        EXPECT_EQ(DropCaseAfterGame::Instance->DropRequests(), 0);
        seen.push_back("Paid");
    });
    Gm().End();
    EXPECT_EQ(seen, (std::vector<std::string>{"GameEnded", "Paid"}));
    const QuestsExecutor::Record& quests = QuestsExecutor::Instance->Calls();
    EXPECT_EQ(quests.lastScore, 1500);
    EXPECT_EQ(quests.lastChips, 40);
    EXPECT_EQ(quests.gamePlayCalls, 1);
    EXPECT_EQ(DropCaseAfterGame::Instance->DropRequests(), 1);
    // The wallet starts with 100 coins and the run adds its 40.
    EXPECT_EQ(Money::Instance->Coins(), 140);
    EXPECT_EQ(eng::Prefs::GetInt("Coin"), 140);
}

TEST_F(RunFixture, EndingTwicePaysOnce) {
    Load();
    Gm().SetCoin(25);
    Gm().End();
    // The second call must change nothing; another payout would leave 150 instead of 125.
    Gm().End();
    EXPECT_EQ(Money::Instance->Coins(), 125);
    EXPECT_EQ(QuestsExecutor::Instance->Calls().gameEndedCalls, 1);
}

TEST_F(RunFixture, ACaseMayDropFromAScoreOfExactlyAThousand) {
    const std::vector<std::pair<float, int>> cases = {{999.9f, 0}, {1000.0f, 1}, {5000, 1}};
    for (const auto& [score, drops] : cases) {
        // A fresh load gives each case a manager that has not ended yet; on an ended one, End
        // would do nothing. Requests are compared as a difference, so earlier cases do not matter.
        Load();
        Gm()._score = score;
        const int before = DropCaseAfterGame::Instance->DropRequests();
        Gm().End();
        EXPECT_EQ(DropCaseAfterGame::Instance->DropRequests() - before, drops) << score;
    }
}

TEST_F(RunFixture, EndWindowCountsUpAfterAPause) {
    Load();
    Gm()._score = 420;
    Gm().SetCoin(40);
    const std::string built = tw.LabelText("EndCoinsText");
    Gm().End();
    EXPECT_TRUE(Shown("ScoreGroup"));
    EXPECT_TRUE(Shown("MoneyGroup"));
    // The checks fall at 1.2, 1.55 and 2.55 seconds after End: still waiting, part way through the
    // count, and finished. Changing the pause or the count's length means moving these times.
    tw.RunSeconds(1.2);
    EXPECT_EQ(tw.LabelText("EndCoinsText"), built) << "the count starts after the pause";
    tw.RunSeconds(0.35);
    const std::string midCoins = tw.LabelText("EndCoinsText");
    const std::string midScore = tw.LabelText("EndScoreText");
    EXPECT_EQ(midCoins.rfind('+', 0), 0u);
    EXPECT_NE(midCoins, "+40");
    EXPECT_NE(midScore, "SCORE: 000420");
    tw.RunSeconds(1.0);
    EXPECT_EQ(tw.LabelText("EndCoinsText"), "+40");
    EXPECT_EQ(tw.LabelText("EndScoreText"), "SCORE: 000420");
}

TEST_F(RunFixture, EndWindowOpensWithTheScoreCaptionBeforeCounting) {
    Load();
    // A bare number is planted so that the caption can only come from End itself, which shows
    // zeros rather than 420 until the count begins.
    tw.Find("EndScoreText")->GetComponent<eng::Label>()->text = "000000";
    Gm()._score = 420;
    Gm().End();
    EXPECT_EQ(tw.LabelText("EndScoreText"), "SCORE: 000000");
    tw.RunSeconds(1.2);
    EXPECT_EQ(tw.LabelText("EndScoreText"), "SCORE: 000000");
}

TEST_F(RunFixture, EmptyRunShowsZerosOnTheEndWindow) {
    Load();
    Gm().End();
    // Just past the pause, the count must already have written its zero, with the plus sign.
    tw.RunSeconds(1.35);
    EXPECT_EQ(tw.LabelText("EndCoinsText"), "+0");
    EXPECT_EQ(tw.LabelText("EndScoreText"), "SCORE: 000000");
}

TEST_F(RunFixture, PauseFreezesTheScoreAndContinueResumes) {
    Load();
    StartRun();
    Gm().Pause();
    EXPECT_EQ(eng::Time::TimeScale(), 0);
    EXPECT_TRUE(Shown("PauseWindow"));
    const float score = Gm()._score;
    // Frames still run here, but game time stands still at scale 0, so the score must match
    // exactly.
    tw.RunSeconds(1);
    EXPECT_EQ(Gm()._score, score);
    Gm().Continue();
    EXPECT_EQ(eng::Time::TimeScale(), 1);
    EXPECT_FALSE(Shown("PauseWindow"));
    tw.RunSeconds(0.5);
    EXPECT_GT(Gm()._score, score);
}

// Leaving while paused: the transition runs and the new run starts unpaused with fresh values.
TEST_F(RunFixture, RestartFromPauseLoadsAFreshRunBehindTheTransition) {
    Load();
    StartRun();
    Gm().SetCoin(7);
    Gm().Pause();
    // A Ref turns false once its object is destroyed, so it can tell the old manager from its
    // successor, which Instance cannot.
    const eng::Ref<GameManager> old(&Gm());
    Gm().Restart();
    EXPECT_EQ(eng::Time::TimeScale(), 1);
    ASSERT_NE(TransitionHandler::Instance->Overlay(), nullptr);
    EXPECT_EQ(Played("transition"), 1);
    // The old scene is still alive at 0.4 seconds and gone by 0.6, so the swap happens behind the
    // overlay and not at the call.
    tw.RunSeconds(0.4);
    EXPECT_TRUE(old);
    tw.RunSeconds(0.2);
    EXPECT_FALSE(old);
    ASSERT_NE(GameManager::Instance, nullptr);
    EXPECT_EQ(Gm()._coin, 0);
    EXPECT_EQ(tw.LabelText("CoinText"), "0");
    EXPECT_FALSE(Pursuer().wasStart);
}

TEST_F(RunFixture, MenuAndPlayLoadTheirScenes) {
    Load();
    const eng::Ref<GameManager> first(&Gm());
    Gm().Play();
    tw.RunSeconds(0.6);
    // The scene's name is the same before and after Play, so only the dead reference proves that
    // it was loaded again.
    EXPECT_FALSE(first);
    EXPECT_EQ(tw.GetWorld().ActiveScene().Name(), "Game");
    Gm().Menu();
    tw.RunSeconds(0.6);
    EXPECT_EQ(tw.GetWorld().ActiveScene().Name(), "Menu");
    EXPECT_EQ(GameManager::Instance, nullptr);
    // The menu scene here creates no wallet, so this one must have survived from the game scene.
    ASSERT_NE(Money::Instance, nullptr);
}
