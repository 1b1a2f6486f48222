/*
 * Checks how a booster's saved level turns into the level and duration the game uses. Each test
 * builds a TestWorld first, then writes the key BoosterLevelJetpack and reads it back through
 * GetCurrentLevel and GetDuration. The config is built in code, so the expected numbers do not
 * depend on the game's data.
 */
#include <gtest/gtest.h>

#include <functional>

#include "boosters/BoosterConfig.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Log.h"
#include "platform/testing/TestWorld.h"

namespace {

// The duration table has one entry more than the price table, because level 0 has a duration too:
// level 0 reads 6 and level 3 reads 12.
BoosterConfig Jetpack() {
    BoosterConfig c;
    c.Name = "Jetpack";
    c.MaxLevel = 3;
    c.Price = {100, 200, 400};
    c.Duration = {6, 8, 10, 12};
    return c;
}

TEST(BoosterConfig, ReadsItsLevelFromTheStoreAndItsDurationFromTheTable) {
    eng::TestWorld tw;
    const BoosterConfig c = Jetpack();
    EXPECT_EQ(c.LevelKey(), "BoosterLevelJetpack");
    EXPECT_EQ(c.GetCurrentLevel(), 0) << "no saved key is level 0";
    EXPECT_EQ(c.GetDuration(), 6);
    for (int level = 1; level <= 3; ++level) {
        eng::Prefs::SetInt("BoosterLevelJetpack", level);
        EXPECT_EQ(c.GetCurrentLevel(), level);
        EXPECT_EQ(c.GetDuration(), c.Duration[static_cast<std::size_t>(level)]);
    }
}

// The write is held as a function because the parameters are made before the test body has built
// its TestWorld.
struct BadLevel {
    const char* name;
    std::function<void()> store;
    int level;
};
void PrintTo(const BadLevel& c, std::ostream* os) { *os << c.name; }

class SavedLevel : public ::testing::TestWithParam<BadLevel> {};

// A saved level out of range or of another type reads as the nearest sound level, with one line.
TEST_P(SavedLevel, ReadsAsTheNearestSoundLevelWithALogLine) {
    eng::TestWorld tw;
    GetParam().store();
    const BoosterConfig c = Jetpack();
    EXPECT_EQ(c.GetCurrentLevel(), GetParam().level);
    EXPECT_EQ(c.GetDuration(), c.Duration[static_cast<std::size_t>(GetParam().level)]);
    // One more read, so that a line per read would push the count above one.
    c.GetCurrentLevel();
    EXPECT_EQ(tw.GetLog().Count("BoosterLevelJetpack"), 1) << "one line, not one per read";
}

INSTANTIATE_TEST_SUITE_P(
    Store, SavedLevel,
    ::testing::Values(BadLevel{"AboveMax", [] { eng::Prefs::SetInt("BoosterLevelJetpack", 9); }, 3},
                      BadLevel{"Negative", [] { eng::Prefs::SetInt("BoosterLevelJetpack", -4); }, 0},
                      BadLevel{"Float", [] { eng::Prefs::SetFloat("BoosterLevelJetpack", 2.4f); }, 2},
                      BadLevel{"FloatAboveMax", [] { eng::Prefs::SetFloat("BoosterLevelJetpack", 1e9f); }, 3},
                      BadLevel{"NumberAsText", [] { eng::Prefs::SetString("BoosterLevelJetpack", "1"); }, 1},
                      BadLevel{"Text", [] { eng::Prefs::SetString("BoosterLevelJetpack", "lots"); }, 0}),
    [](const ::testing::TestParamInfo<BadLevel>& c) { return std::string(c.param.name); });

// Level 3 points past a table of two, so the last entry, 8, answers; an empty table has no last
// entry and gives 0.
TEST(BoosterConfig, AShortDurationTableGivesItsLastEntry) {
    eng::TestWorld tw;
    BoosterConfig c = Jetpack();
    c.Duration = {6, 8};
    eng::Prefs::SetInt("BoosterLevelJetpack", 3);
    EXPECT_EQ(c.GetDuration(), 8);
    c.Duration.clear();
    EXPECT_EQ(c.GetDuration(), 0);
}

} // namespace
