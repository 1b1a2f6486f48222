#include <gtest/gtest.h>

#include <string>

#include "app/Autoplay.h"
#include "content/Content.h"
#include "content/game_scenes.h"
#include "heroes/Ability.h"
#include "heroes/BlorfAbility.h"
#include "heroes/Heroes.h"
#include "heroes/TVWomanAbility.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Tally.h"
#include "platform/testing/TestWorld.h"
#include "run/GameManager.h"
#include "run/Movement.h"
#include "run/Player.h"
#include "run/PoliceZubbo.h"

namespace {

constexpr int RUNS = 20;
// Runs are cut off here: long enough for several uses of every ability, short enough for the
// suite. The clumsy bot makes many of them end early, abilities often still on.
constexpr double RUN_SECONDS = 45;
constexpr double AFTER_END_SECONDS = 25;

bool EndWindowShown() {
    const GameManager* m = GameManager::Instance;
    return m && m->GameEnd && m->_endWin && m->_endWin.Get()->ActiveInHierarchy();
}

// The time scale the run may have right now: 0 behind the revive offer, 1.5 under the television
// shield, 1.7 in the dance, 1 otherwise.
bool ScaleAllowed(float scale) {
    const Player* player = Player::Instance;
    if (scale == 1) return true;
    if (scale == 0) return player && player->_death;
    if (scale == TVWomanAbility::SHIELD_TIME_SCALE) return player && player->activateAbilityTVWoman;
    if (scale == BlorfAbility::DANCE_TIME_SCALE) return player && player->activateAbilityBlorq;
    return false;
}

long long Uses(eng::TestWorld& tw) {
    long long n = 0;
    for (std::size_t i = 0; i < tw.Counts().Size(); ++i)
        if (tw.Counts().At(i).Name().starts_with("heroes.")) n += tw.Counts().At(i).value;
    return n;
}

class HeroRuns : public ::testing::TestWithParam<int> {};

// Twenty runs with each hero: the bot presses the ability whenever it is ready; the time scale is
// only ever what the moment allows, and back at 1 once the run is over and its effects have ended,
// also after deaths in the middle of an ability.
TEST_P(HeroRuns, NeverLeaveTheTimeScaleStuck) {
    const eng::TestWorld::Options o = gametest::GameScenes(static_cast<unsigned>(GetParam()) + 7);
    eng::TestWorld tw(o);
    eng::Prefs::SetInt("CurrentHero", GetParam());
    app::Autoplay::Options botOptions;
    botOptions.seed = o.seed;
    botOptions.mistakeChance = 0.3f;
    app::Autoplay bot(botOptions);
    long long uses = 0;
    int deathsMidAbility = 0;
    for (int run = 0; run < RUNS; ++run) {
        tw.LoadScene(content::GAME_SCENE);
        bot.Reset();
        tw.Counts().Clear();
        bool wasDead = false;
        long long used = 0;
        double pressedAt = -1e9;
        for (int frame = 0; frame < RUN_SECONDS * 60 && !EndWindowShown(); ++frame) {
            bot.Update(tw.GetWorld());
            tw.RunFrames(1);
            if (const long long n = Uses(tw); n != used) {
                used = n;
                pressedAt = tw.GetWorld().GameTime();
            }
            const auto* ability = dynamic_cast<const Ability*>(Movement::Instance->_ablity.Get());
            const bool dead = Player::Instance && Player::Instance->_death;
            if (dead && !wasDead && ability && tw.GetWorld().GameTime() - pressedAt < ability->executionTime) ++deathsMidAbility;
            wasDead = dead;
            ASSERT_TRUE(ScaleAllowed(eng::Time::TimeScale())) << "run " << run << " frame " << frame << " scale " << eng::Time::TimeScale();
        }
        // Whatever was still on plays out on the end window (or the cut-off run) and puts the
        // time scale back.
        for (int frame = 0; frame < AFTER_END_SECONDS * 60; ++frame) {
            tw.RunFrames(1);
            ASSERT_TRUE(ScaleAllowed(eng::Time::TimeScale())) << "after run " << run;
        }
        if (PoliceZubbo::Instance && !PoliceZubbo::Instance->_Lost && Player::Instance->_death) continue;
        EXPECT_EQ(eng::Time::TimeScale(), 1) << "run " << run;
        uses += Uses(tw);
    }
    EXPECT_GE(uses, RUNS) << "the bot used the ability in every run on average";
    RecordProperty("abilityUses", static_cast<int>(uses));
    RecordProperty("deathsMidAbility", deathsMidAbility);
}

INSTANTIATE_TEST_SUITE_P(EveryAbility, HeroRuns, ::testing::Values(3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14),
                         [](const ::testing::TestParamInfo<int>& c) { return "Hero" + std::to_string(c.param); });

} // namespace
