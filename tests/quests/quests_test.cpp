/*
 * Runs the quests inside the real game scenes: drawing a set of three, counting progress, paying
 * rewards, showing the rows and restoring everything after a restart. Tests steer this from
 * outside by writing saved preferences, moving the test clock and calling the executor's event
 * methods, then read the set, coins, labels and tallies. The saved start of the period decides
 * whether a set is restored or drawn, so it has to be written before the menu is opened or
 * restarted. Two further tests check the quest data and the reward formula without a world.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/data/QuestData.h"
#include "content/game_scenes.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Log.h"
#include "platform/services/Tally.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Widgets.h"
#include "quests/QuestConfig.h"
#include "quests/Quests.h"
#include "quests/QuestsExecutor.h"
#include "quests/QuestsUI.h"
#include "run/Money.h"

namespace {

struct QuestFixture : ::testing::Test {
    eng::TestWorld tw{gametest::GameScenes()};

    void Menu() { gametest::OpenMenu(tw); }
    void Restart() { gametest::Restart(tw); }
    // Returns the live list by reference, so Hold can replace the set through it.
    std::vector<QuestConfig*>& Set() { return Quests::Instance->_generatedQuests; }
    // Searches the quests held by the executor, not the whole pool. The result is null when the
    // kind is not in the current set, so tests call it for kinds they hold.
    QuestConfig* OfType(QuestType type) {
        for (QuestConfig* q : QuestsExecutor::Instance->_quests)
            if (q->Type == type) return q;
        return nullptr;
    }
    // A set holding the given kinds, as if drawn.
    void Hold(std::vector<QuestType> types) {
        std::vector<QuestConfig*> set;
        for (QuestType t : types)
            for (QuestConfig* q : Quests::Instance->_questsSO)
                if (q->Type == t) {
                    // Takes the first quest of the kind in the pool and stops, so each requested
                    // kind adds at most one. The pointers refer to the pool's own objects, so
                    // later edits to targets change them directly.
                    set.push_back(q);
                    break;
                }
        Set() = set;
        QuestsExecutor::Instance->InitializeQuests(set, true);
    }
    int Coins() { return Money::Instance->Coins(); }
};

TEST_F(QuestFixture, AFirstStartDrawsThreeDifferentKindsSavesThemAndCountsFourHoursDown) {
    Menu();
    ASSERT_EQ(Set().size(), 3u);
    std::set<QuestType> kinds;
    std::string saved;
    for (const QuestConfig* q : Set()) {
        kinds.insert(q->Type);
        // Builds the expected save text: the number of each kind followed by a comma, the last one
        // included.
        saved += std::to_string(static_cast<int>(q->Type)) + ",";
        EXPECT_TRUE(q->Active);
        EXPECT_EQ(q->CurrentProgress, 0);
        EXPECT_GE(q->TargetProgress, 1);
    }
    EXPECT_EQ(kinds.size(), 3u);
    EXPECT_EQ(eng::Prefs::GetString("SavedQuests"), saved);
    // The period is saved as having begun one second ago, so of its 14400 seconds 14399 are left,
    // which reads 03:59:59.
    EXPECT_EQ(eng::Prefs::GetInt("LastTimeQuest"), tw.Clock().UnixSeconds() - 1);
    EXPECT_EQ(tw.LabelText("QuestsCountdown"), "03:59:59");
    // The rows must follow the order of the set, each pointing to its own quest.
    for (int i = 0; i < 3; ++i) {
        const QuestObjectUI& row = *QuestsUI::Instance->_questObjects[static_cast<std::size_t>(i)].Get();
        EXPECT_EQ(row._quest, Set()[static_cast<std::size_t>(i)]);
        EXPECT_EQ(row._questDescription->text, "0/" + std::to_string(Set()[static_cast<std::size_t>(i)]->TargetProgress));
        EXPECT_EQ(row._reward->text, std::to_string(Set()[static_cast<std::size_t>(i)]->Reward()));
    }
}

TEST_F(QuestFixture, ANewSetComesOnTheFirstTickPastThePeriodAndNotAtItsLastSecond) {
    Menu();
    const std::vector<QuestConfig*> first = Set();
    // The saved start is already one second old, so this brings the elapsed time to exactly 14400.
    // A new set needs more than that, so the countdown stands at zero until the next second.
    tw.Clock().Advance(14400 - 1); // remaining exactly 0
    // 0.6 seconds is long enough for a half-second countdown tick to see the moved clock.
    tw.RunSeconds(0.6);
    EXPECT_EQ(tw.Counts().Get("quests.draw"), 1);
    EXPECT_EQ(tw.LabelText("QuestsCountdown"), "00:00:00");
    tw.Clock().Advance(1);
    tw.RunSeconds(0.6);
    EXPECT_EQ(tw.Counts().Get("quests.draw"), 2);
    EXPECT_EQ(tw.LabelText("QuestsCountdown"), "03:59:59");
    // Not in a run: the period rolls over only with the menu loaded.
    tw.LoadScene(content::GAME_SCENE);
    // Five whole periods pass, so only the absence of the menu can be what holds the draw back.
    tw.Clock().Advance(5 * 14400);
    tw.RunSeconds(1);
    EXPECT_EQ(tw.Counts().Get("quests.draw"), 2);
}

// A start at the very second the period ends neither restores the old set nor draws a new one;
// the new set comes a second later.
TEST_F(QuestFixture, AStartAtTheLastSecondOfThePeriodRestoresNothingAndDrawsOneSecondLater) {
    eng::Prefs::SetInt("LastTimeQuest", static_cast<int>(tw.Clock().UnixSeconds() - 14400)); // remaining exactly 0
    eng::Prefs::SetString("SavedQuests", "0,1,4,");
    Restart();
    tw.RunSeconds(0.6);
    // Restoring needs time left and drawing needs the period to be past, so at exactly 0 neither
    // happens. The saved text stays as it was until the draw one second later.
    EXPECT_TRUE(Set().empty());
    EXPECT_TRUE(QuestsExecutor::Instance->_quests.empty());
    EXPECT_EQ(tw.Counts().Get("quests.draw"), 0);
    EXPECT_EQ(eng::Prefs::GetString("SavedQuests"), "0,1,4,");
    tw.Clock().Advance(1);
    tw.RunSeconds(0.6);
    EXPECT_EQ(tw.Counts().Get("quests.draw"), 1);
    EXPECT_EQ(Set().size(), 3u);
    EXPECT_EQ(QuestsExecutor::Instance->_quests.size(), 3u);
    EXPECT_EQ(tw.LabelText("QuestsCountdown"), "03:59:59");
}

// Targets are fixed by hand so that the third run completes all three quests together. Coins are
// compared run by run, so a payment that comes too early, too late or twice shows up in its own
// row.
TEST_F(QuestFixture, EachKindAdvancesOnItsOwnEventAndPaysOnceAtItsTarget) {
    Menu();
    Hold({QuestType::ReachScore, QuestType::PickupChips, QuestType::PlayGames});
    OfType(QuestType::ReachScore)->TargetProgress = 5000;
    OfType(QuestType::PickupChips)->TargetProgress = 300;
    auto* plays = OfType(QuestType::PlayGames);
    plays->TargetProgress = 3;
    QuestsExecutor& executor = *QuestsExecutor::Instance;
    struct Run {
        int score, chips, paid;
    };
    // Score: the best of one run; coins: this run's alone; runs: one each.
    const Run runs[] = {{3000, 200, 0}, {4000, 250, 0}, {6000, 300, 250 + 300 + 60}, {9000, 400, 0}};
    for (const Run& r : runs) {
        const int before = Coins();
        executor.OnGameEnded(r.score, r.chips);
        executor.OnGamePlay();
        EXPECT_EQ(Coins() - before, r.paid) << r.score;
    }
    // Progress keeps the 6000 that finished the quest, above the target of 5000. The later 9000 is
    // ignored because the quest is no longer active.
    EXPECT_EQ(OfType(QuestType::ReachScore)->CurrentProgress, 6000);
    EXPECT_FALSE(OfType(QuestType::ReachScore)->Active);
    EXPECT_EQ(tw.Counts().Get("quests.done.ReachScore"), 1);
    EXPECT_EQ(tw.Counts().Get("quests.done.PickupChips"), 1);
    EXPECT_EQ(tw.Counts().Get("quests.done.PlayGames"), 1);
    // A paid quest's row shows its completed mark in place of the details.
    const QuestObjectUI& row = *QuestsUI::Instance->_questObjects[0].Get();
    EXPECT_TRUE(row._questCompleted->ActiveSelf());
    EXPECT_FALSE(row._questContainer->ActiveSelf());
}

TEST_F(QuestFixture, BoosterAndBossQuestsCountOnlyTheirKind) {
    Menu();
    Hold({QuestType::PickupBoosters, QuestType::DefeatBoss, QuestType::PlayGames});
    // The kind of booster or boss lives in the derived types, hence the casts. Both quests are in
    // the held set, so the lookup finds them.
    auto* boosters = dynamic_cast<PickupBoostersSO*>(OfType(QuestType::PickupBoosters));
    auto* bosses = dynamic_cast<DefeatBossSO*>(OfType(QuestType::DefeatBoss));
    QuestConfig* plays = OfType(QuestType::PlayGames);
    boosters->BoosterType = BoosterType::Jetpack; // pickup index 2
    boosters->TargetProgress = 2;
    bosses->BossToDefeat = BossType::Laser;
    bosses->TargetProgress = 2;
    QuestsExecutor& executor = *QuestsExecutor::Instance;
    // Every index here differs from 2, including -1 and 4, which lie outside the other values.
    // None may count or cause trouble.
    for (int index : {4, -1, 0, 1, 3}) executor.OnPickupBooster(index);
    EXPECT_EQ(boosters->CurrentProgress, 0);
    executor.OnPickupBooster(2);
    EXPECT_EQ(boosters->CurrentProgress, 1);
    for (int kind : {0, 1, 3, -1}) executor.OnBossDefeated(kind);
    EXPECT_EQ(bosses->CurrentProgress, 0);
    executor.OnBossDefeated(2);
    EXPECT_EQ(bosses->CurrentProgress, 1);
    // The row shows the kind after the title, in capitals in both languages.
    QuestsUI::Instance->SetQuests(Set());
    EXPECT_EQ(QuestsUI::Instance->_questObjects[0]->_questName->text, boosters->Name + " JETPACK");
    EXPECT_EQ(QuestsUI::Instance->_questObjects[1]->_questName->text, bosses->Name + " LASER");
    const int before = Coins();
    executor.OnPickupBooster(2);
    EXPECT_EQ(Coins() - before, boosters->Reward());
    EXPECT_FALSE(boosters->Active);
    // Shown progress never passes the target.
    plays->Active = true;
    plays->TargetProgress = 5;
    // The quest itself keeps 9. The limit applies to what is shown, in both the text and the
    // slider.
    plays->CurrentProgress = 9;
    QuestsUI::Instance->SetQuests(Set());
    EXPECT_EQ(QuestsUI::Instance->_questObjects[2]->_questDescription->text, "5/5");
    EXPECT_FLOAT_EQ(QuestsUI::Instance->_questObjects[2]->_slider->Value(), 5);
}

TEST_F(QuestFixture, ARestartWithinThePeriodKeepsTargetsProgressAndWhatWasPaid) {
    Menu();
    Hold({QuestType::ReachScore, QuestType::DefeatBoss, QuestType::PlayGames});
    // Hold does not go through a draw, so the saved list is written by hand to match the three
    // kinds it set up.
    eng::Prefs::SetString("SavedQuests", "0,1,4,");
    auto* score = OfType(QuestType::ReachScore);
    auto* bosses = dynamic_cast<DefeatBossSO*>(OfType(QuestType::DefeatBoss));
    auto* plays = OfType(QuestType::PlayGames);
    score->TargetProgress = 5000;
    plays->TargetProgress = 3;
    // The boss and its target are copied before the restart, so the restored quest is compared
    // with the old values and not with itself.
    const BossType boss = bosses->BossToDefeat;
    const int bossTarget = bosses->TargetProgress;
    QuestsExecutor::Instance->OnGameEnded(4000, 10);
    // Three runs reach the target of 3 and pay, so the saved progress includes a finished quest as
    // well as one at 4000 of 5000.
    for (int i = 0; i < 3; ++i) QuestsExecutor::Instance->OnGamePlay(); // pays
    tw.RunFrames(1);
    const int coins = Coins();

    Restart();
    ASSERT_EQ(Set().size(), 3u);
    EXPECT_EQ(OfType(QuestType::ReachScore)->TargetProgress, 5000);
    EXPECT_EQ(OfType(QuestType::ReachScore)->CurrentProgress, 4000);
    EXPECT_TRUE(OfType(QuestType::ReachScore)->Active);
    EXPECT_EQ(dynamic_cast<DefeatBossSO*>(OfType(QuestType::DefeatBoss))->BossToDefeat, boss);
    EXPECT_EQ(OfType(QuestType::DefeatBoss)->TargetProgress, bossTarget);
    EXPECT_FALSE(OfType(QuestType::PlayGames)->Active) << "a paid quest stays paid";
    QuestsExecutor::Instance->OnGamePlay();
    EXPECT_EQ(Coins(), coins) << "and pays no more";
    EXPECT_EQ(tw.Counts().Get("quests.draw"), 1) << "no new set within the period";
}

// The cases are a good list, a non-number, an unknown kind, too few, too many, a repeated kind and
// an empty text. One wrong entry discards the whole list, and a new draw replaces it.
TEST_F(QuestFixture, ABadSavedSetIsDrawnAgainAndBadProgressStartsItsQuestAgain) {
    struct Case {
        const char* saved;
        bool kept;
    };
    const Case cases[] = {{"0,1,4,", true}, {"a,1,4,", false}, {"0,1,9,", false}, {"0,1,", false},
                          {"0,1,2,3,", false}, {"0,0,1,", false}, {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        eng::Prefs::DeleteAll();
        // 100 seconds into the period the saved set is still due to be restored, so the list alone
        // decides whether it is kept.
        eng::Prefs::SetInt("LastTimeQuest", static_cast<int>(tw.Clock().UnixSeconds() - 100));
        eng::Prefs::SetString("SavedQuests", c.saved);
        // Progress is read apart from the list: a negative target and an entry that is not an
        // object must not cost the player the set. In the kept case the quest of kind 0 starts
        // again from 0 with a valid target.
        eng::Prefs::SetString("SavedQuestsProgress", "[{\"type\":0,\"target\":-5}, \"junk\"]");
        Restart();
        ASSERT_EQ(Set().size(), 3u) << "a player always has three quests";
        std::set<QuestType> kinds;
        for (const QuestConfig* q : Set()) {
            kinds.insert(q->Type);
            EXPECT_TRUE(q->Active);
            EXPECT_GE(q->TargetProgress, 1);
            EXPECT_EQ(q->CurrentProgress, 0);
        }
        EXPECT_EQ(kinds.size(), 3u);
        // A drawn list has three different known kinds, so it can never equal one of the bad
        // texts. Equality therefore means that the set was kept.
        EXPECT_EQ(eng::Prefs::GetString("SavedQuests") == c.saved, c.kept);
    }
}

TEST_F(QuestFixture, AClockSetBackStartsThePeriodFromNow) {
    // The start lies 30 days ahead, as after the clock was set back. Taken at face value, it would
    // hold the next set off for more than a month.
    eng::Prefs::SetInt("LastTimeQuest", static_cast<int>(tw.Clock().UnixSeconds() + 30 * 86400));
    eng::Prefs::SetString("SavedQuests", "0,1,4,");
    Menu();
    EXPECT_EQ(eng::Prefs::GetInt("LastTimeQuest"), tw.Clock().UnixSeconds() - 1);
    EXPECT_EQ(tw.LabelText("QuestsCountdown"), "03:59:59");
}

// The key holds text where a number belongs. It must count as no start at all, so a set is drawn
// and a proper start is saved over it.
TEST_F(QuestFixture, ASavedStartThatIsNoTimeDrawsANewSetAndIsSaidOnce) {
    eng::Prefs::SetString("LastTimeQuest", "soon");
    eng::Prefs::SetString("SavedQuests", "0,1,4,");
    Menu();
    tw.RunSeconds(2); // four ticks, each reading the start again
    EXPECT_EQ(tw.GetLog().Count("\"LastTimeQuest\""), 1);
    EXPECT_EQ(Set().size(), 3u);
    EXPECT_EQ(tw.Counts().Get("quests.draw"), 1);
    EXPECT_EQ(eng::Prefs::GetInt("LastTimeQuest"), tw.Clock().UnixSeconds() - 1);
}

// Each entry has its own fault. Swapped bounds 6 and 2 are put in order, a negative reward gives
// 0, the unknown kind is dropped, and the unknown booster becomes Jetpack. A period that is not a
// number falls back to 14400.
TEST(QuestDataTest, BadDefinitionsReadSoundly) {
    const nlohmann::json json = nlohmann::json::parse(R"({
        "periodSeconds": "soon",
        "quests": [
            {"type": "ReachScore", "name": "Score", "min": 6, "max": 2, "multiplier": 1000, "rewardForAmount": -3},
            {"type": "Fly", "name": "Fly"},
            {"type": "PickupBoosters", "name": "Pick", "min": 0, "max": 0, "booster": "Rocket", "rewardForAmount": 10}
        ]})");
    const content::QuestData data = content::ParseQuests(json);
    EXPECT_EQ(data.periodSeconds, 14400);
    ASSERT_GE(data.pool.size(), 5u) << "the missing kinds come built in";
    const QuestConfig& score = *data.pool[0];
    EXPECT_EQ(score.Type, QuestType::ReachScore);
    EXPECT_EQ(score.MinTargetAmount, 2);
    EXPECT_EQ(score.MaxTargetAmount, 6);
    EXPECT_EQ(score.Reward(), 0);
    // The unknown Fly entry takes no place in the pool, so the booster quest comes second. If
    // another kind stood there, the reference cast would throw and fail the test.
    const auto& pick = dynamic_cast<const PickupBoostersSO&>(*data.pool[1]);
    // A target of 0 would be done before it began: the built-in one stands in, as for any bad number.
    const content::QuestData builtIn = content::ParseQuests(nlohmann::json::object());
    for (const auto& q : builtIn.pool)
        if (q->Type == QuestType::PickupBoosters) {
            EXPECT_EQ(pick.MinTargetAmount, q->MinTargetAmount);
        }
    EXPECT_GE(pick.MinTargetAmount, 1);
    EXPECT_EQ(pick.BoosterType, BoosterType::Jetpack);
    std::set<QuestType> kinds;
    for (const auto& q : data.pool) kinds.insert(q->Type);
    // The file defines two usable kinds and the other three are filled in, so a set of three
    // different kinds can be drawn.
    EXPECT_EQ(kinds.size(), 5u);
}

// The reward is the rate times the target, with the fraction cut off and not below zero: 0.3 x 7 =
// 2.1 gives 2, 1.999 x 1 gives 1 rather than 2, and -1 x 10 gives 0.
TEST(QuestConfigTest, TheRewardIsWorkedOutInSinglePrecisionAndTruncated) {
    ReachScoreSO quest;
    struct Case {
        float perUnit;
        int target, reward;
    };
    for (const Case c : {Case{0.05f, 5000, 250}, Case{0.3f, 7, 2}, Case{1.999f, 1, 1}, Case{-1, 10, 0}}) {
        quest.RewardForAmount = c.perUnit;
        quest.TargetProgress = c.target;
        EXPECT_EQ(quest.Reward(), c.reward) << c.perUnit << " x " << c.target;
    }
}

} // namespace
