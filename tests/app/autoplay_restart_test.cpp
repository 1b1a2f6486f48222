#include <gtest/gtest.h>

#include "app/Autoplay.h"
#include "bosses/BossFightManager.h"
#include "content/Content.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/services/Tally.h"
#include "platform/testing/TestWorld.h"
#include "run/GameManager.h"
#include "run/Player.h"
#include "run/PoliceZubbo.h"

// The bot playing from the end window, as in a window: it presses the restart and must play the
// new run as it played the first, with its skills looking at the new scene, whatever address the
// new scene's objects happen to be made at.
namespace {

struct BotRestart : ::testing::Test {
    eng::TestWorld tw{Options()};
    app::Autoplay bot{BotOptions()};

    static eng::TestWorld::Options Options() {
        eng::TestWorld::Options o;
        o.seed = 3;
        o.registerScenes = content::RegisterScenes;
        return o;
    }
    static app::Autoplay::Options BotOptions() {
        app::Autoplay::Options o;
        o.seed = 3;
        o.navigateMenus = true;
        o.reviveShare = 0;
        o.mistakeChance = 0;
        return o;
    }
    void SetUp() override {
        // Every run's first fight starts right after the road's warm-up, a shooter's.
        BossFightManager::DeveloperEarlyFight = true;
        BossFightManager::DeveloperKind = static_cast<int>(BossType::Shooter);
    }
    void TearDown() override {
        BossFightManager::DeveloperEarlyFight = false;
        BossFightManager::DeveloperKind = -1;
    }
    bool Play(const std::function<bool()>& done, double seconds) {
        for (int i = 0; i < seconds * 60 && !done(); ++i) {
            bot.Update(tw.GetWorld());
            tw.RunFrames(1);
        }
        return done();
    }
    static long long Count(std::string_view name) { return eng::Tally::Current()->Get(name); }
};

TEST_F(BotRestart, SurvivesTheFirstFightOfEveryRunItRestarts) {
    tw.LoadScene(content::GAME_SCENE);
    for (int run = 1; run <= 3; ++run) {
        const GameManager* manager = GameManager::Instance;
        ASSERT_NE(manager, nullptr);
        ASSERT_TRUE(Play([] { return PoliceZubbo::Instance->wasStart; }, 3)) << "run " << run << ": the bot taps to start";
        ASSERT_TRUE(Play([] { return BossFightManager::Instance->Started; }, 20)) << "run " << run;
        ASSERT_TRUE(Play([] { return !BossFightManager::Instance->BossFight || Player::Instance->_death; }, 90)) << "run " << run;
        EXPECT_EQ(Count("run.death.boss"), 0) << "run " << run << ": the bot watched the boss's attacks";
        EXPECT_EQ(Count("bosses.survived"), run);
        // Then into a barrier, and the bot restarts from the end window.
        eng::GameObject& barrier = tw.GetWorld().CreateObject("Barrier");
        barrier.SetTag("Obstacles");
        Player::Instance->OnTriggerEnter(barrier.AddComponent<eng::BoxCollider>());
        tw.GetWorld().Destroy(barrier);
        ASSERT_TRUE(Play([] { return GameManager::Instance && GameManager::Instance->GameEnd; }, 30)) << "run " << run;
        ASSERT_TRUE(Play([&] { return GameManager::Instance && !GameManager::Instance->GameEnd; }, 30)) << "run " << run << ": restarted";
    }
}

} // namespace
