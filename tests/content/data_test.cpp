/*
 * Checks the shipped tuning and chunk files and how their parsers treat bad values. The two
 * parsers differ in what a fault costs: a bad tuning number is replaced by its built-in value,
 * while a bad chunk item or chunk is dropped, and an emptied chunk list is an error. The
 * table-driven tests follow one path: read the shipped JSON, spoil one place, parse it inside
 * Logged, then compare the single warning and the result. The expected lines quote built-in
 * values, ranges and positions in the shipped files, so a change to those has to be repeated here.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/data/Data.h"
#include "content/data_error_of.h"
#include "platform/services/Log.h"

namespace {

using nlohmann::json;

// Reads the file anew on each call, so a test may change its copy without touching what the others
// see.
json ShippedJson(const std::string& file) { return eng::ReadJsonFile(content::DataDirectory() + "/" + file); }

TEST(ShippedData, LoadsAndHoldsWhatTheRoadNeeds) {
    const content::GameData data = content::LoadGameData(content::DataDirectory());
    EXPECT_GE(data.chunks.chunks.size(), 8u);
    EXPECT_FALSE(data.chunks.startChunks.empty());
    ASSERT_FALSE(data.heroes.heroes.empty());
    // ids has four slots so that obstacleID 1 to 3 can index it directly; slot 0 is not looked at.
    // slide is indexed by the bool, 0 for false and 1 for true.
    bool ids[4] = {}, slide[2] = {}, car = false, rampWithCars = false, ground = false, air = false, booster = false;
    for (const content::ChunkLayout& layout : data.chunks.chunks)
        for (const content::ChunkItem& item : layout.items) {
            // The switch has no default, so a compiler that warns about unhandled enum values
            // points here when a kind is added. Gifts are listed but not required of the road.
            switch (item.kind) {
            case content::ItemKind::Barrier:
                ids[item.obstacleID] = true;
                slide[item.slideMode] = true;
                break;
            case content::ItemKind::Car: car = true; break;
            // Only a ramp that carries cars counts, and the |= keeps an earlier hit when a later
            // ramp has none.
            case content::ItemKind::Ramp: rampWithCars |= item.cars > 0; break;
            case content::ItemKind::Coins: ground = true; break;
            case content::ItemKind::AirCoins: air = true; break;
            case content::ItemKind::Booster: booster = true; break;
            case content::ItemKind::Gift: break;
            }
        }
    EXPECT_TRUE(ids[1] && ids[2] && ids[3]) << "barriers of every obstacleID";
    EXPECT_TRUE(slide[0] && slide[1]) << "barriers of both slide modes";
    EXPECT_TRUE(car && rampWithCars && ground && air && booster);
}

// The lines the reads logged, and the value they gave.
template <class T> struct Read {
    T value;
    std::vector<std::string> lines;
};

// Runs a parse with a log of its own as the current one, and returns the parsed value together
// with the warnings from that run. The value's type is taken from the parse, so the same helper
// serves tuning and chunks.
template <class Parse> auto Logged(Parse parse) {
    eng::Log log(eng::LogLevel::Error, true);
    eng::Log::SetCurrent(&log);
    log.Clear(); // lines held from before any log was current
    auto value = parse();
    // The pointer is cleared before the local log dies; the lines are then read from the log
    // directly.
    eng::Log::SetCurrent(nullptr);
    Read<decltype(value)> out{std::move(value), {}};
    const std::string warning = "[Warning] ";
    // Keeps warnings only and cuts the ten characters of the prefix, so "[Warning] tuning.json:
    // ..." can be compared from the file name on.
    for (const std::string& line : log.Lines())
        if (line.starts_with(warning)) out.lines.push_back(line.substr(warning.size()));
    return out;
}

// One row of the table: spoil edits the shipped JSON in place, line is the full expected warning,
// and check looks at the one field that should have fallen back. The name becomes part of the
// test's name, so it may hold only letters, digits and underscores.
struct BadTuning {
    const char* name;
    std::function<void(json&)> spoil;
    const char* line;
    std::function<void(const content::Tuning&)> check;
};
void PrintTo(const BadTuning& c, std::ostream* os) { *os << c.name; }

class TuningFallbacks : public ::testing::TestWithParam<BadTuning> {};

// Each bad number costs only itself: the built-in value (the shipped file's own) stands in, and
// one line names the file and the field.
TEST_P(TuningFallbacks, TakeTheBuiltInValueWithALineNamingTheField) {
    json j = ShippedJson("tuning.json");
    GetParam().spoil(j);
    const auto read = Logged([&] { return content::ParseTuning(j); });
    // Exactly one line also proves that the other fields raised no complaint; asserting it first
    // keeps the index below in range.
    ASSERT_EQ(read.lines.size(), 1u) << ::testing::PrintToString(read.lines);
    EXPECT_EQ(read.lines[0], GetParam().line);
    GetParam().check(read.value);
}

// A default-constructed Tuning holds the built-in values. It sits at namespace scope, so the check
// lambdas can use it without capturing it.
const content::Tuning BUILT_IN;

// The rows cover different reasons to refuse a value: absent, wrong type, out of range, not whole,
// wrong length. 1e39 is a valid double but beyond what a float can hold, about 3.4e38, and the
// warning quotes it unchanged. ShowZoneOutOfReach is of another sort: 400 is refused for how it
// relates to the refill line, not for a range of its own.
INSTANTIATE_TEST_SUITE_P(
    Cases, TuningFallbacks,
    ::testing::Values(
        BadTuning{"MissingField", [](json& j) { j["road"].erase("targetSpeed"); }, "tuning.json: road.targetSpeed: missing; using 0.62",
                  [](const content::Tuning& tuning) { EXPECT_EQ(tuning.road.targetSpeed, BUILT_IN.road.targetSpeed); }},
        BadTuning{"TextForNumber", [](json& j) { j["road"]["movingSpeed"] = "fast"; },
                  "tuning.json: road.movingSpeed: expected a number; using 0.16",
                  [](const content::Tuning& tuning) { EXPECT_EQ(tuning.road.movingSpeed, BUILT_IN.road.movingSpeed); }},
        BadTuning{"OutOfRange", [](json& j) { j["movement"]["maxSpeed"] = -1; },
                  "tuning.json: movement.maxSpeed: expected a number from 0 to 10, got -1; using 0.7",
                  [](const content::Tuning& tuning) { EXPECT_EQ(tuning.movement.maxSpeed, BUILT_IN.movement.maxSpeed); }},
        BadTuning{"MiddleLaneFarOff", [](json& j) { j["road"]["middleLaneZ"] = 1e300; },
                  "tuning.json: road.middleLaneZ: expected a number from -10 to 10, got 1e+300; using 0.677113",
                  [](const content::Tuning& tuning) { EXPECT_EQ(tuning.road.middleLaneZ, BUILT_IN.road.middleLaneZ); }},
        BadTuning{"FractionForCount", [](json& j) { j["road"]["initialSpawnCount"] = 2.5; },
                  "tuning.json: road.initialSpawnCount: expected a whole number; using 50",
                  [](const content::Tuning& tuning) { EXPECT_EQ(tuning.road.initialSpawnCount, BUILT_IN.road.initialSpawnCount); }},
        BadTuning{"ShortVector", [](json& j) { j["camera"]["followOffset"] = json::array({1, 2}); },
                  "tuning.json: camera.followOffset: expected an array of three numbers; using [-8.5, 5.6, 0]",
                  [](const content::Tuning& tuning) { EXPECT_EQ(tuning.camera.followOffset, BUILT_IN.camera.followOffset); }},
        BadTuning{"CameraBeyondFloats", [](json& j) { j["camera"]["followOffset"] = json::array({-8.5, 1e39, 0}); },
                  "tuning.json: camera.followOffset[1]: expected a number from -50 to 50, got 1e+39; using [-8.5, 5.6, 0] for "
                  "the whole of camera.followOffset",
                  [](const content::Tuning& tuning) { EXPECT_EQ(tuning.camera.followOffset, BUILT_IN.camera.followOffset); }},
        BadTuning{"ShowZoneOutOfReach", [](json& j) { j["road"]["showZoneX"] = 400; },
                  "tuning.json: road.showZoneX: chunks spawned at the refill line would never reach the show zone; using 160",
                  [](const content::Tuning& tuning) { EXPECT_EQ(tuning.road.showZoneX, 160); }}),
    [](const ::testing::TestParamInfo<BadTuning>& c) { return std::string(c.param.name); });

// With no object to look fields up in, one line stands for the whole file instead of one per
// field.
TEST(TuningFallbacks, AFileThatIsNoObjectGivesTheWholeBuiltInTuning) {
    const auto read = Logged([] { return content::ParseTuning(json::array()); });
    ASSERT_EQ(read.lines.size(), 1u);
    EXPECT_EQ(read.lines[0], "tuning.json: (top level): expected an object; using the built-in tuning");
    EXPECT_EQ(read.value.camera.followOffset, BUILT_IN.camera.followOffset);
    EXPECT_EQ(read.value.road.middleLaneZ, BUILT_IN.road.middleLaneZ);
}

// The built-in tuning is the shipped file's: a game without the file plays as with it.
TEST(TuningFallbacks, TheBuiltInValuesAreTheShippedOnes) {
    // No warning means the shipped file is complete and within range. The comparisons then catch a
    // listed field that was changed in the file but not in the code, or the other way round.
    const auto read = Logged([] { return content::ParseTuning(ShippedJson("tuning.json")); });
    EXPECT_TRUE(read.lines.empty()) << ::testing::PrintToString(read.lines);
    const content::Tuning& t = read.value;
    EXPECT_EQ(t.road.targetSpeed, BUILT_IN.road.targetSpeed);
    EXPECT_EQ(t.road.initialSpawnCount, BUILT_IN.road.initialSpawnCount);
    EXPECT_EQ(t.road.showZoneX, BUILT_IN.road.showZoneX);
    EXPECT_EQ(t.pursuer.startX, BUILT_IN.pursuer.startX);
    EXPECT_EQ(t.pursuer.endPos, BUILT_IN.pursuer.endPos);
    EXPECT_EQ(t.camera.followOffset, BUILT_IN.camera.followOffset);
    EXPECT_EQ(t.camera.lookOffset, BUILT_IN.camera.lookOffset);
    EXPECT_EQ(t.startCoins, BUILT_IN.startCoins);
}

// Unlike BadTuning this has no check of its own: what matters for each row is that something was
// left out, and the shared test sees that from the item counts.
struct BadChunks {
    const char* name;
    std::function<void(json&)> spoil;
    const char* line;
};
void PrintTo(const BadChunks& c, std::ostream* os) { *os << c.name; }

class ChunkSkips : public ::testing::TestWithParam<BadChunks> {};

// Adds up the items of both lists, so a skipped item and a skipped chunk both lower the number.
// The loop goes over pointers to the lists and copies neither.
std::size_t Items(const content::ChunkCatalogue& c) {
    std::size_t n = 0;
    for (const auto* list : {&c.startChunks, &c.chunks})
        for (const content::ChunkLayout& l : *list) n += l.items.size();
    return n;
}

// A bad item or chunk is left out whole, with a line; the rest of the road stands.
TEST_P(ChunkSkips, LeaveOutTheBadRecordWithALineNamingTheField) {
    const json shipped = ShippedJson("chunks.json");
    // The undamaged catalogue gives the count to compare with. Both parses must be given the same
    // length: with 60, x may run from -30 to 30, which is why 31 is refused in PastTheChunkEnd.
    const content::ChunkCatalogue whole = content::ParseChunks(shipped, 60);
    json j = shipped;
    GetParam().spoil(j);
    const auto read = Logged([&] { return content::ParseChunks(j, 60); });
    ASSERT_EQ(read.lines.size(), 1u) << ::testing::PrintToString(read.lines);
    EXPECT_EQ(read.lines[0], GetParam().line);
    // Fewer items than before shows that the bad record is gone; more than none shows that the
    // rest was kept.
    EXPECT_LT(Items(read.value), Items(whole));
    EXPECT_GT(Items(read.value), 0u);
}

// Returns a reference into the caller's document, so an assignment through it spoils that
// document. The rows rely on the order in the shipped file: the first item of the first chunk is a
// barrier and the second a line of coins.
json& FirstItem(json& j) { return j["chunks"][0]["items"][0]; }

// The upper five rows and CoinLineTooLong cost one item; DuplicateName and ItemsNotAList cost a
// whole chunk. Of two chunks with the same name the later is dropped, so the warning names
// chunks[1] and not chunks[0].
INSTANTIATE_TEST_SUITE_P(
    Cases, ChunkSkips,
    ::testing::Values(
        BadChunks{"LaneOffTheRoad", [](json& j) { FirstItem(j)["lane"] = 2; },
                  "chunks.json: chunks[0].items[0].lane: expected a whole number from -1 to 1, got 2; skipped the item"},
        BadChunks{"UnknownKind", [](json& j) { FirstItem(j)["kind"] = "tree"; },
                  "chunks.json: chunks[0].items[0].kind: unknown value \"tree\" (barrier, car, ramp, coins, airCoins, booster, gift); "
                  "skipped the item"},
        BadChunks{"PastTheChunkEnd", [](json& j) { FirstItem(j)["x"] = 31; },
                  "chunks.json: chunks[0].items[0].x: expected a number from -30 to 30, got 31; skipped the item"},
        BadChunks{"ObstacleIdZero", [](json& j) { FirstItem(j)["obstacleID"] = 0; },
                  "chunks.json: chunks[0].items[0].obstacleID: expected a whole number from 1 to 3, got 0; skipped the item"},
        BadChunks{"SlideUnderAWall",
                  [](json& j) {
                      // The shape is set along with the slide mode, so the row does not depend on
                      // which shape the shipped barrier has.
                      FirstItem(j)["shape"] = "wall";
                      FirstItem(j)["slideMode"] = true;
                  },
                  "chunks.json: chunks[0].items[0].slideMode: only a bar can be slid under; skipped the item"},
        BadChunks{"CoinLineTooLong", [](json& j) { j["chunks"][0]["items"][1]["count"] = 20; },
                  "chunks.json: chunks[0].items[1].count: the line runs past the end of the chunk; skipped the item"},
        BadChunks{"DuplicateName", [](json& j) { j["chunks"][1]["name"] = j["chunks"][0]["name"]; },
                  "chunks.json: chunks[1].name: duplicate chunk name \"Street_Hurdles\"; skipped the chunk"},
        BadChunks{"ItemsNotAList", [](json& j) { j["chunks"][2]["items"] = 3; },
                  "chunks.json: chunks[2].items: expected an array; skipped the chunk"}),
    [](const ::testing::TestParamInfo<BadChunks>& c) { return std::string(c.param.name); });

// The road cannot be made up: a catalogue left without chunks stops the game with the reason.
TEST(ChunkSkips, NoChunkLeftIsADataErrorNamingTheList) {
    json j = ShippedJson("chunks.json");
    // Here the list is empty from the start, so there is no record to skip before the error.
    j["chunks"] = json::array();
    EXPECT_EQ(gametest::DataErrorOf([&] { content::ParseChunks(j, 60); }), "chunks.json: chunks: needs at least one chunk");
    j = ShippedJson("chunks.json");
    // Here the list has entries, but each lacks its name and is skipped, which leaves it just as
    // empty. The chunks list is intact this time, so the error must name startChunks.
    for (json& chunk : j["startChunks"]) chunk.erase("name");
    EXPECT_EQ(gametest::DataErrorOf([&] { Logged([&] { return content::ParseChunks(j, 60); }); }),
              "chunks.json: startChunks: needs at least one chunk");
}

} // namespace

