/*
 * Checks how the booster tables are read from JSON: the shipped file must parse complete and
 * without a warning, and damaged input must still give a usable catalogue. Each damaged case takes
 * a fresh copy of the shipped JSON, breaks one thing in it, parses it, then looks for the expected
 * warning in the TestWorld's log and for the replacement value in the catalogue. Rules that hold
 * whatever was broken are checked once, in the shared test body. The last test covers a file that
 * can't be read at all.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "content/data/BoosterData.h"
#include "content/data/Data.h"
#include "platform/services/Log.h"
#include "platform/testing/TestWorld.h"

namespace {

using nlohmann::json;

// Reads the file anew on each call, so a case can damage its copy without touching another test's.
json Shipped() { return eng::ReadJsonFile(content::DataDirectory() + "/boosters.json"); }

TEST(BoosterData, ShippedTablesAreCompleteAndLoadWithoutComplaint) {
    eng::TestWorld tw;
    const content::BoosterCatalogue c = content::ParseBoosters(Shipped());
    std::set<std::string> names;
    for (const BoosterConfig& kind : c.configs) {
        SCOPED_TRACE(kind.Name);
        names.insert(kind.Name);
        EXPECT_GE(kind.MaxLevel, 1);
        // Durations count level 0 as well, while prices are paid per step up: a MaxLevel of 5
        // needs six durations and five prices.
        EXPECT_EQ(kind.Duration.size(), static_cast<std::size_t>(kind.MaxLevel) + 1);
        EXPECT_EQ(kind.Price.size(), static_cast<std::size_t>(kind.MaxLevel));
        // Strictly rising, so two neighbouring levels with the same duration fail too; the price
        // loop below asks the same of the prices.
        for (std::size_t l = 1; l < kind.Duration.size(); ++l) EXPECT_GT(kind.Duration[l], kind.Duration[l - 1]);
        for (std::size_t l = 1; l < kind.Price.size(); ++l) EXPECT_GT(kind.Price[l], kind.Price[l - 1]);
    }
    EXPECT_EQ(names.size(), 4u) << "each kind saves its level under its own name";
    EXPECT_EQ(c.configs[0].Name, "Toilet");
    EXPECT_EQ(c.configs[2].Name, "Jetpack");
    std::set<int> shapes;
    for (const BoosterMesh& look : c.looks) shapes.insert(static_cast<int>(look.Mesh));
    EXPECT_EQ(shapes.size(), 4u) << "every kind's pickup has its own shape";
    EXPECT_FALSE(tw.GetLog().Contains(eng::LogLevel::Warning, "boosters.json"));
}

// One way to damage the shipped JSON and what must come of it. The name becomes part of the test's
// name, so it has to be unique and made of letters and digits only.
struct Spoilt {
    const char* name;
    std::function<void(json&)> spoil;
    // A part of the warning is enough, since the log is searched for this text.
    const char* logged;
    // Looks only at the value that replaces the damaged one; the shared test body checks the rest.
    std::function<void(const content::BoosterCatalogue&)> check;
};
void PrintTo(const Spoilt& c, std::ostream* os) { *os << c.name; }

class BadBoosterData : public ::testing::TestWithParam<Spoilt> {};

// A wrong or missing field is named in the log and replaced by the nearest sound value.
TEST_P(BadBoosterData, IsLoggedAndReplacedBySoundValues) {
    eng::TestWorld tw;
    json j = Shipped();
    GetParam().spoil(j);
    const content::BoosterCatalogue c = content::ParseBoosters(j);
    EXPECT_TRUE(tw.GetLog().Contains(eng::LogLevel::Warning, GetParam().logged)) << "log lacks: " << GetParam().logged;
    GetParam().check(c);
    // These hold for every case. The sizes are lower bounds because a lowered MaxLevel may leave
    // more entries than it needs. Rising values are not asked for here, as a replaced entry can
    // equal the one before it.
    for (const BoosterConfig& kind : c.configs) {
        EXPECT_FALSE(kind.Name.empty());
        EXPECT_GE(kind.Duration.size(), static_cast<std::size_t>(kind.MaxLevel) + 1);
        EXPECT_GE(kind.Price.size(), static_cast<std::size_t>(kind.MaxLevel));
    }
}

// The replacement depends on what is broken. A bad entry within a list takes the value before it,
// so Duration[1] of -3 becomes Duration[0]. A missing or repeated name falls back to the built-in
// one for that position, so a second "Toilet" at index 3 becomes "DoubleCoins". Too few prices
// lower MaxLevel to the number of prices there are.
INSTANTIATE_TEST_SUITE_P(
    Data, BadBoosterData,
    ::testing::Values(
        Spoilt{"MissingName", [](json& j) { j["boosters"][1].erase("Name"); }, "boosters[1].Name: expected a name; using \"Blaster\"",
               [](const auto& c) { EXPECT_EQ(c.configs[1].Name, "Blaster"); }},
        Spoilt{"RepeatedName", [](json& j) { j["boosters"][3]["Name"] = "Toilet"; }, "boosters[3].Name: \"Toilet\" is already",
               [](const auto& c) { EXPECT_EQ(c.configs[3].Name, "DoubleCoins"); }},
        Spoilt{"MaxLevelText", [](json& j) { j["boosters"][0]["MaxLevel"] = "five"; },
               "boosters[0].MaxLevel: expected a whole number; using 5", [](const auto& c) { EXPECT_EQ(c.configs[0].MaxLevel, 5); }},
        Spoilt{"MissingMaxLevel",
               [](json& j) {
                   j["boosters"][1].erase("MaxLevel");
                   // With MaxLevel gone, the number of prices decides it: three prices give level
                   // 3.
                   j["boosters"][1]["Price"] = json::array({300, 600, 1200});
               },
               "boosters[1].MaxLevel: missing; using 3",
               [](const auto& c) {
                   EXPECT_EQ(c.configs[1].MaxLevel, 3);
                   EXPECT_EQ(c.configs[1].Duration[3], 14) << "the shipped durations stand";
               }},
        Spoilt{"NoMaxLevelNorPrices",
               [](json& j) {
                   j["boosters"][2].erase("MaxLevel");
                   // Without prices there is nothing to count either, so the kind stays at level
                   // 0.
                   j["boosters"][2].erase("Price");
               },
               "boosters[2].MaxLevel: missing; using 0", [](const auto& c) { EXPECT_EQ(c.configs[2].MaxLevel, 0); }},
        Spoilt{"NegativeDuration", [](json& j) { j["boosters"][2]["Duration"][1] = -3; }, "boosters[2].Duration[1]: expected a whole number from 0 to",
               [](const auto& c) { EXPECT_EQ(c.configs[2].Duration[1], c.configs[2].Duration[0]); }},
        Spoilt{"FractionalDuration", [](json& j) { j["boosters"][2]["Duration"][1] = 7.6; }, "boosters[2].Duration[1]: expected a whole number; using",
               [](const auto& c) { EXPECT_EQ(c.configs[2].Duration[1], c.configs[2].Duration[0]); }},
        Spoilt{"ShortDurations", [](json& j) { j["boosters"][1]["Duration"] = json::array({8, 10}); },
               "boosters[1].Duration: needs 6 entries, has 2",
               [](const auto& c) {
                   // Short durations don't lower MaxLevel, unlike short prices. The list is filled
                   // up with its last value instead: 8, 10 grows to at least six entries and still
                   // ends in 10.
                   EXPECT_EQ(c.configs[1].MaxLevel, 5);
                   EXPECT_EQ(c.configs[1].Duration.back(), 10);
               }},
        Spoilt{"MissingPrices", [](json& j) { j["boosters"][3].erase("Price"); }, "boosters[3].Price: missing; using MaxLevel 0",
               [](const auto& c) { EXPECT_EQ(c.configs[3].MaxLevel, 0); }},
        Spoilt{"ShortPrices", [](json& j) { j["boosters"][3]["Price"] = json::array({250, 500}); },
               "boosters[3].Price: needs 5 prices, has 2; using MaxLevel 2",
               [](const auto& c) { EXPECT_EQ(c.configs[3].MaxLevel, 2); }},
        Spoilt{"PriceText", [](json& j) { j["boosters"][0]["Price"][2] = "cheap"; }, "boosters[0].Price[2]: expected a whole number",
               [](const auto& c) { EXPECT_EQ(c.configs[0].Price[2], c.configs[0].Price[1]); }},
        Spoilt{"UnknownMesh", [](json& j) { j["boosters"][1]["look"]["Mesh"] = "teapot"; }, "boosters[1].look.Mesh: unknown mesh",
               [](const auto& c) { EXPECT_EQ(c.looks[1].Mesh, eng::Primitive::Box); }},
        Spoilt{"ColourOutOfRange", [](json& j) { j["boosters"][2]["look"]["Color"] = json::array({2, 0.5, -1}); },
               "boosters[2].look.Color[0]: expected a number from 0 to 1, got 2; using the default colour",
               [](const auto& c) { EXPECT_EQ(c.looks[2].Color, content::DefaultBoosters().looks[2].Color); }},
        Spoilt{"KindNotAnObject", [](json& j) { j["boosters"][0] = 7; }, "boosters[0]: expected an object; using the built-in Toilet",
               [](const auto& c) {
                   // A kind that isn't an object has no fields to save, so the whole built-in kind
                   // of that position stands in.
                   EXPECT_EQ(c.configs[0].Name, "Toilet");
                   EXPECT_EQ(c.configs[0].Duration.front(), content::DEFAULT_DURATION);
               }},
        Spoilt{"ThreeKinds", [](json& j) { j["boosters"].erase(3); }, "boosters: expected four kinds",
               [](const auto& c) { EXPECT_EQ(c.configs[3].Name, "DoubleCoins"); }},
        Spoilt{"NoList", [](json& j) { j.erase("boosters"); }, "boosters: missing; using the built-in boosters",
               [](const auto& c) { EXPECT_EQ(c.configs[2].Name, "Jetpack"); }}),
    [](const ::testing::TestParamInfo<Spoilt>& c) { return std::string(c.param.name); });

// A file that can't be read is no fatal error: the loader logs a warning and returns the built-in
// kinds in their usual order, with the default duration.
TEST(BoosterData, AnUnreadableFileGivesTheBuiltInBoosters) {
    eng::TestWorld tw;
    const content::BoosterCatalogue c = content::LoadBoosters("/nonexistent/boosters.json");
    EXPECT_TRUE(tw.GetLog().Contains(eng::LogLevel::Warning, "boosters.json: cannot be read"));
    EXPECT_EQ(c.configs[1].Name, "Blaster");
    EXPECT_EQ(c.configs[1].GetDuration(), content::DEFAULT_DURATION);
}

} // namespace
