/*
 * Plays the game with the bot as the player, from the menu button to the end window, and checks
 * what the player would see, hear of in coins and find saved. A second test tries the W key with
 * the developer switch off and on. PlayUntil alternates bot and world frame by frame until a
 * condition holds. The conditions read the run through its singletons, so a test has to bring up
 * the Game scene first. Times after the crash are taken from the real clock, since game time
 * stands still during the revive offer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "content/Content.h"
#include "content/Templates.h"
#include "content/game_scenes.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/services/MemoryStore.h"
#include "platform/testing/TestWorld.h"
#include "run/ChunkSpawner.h"
#include "run/GameManager.h"
#include "run/Money.h"
#include "run/Movement.h"
#include "run/Player.h"
#include "run/PoliceZubbo.h"

namespace {

// World and bot are both given 2, which makes the run repeatable. A revive share of 0 makes the
// bot let the offer lapse, which the end window test needs.
struct WholeRun : ::testing::Test {
    eng::TestWorld tw{gametest::GameScenes(2)};
    app::Autoplay bot{ClumsyBot()};
    // A bot that misses one hazard in seven, so a whole run, end window included, stays short.
    static app::Autoplay::Options ClumsyBot() {
        app::Autoplay::Options o;
        o.seed = 2;
        o.mistakeChance = 0.15f;
        o.reviveShare = 0;
        return o;
    }

    // One frame as the app runs it: the finger first, then the world.
    void Frame() {
        bot.Update(tw.GetWorld());
        tw.RunFrames(1);
    }
    // The condition is tested before each frame, so one that already holds costs no frame. Seconds
    // are counted as 60 frames each, 2 s being 120 frames, and the last line looks once more after
    // the final frame.
    bool PlayUntil(const std::function<bool()>& done, double seconds) {
        for (int i = 0; i < seconds * 60; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    double Real() { return tw.GetWorld().RealTime(); }
};

TEST_F(WholeRun, FromTheMenuToTheEndWindowWithTheCoinsPaidAndSaved) {
    tw.LoadScene(content::MENU_SCENE);
    ASSERT_TRUE(tw.PressButton("PlayButton")) << tw.LastError();
    ASSERT_TRUE(tw.RunUntil([] { return GameManager::Instance != nullptr; }, 3)) << "Play awaits the transition, then loads Game";
    const int startCoins = Money::Instance->Coins();
    EXPECT_EQ(startCoins, content::Library::Get().Data().tuning.startCoins);

    ASSERT_TRUE(PlayUntil([] { return PoliceZubbo::Instance->wasStart; }, 2)) << "the bot taps to start";
    EXPECT_GT(Movement::Instance->Spawner()->movingSpeed, 0);
    ASSERT_TRUE(PlayUntil([] { return GameManager::Instance->_coin >= 5; }, 60)) << "coins on the road are collected";
    EXPECT_GT(GameManager::Instance->_score, 0);
    EXPECT_EQ(tw.LabelText("CoinText"), std::to_string(GameManager::Instance->_coin));

    ASSERT_TRUE(PlayUntil([] { return Player::Instance->_death; }, 600)) << "the bot crashes sooner or later";
    const double crash = Real();
    EXPECT_FLOAT_EQ(Movement::Instance->Spawner()->movingSpeed, 0) << "a crash stops the road";
    EXPECT_TRUE(tw.Find("ReviveWindow")->ActiveSelf());

    // The countdown runs in real time while the game stands frozen; the bot keeps its hands off.
    std::vector<std::pair<std::string, double>> shown;
    std::string last;
    // The condition doubles as a recorder: once per frame it stores the label if the text is new.
    // Text shown before the freeze is left out by the time scale check.
    ASSERT_TRUE(PlayUntil(
        [&] {
            const std::string now = tw.LabelText("ReviveTimer");
            if (eng::Time::TimeScale() == 0 && now != last) {
                shown.emplace_back(now, Real() - crash);
                last = now;
            }
            return GameManager::Instance->GameEnd;
        },
        12));
    const double end = Real() - crash;
    ASSERT_EQ(shown.size(), 4u);
    const char* digits[] = {"3", "2", "1", "0"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(shown[static_cast<std::size_t>(i)].first, digits[i]);
        // The digits are due at 0.7, 1.7, 2.7 and 3.7 s after the crash. The tolerance of 0.05 s
        // is three frames.
        EXPECT_NEAR(shown[static_cast<std::size_t>(i)].second, 0.7 + i, 0.05);
    }
    // That is 7.9 s after the crash, well within the 12 s allowed above.
    EXPECT_NEAR(end, 0.7 + 4 + 3.2, 0.06) << "caught 3.2 s after the countdown ran out";
    EXPECT_FALSE(PoliceZubbo::Instance->Respawned);
    EXPECT_TRUE(tw.Find("EndWindow")->ActiveSelf());

    const int runCoins = GameManager::Instance->_coinBattle;
    EXPECT_EQ(Money::Instance->Coins(), startCoins + runCoins);
    Frame();
    // The wallet is compared right at the end of the run, the store one frame later.
    EXPECT_EQ(tw.Store().GetInt("Coin"), startCoins + runCoins) << "paid into the wallet and saved";
    EXPECT_TRUE(bot.Finished());
    tw.RunSeconds(2.5);
    EXPECT_EQ(tw.LabelText("EndCoinsText"), "+" + std::to_string(runCoins));
}

TEST_F(WholeRun, APlayersKeyWDoesNotReviveButTheDeveloperSwitchDoes) {
    for (bool developer : {false, true}) {
        SCOPED_TRACE(developer ? "developer build" : "player build");
        // The switch is static and outlives a scene load, so each pass sets it. The world is
        // shared by both passes too, hence the new scene and the bot's reset.
        PoliceZubbo::DeveloperShortcuts = developer;
        tw.LoadScene(content::GAME_SCENE);
        bot.Reset();
        ASSERT_TRUE(PlayUntil([] { return PoliceZubbo::Instance->wasStart; }, 2));
        tw.RunSeconds(1);
        const float speed = Movement::Instance->Spawner()->movingSpeed;
        tw.PressKey(eng::Key::W);
        EXPECT_FALSE(PoliceZubbo::Instance->Respawned) << "W while running changes nothing";
        EXPECT_NEAR(Movement::Instance->Spawner()->movingSpeed, speed, 0.01f);
        ASSERT_TRUE(PlayUntil([] { return Player::Instance->_death; }, 600));
        // This lands between the first digit at 0.7 s and the second at 1.7 s, with the game
        // frozen.
        tw.RunSeconds(1.5); // into the countdown
        ASSERT_EQ(eng::Time::TimeScale(), 0);
        tw.PressKey(eng::Key::W);
        EXPECT_EQ(PoliceZubbo::Instance->Respawned, developer);
        EXPECT_EQ(Player::Instance->_death, !developer);
    }
    // Left on, the switch would carry over into later tests of the same process.
    PoliceZubbo::DeveloperShortcuts = false;
}

} // namespace
