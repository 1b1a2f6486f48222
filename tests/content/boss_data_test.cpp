/*
 * Checks how the boss catalogue is read from JSON: the shipped file must parse with no warning,
 * and a damaged one must leave built-in values in place with a single warning. The tests of bad
 * values take a fresh copy of the shipped JSON, change it and parse the result, so a warning can
 * come only from that change. A default-constructed BossCatalogue is the reference for the
 * built-in values. The expected warnings spell out built-in numbers, so changing such a number
 * means changing the text here too.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "content/data/BossData.h"
#include "content/data/Data.h"
#include "platform/services/Log.h"

namespace {

using nlohmann::json;

json Shipped() { return eng::ReadJsonFile(content::DataDirectory() + "/bosses.json"); }

TEST(BossData, ShippedFileHoldsEveryKindAndTheFightsNumbers) {
    const content::BossCatalogue c = content::ParseBosses(Shipped());
    EXPECT_TRUE(c.warnings.empty()) << c.warnings.front();
    EXPECT_GT(c.BossFightTargetScore, 1);
    // The two fields are judged as one sum: 0:25 gives 25, and 1:00 gives 60 although its seconds
    // are 0. The floor of 5 is the one the parser names when it refuses a countdown.
    EXPECT_GE(c.countdownMinutes * 60 + c.countdownSeconds, 5);
    EXPECT_EQ(c.bossPos, glm::vec3(14.55f, 1.8f, 0.6771131f));
    EXPECT_EQ(c.numberOfPrefabs, 5);
    EXPECT_EQ(c.ZubboHeadsMinCount, 6);
    // The three kinds must look apart.
    EXPECT_NE(c.looks[0].body, c.looks[1].body);
    EXPECT_NE(c.looks[1].body, c.looks[2].body);
}

// A boss template left out of the file is a data fault the game lives with: the kind keeps its
// built-in look and the log says so.
TEST(BossData, AMissingTemplateKeepsTheBuiltInLookWithALogLine) {
    eng::Log log(eng::LogLevel::Error, true);
    // The log must be current before the parse, because the test reads the warning both from the
    // catalogue and from this log.
    eng::Log::SetCurrent(&log);
    json j = Shipped();
    j["templates"].erase("Laser");
    // A second, valid edit shows that the missing Laser does not stop the other templates from
    // being read: Shooter fills looks[0], Laser looks[2].
    j["templates"]["Shooter"]["body"] = {0.1, 0.2, 0.3};
    const content::BossCatalogue c = content::ParseBosses(j);
    // The log is a local, so the global pointer to it is cleared before it goes out of scope.
    eng::Log::SetCurrent(nullptr);
    ASSERT_EQ(c.warnings.size(), 1u);
    EXPECT_EQ(c.warnings[0], "bosses.json: templates.Laser: missing; the Laser boss keeps its built-in look");
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "templates.Laser: missing"));
    EXPECT_EQ(c.looks[2].body, content::BossCatalogue{}.looks[2].body);
    EXPECT_EQ(c.looks[0].body, glm::vec3(0.1f, 0.2f, 0.3f));
}

TEST(BossData, AMissingFileLeavesTheBuiltInFightWithALogLine) {
    const content::BossCatalogue c = content::LoadBosses("/nonexistent/bosses.json");
    ASSERT_EQ(c.warnings.size(), 1u);
    EXPECT_NE(c.warnings[0].find("cannot be read"), std::string::npos);
    EXPECT_EQ(c.BossFightTargetScore, content::BossCatalogue{}.BossFightTargetScore);
}

// A bad value costs only itself: the built-in value stands in, with one line naming the field.
TEST(BossData, WrongValuesFallBackWithALineNamingTheFileAndTheField) {
    // The check lambdas below hold this by reference, so it has to be declared before the cases
    // and outlive them.
    const content::BossCatalogue builtIn;
    struct Case {
        std::function<void(json&)> spoil;
        const char* line;
        std::function<void(const content::BossCatalogue&)> check;
    };
    // The countdown case works because the shipped minutes are 0: with seconds at 2 the sum is 2,
    // under the floor of 5. In the two vector cases one bad component costs the whole vector, so
    // the good 14.55 beside 1e300 is dropped as well.
    const Case cases[] = {
        {[](json& j) { j["fight"]["BossFightTargetScore"] = "many"; },
         "bosses.json: fight.BossFightTargetScore: expected a number; using 400",
         [&](const auto& c) { EXPECT_EQ(c.BossFightTargetScore, builtIn.BossFightTargetScore); }},
        {[](json& j) { j["fight"]["lastBossType"] = 3; },
         "bosses.json: fight.lastBossType: expected a whole number from 0 to 2, got 3; using 2",
         [&](const auto& c) { EXPECT_EQ(c.firstLastBossType, builtIn.firstLastBossType); }},
        {[](json& j) { j["fight"]["countdown"]["seconds"] = 2; },
         "bosses.json: fight.countdown: a fight needs at least 5 seconds; using the built-in 0:25",
         [&](const auto& c) { EXPECT_EQ(c.countdownSeconds, builtIn.countdownSeconds); }},
        {[](json& j) { j["attacks"].erase("TimeToFire"); }, "bosses.json: attacks.TimeToFire: missing; using 0.6",
         [&](const auto& c) { EXPECT_EQ(c.TimeToFire, builtIn.TimeToFire); }},
        {[](json& j) { j["fight"]["bossPos"] = {14.55, 1e300, 0.68}; },
         "bosses.json: fight.bossPos[1]: expected a number from -100 to 100, got 1e+300; using [14.55, 1.8, 0.677113] for the whole of "
         "fight.bossPos",
         [&](const auto& c) { EXPECT_EQ(c.bossPos, builtIn.bossPos); }},
        {[](json& j) { j["templates"]["Spawner"]["glow"] = {2, 0, 0}; },
         "bosses.json: templates.Spawner.glow[0]: expected a number from 0 to 1, got 2; using [1, 0.95, 0.4] for the whole of "
         "templates.Spawner.glow",
         [&](const auto& c) { EXPECT_EQ(c.looks[1].glow, builtIn.looks[1].glow); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Read again for each case, so that one spoiled field does not carry over into the next.
        json j = Shipped();
        c.spoil(j);
        const content::BossCatalogue read = content::ParseBosses(j);
        ASSERT_EQ(read.warnings.size(), 1u);
        EXPECT_EQ(read.warnings[0], c.line);
        c.check(read);
    }
}

} // namespace
