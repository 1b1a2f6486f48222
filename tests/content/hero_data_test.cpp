/*
 * Checks how the hero catalogue is parsed from JSON, both from the shipped heroes.json and from
 * damaged copies of it. The shipped file must parse without problems and keep certain heroes at
 * fixed indexes. The damaged cases each spoil one field of a fresh copy, parse it, and look for a
 * noted problem and the value that stands in. The last test goes down to input with no usable
 * records, where the parser still has to supply one hero and one toilet.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "content/data/Data.h"
#include "content/data/HeroData.h"

namespace {

using content::AbilityKind;
using content::HeroCatalogue;
using nlohmann::json;

// Reads the file again on each call and returns it by value, so a case can spoil its copy without
// affecting another.
json Shipped() { return eng::ReadJsonFile(content::DataDirectory() + "/heroes.json"); }

// Matches part of a message, which lets a case give only the portion it cares about. An empty
// problem list gives false.
bool Mentions(const HeroCatalogue& c, const std::string& text) {
    return std::any_of(c.problems.begin(), c.problems.end(), [&](const std::string& p) { return p.find(text) != std::string::npos; });
}

TEST(ShippedHeroes, HoldTheFixedPositionsTheGameRelies) {
    const HeroCatalogue c = content::ParseHeroCatalogue(Shipped());
    // GoogleTest evaluates the streamed message only on failure, so front() is not called on an
    // empty list.
    EXPECT_TRUE(c.problems.empty()) << c.problems.front();
    ASSERT_EQ(c.heroes.size(), 15u);
    for (int none : {0, 1, 2, 8}) EXPECT_EQ(c.heroes[static_cast<std::size_t>(none)].ability, AbilityKind::None) << none;
    EXPECT_EQ(c.heroes[4].ability, AbilityKind::SpeakerMan);
    // The super ability is tied to an index, which must point at the same hero the line above
    // expects to have SpeakerMan.
    EXPECT_EQ(c.superAbilityHero, 4);
    EXPECT_FALSE(c.superDescription.empty());
    // One hero for each ability class, each named in both languages and described in both.
    std::set<AbilityKind> kinds;
    // A set drops repeats, so its size equals the hero count only if all names differ.
    std::set<std::string> names;
    for (const content::HeroData& h : c.heroes) {
        names.insert(h.Name);
        EXPECT_FALSE(h.RussianName.empty()) << h.Name;
        if (h.ability == AbilityKind::None) continue;
        // insert reports false in `second` when the kind is already present, so two heroes sharing
        // an ability fail here.
        EXPECT_TRUE(kinds.insert(h.ability).second) << h.Name;
        EXPECT_FALSE(h.description.empty()) << h.Name;
        EXPECT_FALSE(h.russianDescription.empty()) << h.Name;
    }
    // The count includes None, which the loop skips, hence one less. Together with the duplicate
    // check this means that no ability lacks a hero.
    EXPECT_EQ(kinds.size(), static_cast<std::size_t>(content::ABILITY_KIND_COUNT - 1));
    EXPECT_EQ(names.size(), c.heroes.size()) << "names key the saved values, so they differ";
    // The carry-over hands "Vantuz Man"'s progress to this hero.
    EXPECT_EQ(c.heroes[7].Name, "Plunger Man");
    EXPECT_EQ(c.heroes[7].ability, AbilityKind::VantuzMan);
    EXPECT_GE(c.toilets.size(), 7u) << "toilets 5 and 6 come from the seasonal events";
    // Index 0 is what the parser falls back to when there are no records, and both the first hero
    // and the first toilet must cost nothing.
    EXPECT_EQ(c.heroes[0].Price, 0);
    EXPECT_EQ(c.toilets[0].Price, 0);
}

// `spoil` edits the parsed JSON in place before the catalogue is built, `problem` is text that one
// of the noted problems must contain, and `check` inspects the value that replaced the damaged
// one.
struct BadRecord {
    const char* name;
    std::function<void(json&)> spoil;
    const char* problem;
    std::function<void(const HeroCatalogue&)> check;
};
void PrintTo(const BadRecord& c, std::ostream* os) { *os << c.name; }

class HeroRecordFallbacks : public ::testing::TestWithParam<BadRecord> {};

// A damaged record keeps its place in the catalogue (indexes are saved) and loses only the
// damaged field, which says where it was and what stands in for it.
TEST_P(HeroRecordFallbacks, KeepTheRecordAndNameTheField) {
    json j = Shipped();
    GetParam().spoil(j);
    const HeroCatalogue c = content::ParseHeroCatalogue(j);
    EXPECT_TRUE(Mentions(c, GetParam().problem)) << (c.problems.empty() ? "no problem noted" : c.problems.front());
    // Compared with a fresh read, because `j` has been altered; a parser that dropped the bad
    // record would come out one short.
    EXPECT_EQ(c.heroes.size(), Shipped()["heroes"].size());
    GetParam().check(c);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, HeroRecordFallbacks,
    ::testing::Values(
        BadRecord{"MissingPrice", [](json& j) { j["heroes"][3].erase("Price"); }, "heroes.json: heroes[3].Price: missing; using 5000",
                  [](const HeroCatalogue& c) { EXPECT_EQ(c.heroes[3].Price, 5000); }},
        BadRecord{"ColourOutOfRange", [](json& j) { j["heroes"][5]["look"]["shirt"] = json::array({0.2, 1.5, 0.3}); },
                  "heroes.json: heroes[5].look.shirt[1]: expected a number from 0 to 1, got 1.5",
                  [](const HeroCatalogue& c) { EXPECT_EQ(c.heroes[5].look.shirt, c.heroes[0].look.shirt); }},
        BadRecord{"UnknownRarity", [](json& j) { j["heroes"][0]["ItemRarity"] = "Mythic"; },
                  "heroes.json: heroes[0].ItemRarity: unknown value \"Mythic\"",
                  [](const HeroCatalogue& c) { EXPECT_EQ(c.heroes[0].rarity, ItemRarity::Common); }},
        BadRecord{"MissingName", [](json& j) { j["heroes"][2].erase("Name"); }, "heroes[2].Name: missing; using \"Hero 2\"",
                  [](const HeroCatalogue& c) { EXPECT_EQ(c.heroes[2].Name, "Hero 2"); }},
        BadRecord{"UnknownAbility", [](json& j) { j["heroes"][9]["ability"] = "FlyAbility"; }, "heroes[9].ability: unknown value",
                  [](const HeroCatalogue& c) { EXPECT_EQ(c.heroes[9].ability, AbilityKind::None); }},
        BadRecord{"LookMissing", [](json& j) { j["heroes"][6].erase("look"); }, "heroes[6].look: missing; using hero 0's look",
                  [](const HeroCatalogue& c) { EXPECT_EQ(c.heroes[6].look.head, c.heroes[0].look.head); }},
        BadRecord{"DuplicateName", [](json& j) { j["heroes"][2]["Name"] = "Skater"; }, "heroes[2].Name: \"Skater\" is taken by heroes[1]",
                  [](const HeroCatalogue& c) { EXPECT_NE(c.heroes[2].Name, c.heroes[1].Name); }},
        BadRecord{"NegativeCooldown", [](json& j) { j["heroes"][3]["abilityTimes"]["cooldownInterval"] = -5; },
                  "heroes.json: heroes[3].abilityTimes.cooldownInterval: expected a number from 0.1 to 600, got -5; using the ability's own",
                  [](const HeroCatalogue& c) {
                      // -5 lies below the 0.1 minimum, so the value is left unset and not clamped;
                      // unset means the ability's own time applies.
                      EXPECT_FALSE(c.heroes[3].abilityTimes.cooldownInterval);
                      // The neighbouring time survives, which shows that one bad entry does not
                      // discard the whole abilityTimes block.
                      EXPECT_TRUE(c.heroes[3].abilityTimes.executionTime);
                  }},
        BadRecord{"NoAbilityTimes", [](json& j) { j["heroes"][4].erase("abilityTimes"); },
                  "heroes.json: heroes[4].abilityTimes: missing; using the ability's own times",
                  [](const HeroCatalogue& c) { EXPECT_FALSE(c.heroes[4].abilityTimes.executionSuperAbilityTime); }},
        BadRecord{"WrongTypedLevelStep", [](json& j) { j["heroes"][4]["XPTarget"] = "forty"; }, "heroes[4].XPTarget: expected a whole number",
                  [](const HeroCatalogue& c) { EXPECT_EQ(c.heroes[4].XPTarget, c.heroes[0].XPTarget); }}),
    [](const ::testing::TestParamInfo<BadRecord>& c) { return std::string(c.param.name); });

TEST(HeroCatalogueFallbacks, AnEmptyOrBrokenFileStillGivesHeroZeroAndToiletZero) {
    // The first input has no keys at all; the second has an empty hero list and a number where the
    // toilet list belongs. Both must end in the same fallback catalogue.
    for (const json& j : {json::object(), json{{"heroes", json::array()}, {"toilets", 3}}}) {
        const HeroCatalogue c = content::ParseHeroCatalogue(j);
        // An assertion and not an expectation, because the lines below index element 0.
        ASSERT_EQ(c.heroes.size(), 1u);
        EXPECT_EQ(c.heroes[0].Price, 0);
        EXPECT_EQ(c.heroes[0].ability, AbilityKind::None);
        ASSERT_EQ(c.toilets.size(), 1u);
        EXPECT_TRUE(Mentions(c, "no hero 0"));
        EXPECT_TRUE(Mentions(c, "no toilet 0"));
    }
}

} // namespace
