#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "content/data/Data.h"
#include "content/data_error_of.h"

namespace {

using nlohmann::json;

json ShippedJson(const std::string& file) { return content::ReadJsonFile(content::DataDirectory() + "/" + file); }

TEST(ShippedData, LoadsAndHoldsWhatTheRoadNeeds) {
    const content::GameData data = content::LoadGameData(content::DataDirectory());
    EXPECT_GE(data.chunks.chunks.size(), 8u);
    EXPECT_FALSE(data.chunks.startChunks.empty());
    ASSERT_FALSE(data.heroes.heroes.empty());
    bool ids[4] = {}, slide[2] = {}, car = false, rampWithCars = false, ground = false, air = false, booster = false;
    for (const content::ChunkLayout& layout : data.chunks.chunks)
        for (const content::ChunkItem& item : layout.items) {
            switch (item.kind) {
            case content::ItemKind::Barrier:
                ids[item.obstacleID] = true;
                slide[item.slideMode] = true;
                break;
            case content::ItemKind::Car: car = true; break;
            case content::ItemKind::Ramp: rampWithCars |= item.cars > 0; break;
            case content::ItemKind::Coins: ground = true; break;
            case content::ItemKind::AirCoins: air = true; break;
            case content::ItemKind::Booster: booster = true; break;
            }
        }
    EXPECT_TRUE(ids[1] && ids[2] && ids[3]) << "barriers of every obstacleID";
    EXPECT_TRUE(slide[0] && slide[1]) << "barriers of both slide modes";
    EXPECT_TRUE(car && rampWithCars && ground && air && booster);
}

struct BadTuning {
    const char* name;
    std::function<void(json&)> spoil;
    const char* message;
};

class TuningErrors : public ::testing::TestWithParam<BadTuning> {};

TEST_P(TuningErrors, NameTheFileAndTheField) {
    json j = ShippedJson("tuning.json");
    GetParam().spoil(j);
    EXPECT_EQ(gametest::DataErrorOf([&] { content::ParseTuning(j); }), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TuningErrors,
    ::testing::Values(
        BadTuning{"MissingSection", [](json& j) { j.erase("pursuer"); }, "tuning.json: pursuer: missing"},
        BadTuning{"MissingField", [](json& j) { j["road"].erase("targetSpeed"); }, "tuning.json: road.targetSpeed: missing"},
        BadTuning{"TextForNumber", [](json& j) { j["road"]["movingSpeed"] = "fast"; },
                  "tuning.json: road.movingSpeed: expected a number"},
        BadTuning{"OutOfRange", [](json& j) { j["movement"]["maxSpeed"] = -1; },
                  "tuning.json: movement.maxSpeed: expected a number from 0 to 10, got -1"},
        BadTuning{"FractionForCount", [](json& j) { j["road"]["initialSpawnCount"] = 2.5; },
                  "tuning.json: road.initialSpawnCount: expected a whole number"},
        BadTuning{"ShortVector", [](json& j) { j["camera"]["followOffset"] = json::array({1, 2}); },
                  "tuning.json: camera.followOffset: expected an array of three numbers"},
        BadTuning{"ShowZoneOutOfReach", [](json& j) { j["road"]["showZoneX"] = 400; },
                  "tuning.json: road.showZoneX: chunks spawned at the refill line would never reach the show zone"}),
    [](const ::testing::TestParamInfo<BadTuning>& c) { return std::string(c.param.name); });

struct BadChunks {
    const char* name;
    std::function<void(json&)> spoil;
    const char* message;
};

class ChunkErrors : public ::testing::TestWithParam<BadChunks> {};

TEST_P(ChunkErrors, NameTheFileAndTheField) {
    json j = ShippedJson("chunks.json");
    GetParam().spoil(j);
    EXPECT_EQ(gametest::DataErrorOf([&] { content::ParseChunks(j, 60); }), GetParam().message);
}

json& FirstItem(json& j) { return j["chunks"][0]["items"][0]; }

INSTANTIATE_TEST_SUITE_P(
    Cases, ChunkErrors,
    ::testing::Values(
        BadChunks{"LaneOffTheRoad", [](json& j) { FirstItem(j)["lane"] = 2; },
                  "chunks.json: chunks[0].items[0].lane: expected a whole number from -1 to 1, got 2"},
        BadChunks{"UnknownKind", [](json& j) { FirstItem(j)["kind"] = "tree"; },
                  "chunks.json: chunks[0].items[0].kind: unknown kind \"tree\" (barrier, car, ramp, coins, airCoins or booster)"},
        BadChunks{"PastTheChunkEnd", [](json& j) { FirstItem(j)["x"] = 31; },
                  "chunks.json: chunks[0].items[0].x: expected a number from -30 to 30, got 31"},
        BadChunks{"ObstacleIdZero", [](json& j) { FirstItem(j)["obstacleID"] = 0; },
                  "chunks.json: chunks[0].items[0].obstacleID: expected a whole number from 1 to 3, got 0"},
        BadChunks{"SlideUnderAWall",
                  [](json& j) {
                      FirstItem(j)["shape"] = "wall";
                      FirstItem(j)["slideMode"] = true;
                  },
                  "chunks.json: chunks[0].items[0].slideMode: only a bar can be slid under"},
        BadChunks{"CoinLineTooLong", [](json& j) { j["chunks"][0]["items"][1]["count"] = 20; },
                  "chunks.json: chunks[0].items[1].count: the line runs past the end of the chunk"},
        BadChunks{"DuplicateName", [](json& j) { j["chunks"][1]["name"] = j["chunks"][0]["name"]; },
                  "chunks.json: chunks[1].name: duplicate chunk name \"Street_Hurdles\""},
        BadChunks{"NoChunks", [](json& j) { j["chunks"] = json::array(); }, "chunks.json: chunks: needs at least one chunk"},
        BadChunks{"ItemsNotAList", [](json& j) { j["startChunks"][0]["items"] = 3; },
                  "chunks.json: startChunks[0].items: expected an array"}),
    [](const ::testing::TestParamInfo<BadChunks>& c) { return std::string(c.param.name); });

TEST(DataFiles, MissingOrBrokenFilesAreNamed) {
    EXPECT_EQ(gametest::DataErrorOf([] { content::ReadJsonFile("/nonexistent/dir/tuning.json"); }),
              "tuning.json: cannot be read (/nonexistent/dir/tuning.json)");
    EXPECT_EQ(gametest::DataErrorOf([] { content::LoadGameData("/nonexistent/dir"); }),
              "tuning.json: cannot be read (/nonexistent/dir/tuning.json)");
}

} // namespace
