#include "fight_fixture.h"

#include "boosters/Boost.h"
#include "common/AudioController.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/services/Localization.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/Widgets.h"
#include "quests/QuestsExecutor.h"
#include "run/PoliceZubbo.h"

namespace {

using bosstest::FightScene;

TEST(FightThreshold, StartsOnTheFirstFrameTheTruncatedScorePassesTheInterval) {
    struct Case {
        float score, target, speed;
        int last;
        bool starts;
    };
    const Case cases[] = {
        {501.9f, 250.7f, 1, 0, true},   // 501 - 2 x 250 = 1
        {500.99f, 250, 1, 0, false},    // exactly 0 does not start
        {600, 500, 0.16f, 0, true},     // 600 - 1.16 x 500 = 20
        {579.9f, 500, 0.16f, 0, false}, // 579 - 580 < 0
        {1200, 500, 0.16f, 600, true},  // the last fight's end moves the next one on
        {1100, 500, 0.16f, 600, false},
        {1, 0, 0, 0, false},            // a score of 1 or less never starts one
        {1.5f, 0, 0, 0, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BossFightManager::ThresholdPassed(c.score, c.target, c.speed, c.last), c.starts)
            << c.score << " " << c.target << " " << c.speed << " " << c.last;
}

TEST_F(FightScene, NoFightDuringTheScenesFirstSevenSeconds) {
    Gm()._score = 1e6f;
    tw.RunSeconds(6.8);
    EXPECT_TRUE(Fight().BossFight) << "the warm-up counts as a fight";
    EXPECT_EQ(Boss(), nullptr);
    tw.RunSeconds(0.3);
    EXPECT_NE(Boss(), nullptr);
}

// The crash stops the road, so the score the threshold asks drops: still no fight opens over the
// revive offer, the catch or the end window (with the developer's early fight too).
struct HeroDownCase {
    const char* name;
    bool finalLoss;
    bool earlyFight;
};
void PrintTo(const HeroDownCase& c, std::ostream* os) { *os << c.name; }

struct NoFightWhileDown : FightScene, ::testing::WithParamInterface<HeroDownCase> {};

TEST_P(NoFightWhileDown, NoBannerNoBossNoCountdown) {
    BossFightManager::DeveloperEarlyFight = GetParam().earlyFight;
    tw.RunSeconds(GetParam().earlyFight ? 3 : BossFightManager::WARM_UP_SECONDS + 0.1);
    Player::Instance->DeactivateAbilityBlorq();
    eng::GameObject& barrier = tw.GetWorld().CreateObject("CrashBarrier");
    barrier.SetTag("Obstacles");
    Player::Instance->OnTriggerEnter(barrier.AddComponent<eng::BoxCollider>());
    tw.RunFrames(2);
    ASSERT_TRUE(Player::Instance->_death);
    ASSERT_FLOAT_EQ(RoadSpeed(), 0) << "the crash stops the road";
    if (GetParam().finalLoss) PoliceZubbo::Instance->FinalLost();
    tw.RunSeconds(BossFightManager::WARM_UP_SECONDS + 0.5);
    PassThreshold();
    tw.RunFrames(3);
    EXPECT_FALSE(Fight().BossFight);
    EXPECT_EQ(Boss(), nullptr);
    EXPECT_FALSE(tw.Find("BossTimer")->ActiveSelf());
    EXPECT_FALSE(Fight().healthBar.Get()->ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Fights, NoFightWhileDown,
                         ::testing::Values(HeroDownCase{"UnderTheReviveOffer", false, false},
                                           HeroDownCase{"AfterTheFinalLoss", true, false},
                                           HeroDownCase{"DeveloperFightAfterTheFinalLoss", true, true}),
                         [](const auto& c) { return std::string(c.param.name); });

// The start: the road is cleared, the boss stands ahead, the banner shows its kind; five seconds
// later the attacks, the countdown and (for the spawner) the health bar.
TEST_F(FightScene, AFightOpensWithTheBannerAndAttacksFiveSecondsLater) {
    tw.RunSeconds(7.1);
    eng::GameObject& chunk = tw.GetWorld().CreateObject("TestChunk");
    chunk.SetTag("Chunk");
    tw.GetWorld().CreateObject("Road", &chunk.GetTransform());
    eng::GameObject& group = tw.GetWorld().CreateObject("Obstacles", &chunk.GetTransform());
    eng::GameObject& far = tw.GetWorld().CreateObject("Far", &group.GetTransform());
    far.SetTag("Obstacles");
    far.GetTransform().SetPosition({60, 0, PathsManager::MID_Z});
    StartFight(BossType::Spawner, false);
    EXPECT_FALSE(far.ActiveSelf()) << "the road ahead is cleared";
    EXPECT_FALSE(Fight().Started);
    EXPECT_EQ(Boss()->GetTransform().Position(), glm::vec3(PathsManager::X, PathsManager::Y, PathsManager::MID_Z));
    tw.RunFrames(2);
    EXPECT_TRUE(tw.Find("BossNamePlate")->ActiveInHierarchy());
    EXPECT_EQ(tw.LabelText("BossNameText"), "Spawner");
    EXPECT_EQ(tw.Audio().CountOf("SpawnerBoss"), 1) << "its theme";
    EXPECT_FALSE(Timer().GetGameObject().ActiveSelf());
    tw.RunSeconds(4.95);
    EXPECT_TRUE(Fight().Started);
    EXPECT_TRUE(Timer().IsRunning());
    EXPECT_NEAR(Timer().remainingTime, Timer().Duration(), 0.2);
    EXPECT_TRUE(Fight().healthBar.Get()->ActiveSelf());
    EXPECT_FLOAT_EQ(Fight().healthBar.Get()->GetComponent<eng::Slider>()->Value(), 5);
}

// The banner names the kind and the reward label its coins in the player's language.
TEST_F(FightScene, TheFightsTextsFollowTheLanguage) {
    tw.GetLocalization().SetSelectedLocale("ru");
    StartFight(BossType::Shooter);
    tw.RunFrames(2);
    EXPECT_EQ(tw.LabelText("BossNameText"), "Стрелок");
    RunOutCountdown();
    EXPECT_EQ(tw.LabelText("BossReward"), "+500 монет");
    tw.GetLocalization().SetSelectedLocale("en");
    EXPECT_EQ(tw.LabelText("BossReward"), "+500 Coins");
}

TEST_F(FightScene, TheHealthBarShowsOnlyInSpawnerFights) {
    StartFight(BossType::Laser, false);
    // Not for a single frame either, the one on which the intro ends included.
    for (int frame = 0; frame < 60 * (BossFightManager::INTRO_SECONDS + 1); ++frame) {
        tw.RunFrames(1);
        ASSERT_FALSE(Fight().healthBar.Get()->ActiveSelf()) << "frame " << frame;
    }
    EXPECT_TRUE(Timer().GetGameObject().ActiveSelf());
    EXPECT_EQ(tw.LabelText("BossNameText"), "Laser");
}

// Surviving a shooter or laser boss pays 500 coins; either way the quests hear of the fight, the
// road comes back, and 3 s later the boss goes and the run music returns.
TEST_F(FightScene, SurvivingTheCountdownPaysFiveHundredAndRestoresTheRun) {
    for (BossType kind : {BossType::Shooter, BossType::Laser}) {
        StartFight(kind);
        const int coins = Gm()._coinBattle;
        const int told = QuestsExecutor::Instance->Calls().bossDefeatedCalls;
        const int music = tw.Audio().CountOf("BackgroundMusic");
        Timer().remainingTime = 0.01;
        tw.RunFrames(1);
        const float scoreAtEnd = Fight().BossFightScore;
        tw.RunFrames(1);
        EXPECT_FALSE(Fight().BossFight);
        EXPECT_FALSE(Fight().Started);
        EXPECT_EQ(Gm()._coinBattle, coins + 500);
        EXPECT_EQ(tw.LabelText("BossReward"), "+500 Coins");
        EXPECT_EQ(QuestsExecutor::Instance->Calls().bossDefeatedCalls, told + 1);
        EXPECT_EQ(QuestsExecutor::Instance->Calls().lastBossType, static_cast<int>(kind));
        EXPECT_EQ(Fight().lastScoreBoss, static_cast<int>(scoreAtEnd)) << "the next interval counts from here";
        EXPECT_FALSE(Fight().BossName.Get()->ActiveSelf());
        tw.RunSeconds(3.05);
        EXPECT_EQ(Boss(), nullptr);
        EXPECT_EQ(tw.Audio().CountOf("BackgroundMusic"), music + 1);
        tw.RunSeconds(1);
        EXPECT_TRUE(Fight().BossName.Get()->ActiveSelf());
    }
    EXPECT_EQ(tw.Counts().Get("bosses.paid"), 2);
}

TEST_F(FightScene, ASpawnerPaysOnlyWhenBeaten) {
    StartFight(BossType::Spawner);
    int coins = Gm()._coinBattle;
    RunOutCountdown();
    EXPECT_EQ(Gm()._coinBattle, coins) << "health left: nothing";
    EXPECT_EQ(QuestsExecutor::Instance->Calls().lastBossType, static_cast<int>(BossType::Spawner));
    tw.RunSeconds(4);

    StartFight(BossType::Spawner);
    coins = Gm()._coinBattle;
    for (int i = 0; i < BossBehavior::START_HEALTH; ++i) Behaviour().TakeDamage();
    tw.RunFrames(3);
    EXPECT_FALSE(Fight().BossFight) << "no health left: the countdown ends within frames";
    EXPECT_EQ(Gm()._coinBattle, coins + 500);
    EXPECT_EQ(tw.Counts().Get("bosses.spawner.beaten"), 1);
}

TEST_F(FightScene, ADeadHeroIsNotPaidAndASecondEndDoesNothing) {
    StartFight(BossType::Shooter);
    const int coins = Gm()._coinBattle;
    Player::Instance->_death = true;
    RunOutCountdown();
    Player::Instance->_death = false;
    EXPECT_EQ(Gm()._coinBattle, coins);
    const int told = QuestsExecutor::Instance->Calls().bossDefeatedCalls;
    Fight()._EndBossFight();
    EXPECT_EQ(QuestsExecutor::Instance->Calls().bossDefeatedCalls, told);
}

// No fight while the jetpack flies; the first one after a flight clears the whole road.
TEST_F(FightScene, TheJetpackHoldsAFightBackAndTheNextOneClearsEverything) {
    tw.RunSeconds(7.1);
    Boost::Instance->jetpack = true;
    PassThreshold();
    tw.RunFrames(3);
    EXPECT_EQ(Boss(), nullptr);
    EXPECT_TRUE(Fight().afterJetpack);
    eng::GameObject& chunk = tw.GetWorld().CreateObject("TestChunk");
    chunk.SetTag("Chunk");
    tw.GetWorld().CreateObject("Road", &chunk.GetTransform());
    eng::GameObject& group = tw.GetWorld().CreateObject("Coins", &chunk.GetTransform());
    eng::GameObject& near = tw.GetWorld().CreateObject("Near", &group.GetTransform());
    near.SetTag("Coin");
    near.GetTransform().SetPosition(Movement::Instance->GetTransform().Position() + glm::vec3(3, 0, 0));
    Boost::Instance->jetpack = false;
    tw.RunFrames(1);
    ASSERT_NE(Boss(), nullptr);
    EXPECT_FALSE(near.ActiveSelf()) << "even a coin at the hero's feet";
    EXPECT_FALSE(Fight().afterJetpack);
}

TEST_F(FightScene, ABossKillsTheHeroAsABossDeathAndTheFightStopsAttacking) {
    StartFight(BossType::Shooter);
    Player::Instance->DeactivateAbilityBlorq();
    // Standing still in the middle, the hero meets the middle lane's attack at the latest when the
    // attackers re-arm below 18 s.
    ASSERT_TRUE(tw.RunUntil([] { return Player::Instance->_death; }, 20));
    EXPECT_EQ(Player::Instance->currentDeathType, Player::DeathType::Boss);
    EXPECT_EQ(tw.Counts().Get("bosses.deaths"), 1);
    PoliceZubbo::Instance->FinalLost();
    EXPECT_FALSE(Fight().Started);
    EXPECT_FALSE(Fight().anim2.Get()->GetGameObject().ActiveSelf());
    tw.RunFrames(1);
    EXPECT_EQ(Boss(), nullptr) << "the final loss takes the boss and the countdown";
    EXPECT_FALSE(Fight().timer);
}

// A projectile still flying once the countdown has run out kills as the boss's attack it is.
TEST_F(FightScene, AHitFromTheBossAfterTheCountdownIsStillABossDeath) {
    StartFight(BossType::Shooter);
    RunOutCountdown();
    ASSERT_FALSE(Fight().BossFight);
    Player::Instance->DeactivateAbilityBlorq();
    eng::GameObject& bullet = tw.GetWorld().CreateObject("LateBullet");
    bullet.SetTag("Obstacles");
    bullet.SetLayer(Player::BOSS_ATTACK_LAYER);
    Player::Instance->OnTriggerEnter(bullet.AddComponent<eng::BoxCollider>());
    tw.RunFrames(2);
    EXPECT_EQ(Player::Instance->currentDeathType, Player::DeathType::Boss);
    EXPECT_EQ(tw.Counts().Get("bosses.deaths"), 1);
}

// Fallen to the boss with the banner still up, the hero gets the revive offer drawn over the whole
// fight's HUD; lost for good, the end shows no frozen countdown and no health bar.
TEST_F(FightScene, TheRunsWindowsCoverTheFightAndTheFinalLossClearsIt) {
    StartFight(BossType::Spawner);
    Fight().BossName.Get()->GetComponent<eng::Animator>()->SetTrigger("Start");
    Player::Instance->DeactivateAbilityBlorq();
    eng::GameObject& bullet = tw.GetWorld().CreateObject("Bullet");
    bullet.SetTag("Obstacles");
    bullet.SetLayer(Player::BOSS_ATTACK_LAYER);
    Player::Instance->OnTriggerEnter(bullet.AddComponent<eng::BoxCollider>());
    tw.RunFrames(2);
    ASSERT_TRUE(tw.Find("ReviveWindow")->ActiveInHierarchy());
    std::vector<eng::UiDrawItem> items;
    tw.GetWorld().Ui().CollectDrawList(items);
    const auto firstOf = [&](const char* name) {
        const eng::GameObject* root = tw.Find(name);
        for (std::size_t i = 0; i < items.size(); ++i)
            for (const eng::Transform* t = &items[i].object->GetTransform(); t; t = t->Parent())
                if (&t->GetGameObject() == root) return static_cast<int>(i);
        return -1;
    };
    const int revive = firstOf("ReviveWindow");
    ASSERT_GE(revive, 0);
    for (const char* piece : {"BossNamePlate", "BossHealthBar", "BossTimer"}) {
        const int at = firstOf(piece);
        ASSERT_GE(at, 0) << piece << " is on show";
        EXPECT_LT(at, revive) << piece << " lies under the revive offer";
    }

    PoliceZubbo::Instance->FinalLost();
    tw.RunFrames(2);
    EXPECT_FALSE(Fight().timer);
    EXPECT_FALSE(tw.Find("BossTimer")->ActiveSelf());
    EXPECT_FALSE(Fight().healthBar.Get()->ActiveSelf());
}

// A run lost for good during the intro leaves no health bar and no hero's blaster for a boss that
// is gone.
TEST_F(FightScene, AFinalLossDuringTheIntroShowsNothingOfTheFight) {
    StartFight(BossType::Spawner, false);
    Player::Instance->DeactivateAbilityBlorq();
    eng::GameObject& barrier = tw.GetWorld().CreateObject("CrashBarrier");
    barrier.SetTag("Obstacles");
    Player::Instance->OnTriggerEnter(barrier.AddComponent<eng::BoxCollider>());
    PoliceZubbo::Instance->FinalLost();
    tw.RunSeconds(BossFightManager::INTRO_SECONDS + 0.5);
    EXPECT_EQ(Boss(), nullptr);
    EXPECT_FALSE(Fight().healthBar.Get()->ActiveSelf());
    EXPECT_FALSE(tw.Find("BossTimer")->ActiveSelf());
}

// A scene whose fight has no boss template still runs the fight's countdown and its end, with a
// line in the log instead of a boss.
TEST_F(FightScene, AFightWithoutABossTemplateRunsItsCountdownAndSaysSo) {
    tw.Find("FindChunks")->GetComponent<BossFightProcess>()->Boss_1_Prefab = nullptr;
    tw.RunSeconds(7.1);
    PassThreshold();
    tw.RunFrames(2);
    ASSERT_TRUE(Fight().BossFight);
    EXPECT_EQ(Boss(), nullptr);
    EXPECT_TRUE(tw.GetLog().Contains("no boss template"));
    tw.RunSeconds(BossFightManager::INTRO_SECONDS + 0.1);
    ASSERT_TRUE(Timer().IsRunning());
    const int coins = Gm()._coinBattle;
    RunOutCountdown();
    EXPECT_FALSE(Fight().BossFight);
    EXPECT_EQ(Gm()._coinBattle, coins + 500);
}

// Two fights in a row never bring the same kind; a template with Debug set keeps its own.
TEST(BossKind, NeverTheSameAsTheLastOne) {
    eng::TestWorld tw;
    auto& manager = tw.GetWorld().CreateObject("BossFightManager").AddComponent<BossFightManager>();
    auto& kind = tw.GetWorld().CreateObject("Boss").AddComponent<BossTypeManager>();
    kind.bossManager = &manager;
    for (int last = 0; last < 3; ++last) {
        int seen[3] = {};
        for (int i = 0; i < 60; ++i) {
            manager.lastBossType = last;
            const int drawn = static_cast<int>(kind.GetRandomBossType());
            ASSERT_NE(drawn, last);
            EXPECT_EQ(manager.lastBossType, drawn);
            ++seen[drawn];
        }
        for (int k = 0; k < 3; ++k) {
            if (k == last) continue;
            EXPECT_GT(seen[k], 15) << "both other kinds come up";
        }
    }
}

TEST(BossKind, DebugKeepsTheTemplatesKind) {
    eng::TestWorld tw;
    tw.GetWorld().CreateObject("Audio").AddComponent<AudioController>();
    auto& manager = tw.GetWorld().CreateObject("BossFightManager").AddComponent<BossFightManager>();
    manager.lastBossType = 1;
    eng::GameObject& boss = tw.GetWorld().CreateObject("Boss");
    auto& kind = boss.AddComponent<BossTypeManager>();
    kind.Debug = true;
    kind.bossType = BossType::Spawner;
    tw.RunFrames(2);
    EXPECT_EQ(kind.bossType, BossType::Spawner);
    EXPECT_EQ(manager.lastBossType, 1);
    EXPECT_EQ(tw.Audio().CountOf("SpawnerBoss"), 1);
}

} // namespace
