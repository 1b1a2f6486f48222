#include "content/data/Data.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "content/data/JsonReader.h"

namespace content {

namespace {

using nlohmann::json;

using Reader = JsonReader;

ItemKind ParseKind(const Reader& r) {
    const std::string k = r.String();
    if (k == "barrier") return ItemKind::Barrier;
    if (k == "car") return ItemKind::Car;
    if (k == "ramp") return ItemKind::Ramp;
    if (k == "coins") return ItemKind::Coins;
    if (k == "airCoins") return ItemKind::AirCoins;
    if (k == "booster") return ItemKind::Booster;
    r.Fail("unknown kind \"" + k + "\" (barrier, car, ramp, coins, airCoins or booster)");
}

BarrierShape ParseShape(const Reader& r) {
    const std::string s = r.String();
    if (s == "low") return BarrierShape::Low;
    if (s == "bar") return BarrierShape::Bar;
    if (s == "wall") return BarrierShape::Wall;
    r.Fail("unknown shape \"" + s + "\" (low, bar or wall)");
}

ChunkItem ParseItem(const Reader& r, float halfLength) {
    ChunkItem item;
    item.kind = ParseKind(r.Child("kind"));
    item.lane = r.Child("lane").Integer(-1, 1);
    item.x = r.Child("x").Number(-halfLength, halfLength);
    switch (item.kind) {
    case ItemKind::Barrier:
        item.shape = ParseShape(r.Child("shape"));
        item.obstacleID = r.Child("obstacleID").Integer(1, 3);
        item.slideMode = r.Child("slideMode").Boolean();
        if (item.slideMode && item.shape != BarrierShape::Bar)
            r.Child("slideMode").Fail("only a bar can be slid under");
        break;
    case ItemKind::Car: break;
    case ItemKind::Ramp: item.cars = r.Child("cars").Integer(0, 3); break;
    case ItemKind::Coins:
    case ItemKind::AirCoins: {
        item.count = r.Child("count").Integer(1, 40);
        item.spacing = r.Child("spacing").Number(1, 10);
        const float end = item.x + item.spacing * static_cast<float>(item.count - 1);
        if (end > halfLength) r.Child("count").Fail("the line runs past the end of the chunk");
        break;
    }
    case ItemKind::Booster: break;
    }
    return item;
}

std::vector<ChunkLayout> ParseLayouts(const Reader& list, float halfLength) {
    std::vector<ChunkLayout> out;
    for (const Reader& c : list.Elements()) {
        ChunkLayout layout;
        layout.name = c.Child("name").String();
        for (const ChunkLayout& seen : out)
            if (seen.name == layout.name) c.Child("name").Fail("duplicate chunk name \"" + layout.name + "\"");
        for (const Reader& i : c.Child("items").Elements()) layout.items.push_back(ParseItem(i, halfLength));
        out.push_back(std::move(layout));
    }
    if (out.empty()) list.Fail("needs at least one chunk");
    return out;
}

std::string& DirectoryStore() {
#ifdef RUNNER_DATA_DIR
    static std::string dir = RUNNER_DATA_DIR;
#else
    static std::string dir = "data";
#endif
    return dir;
}

} // namespace

Tuning ParseTuning(const json& value, std::string_view file) {
    const Reader top(value, std::string(file), "");
    Tuning t;
    const Reader road = top.Child("road");
    t.road.movingSpeed = road.Child("movingSpeed").Number(0.01f, 5);
    t.road.targetSpeed = road.Child("targetSpeed").Number(0.16f, 10);
    t.road.speedIncreaseDuration = road.Child("speedIncreaseDuration").Number(1, 100000);
    // At most ChunkSpawner::LIVE_CHUNKS_ROOM chunks are alive at once: two refills' worth and some.
    t.road.initialSpawnCount = road.Child("initialSpawnCount").Integer(2, 100);
    t.road.chunkSize = road.Child("chunkSize").Number(10, 500);
    t.road.speedRoadDistriction = road.Child("_speedRoadDistriction").Number(0, 1);
    t.road.middleLaneZ = road.Child("middleLaneZ").Number();
    t.road.showZoneX = road.Child("showZoneX").Number(0, 1000);
    t.road.destroyZoneX = road.Child("destroyZoneX").Number(-1000, -1);
    // A chunk spawned at the refill line (x 70 + chunkSize) has to reach the show zone.
    if (t.road.showZoneX > 70 + 1.5f * t.road.chunkSize)
        road.Child("showZoneX").Fail("chunks spawned at the refill line would never reach the show zone");

    const Reader mv = top.Child("movement");
    t.movement.scaleSpeed = mv.Child("scaleSpeed").Number(0, 1);
    t.movement.maxSpeed = mv.Child("maxSpeed").Number(0, 10);

    const Reader player = top.Child("player");
    t.player.Yoffset = player.Child("Yoffset").Number(-5, 5);
    t.player.DeathYOffset = player.Child("DeathYOffset").Number(-5, 5);

    const Reader p = top.Child("pursuer");
    t.pursuer.startX = p.Child("startX").Number(-100, 0);
    t.pursuer.speed = p.Child("speed").Number(0, 1);
    t.pursuer.endPos = p.Child("endPos").Number(-50, 50);
    t.pursuer.moveX = p.Child("moveX").Number(-10, 10);
    t.pursuer.scaleTime = p.Child("scaleTime").Number(0.1f, 1000);
    t.pursuer.posTraX = p.Child("PosTraX").Number(-100, 0);
    t.pursuer.endPosTraX = p.Child("endPosTraX").Number(-100, 0);

    t.cars.zoneLength = top.Child("cars").Child("zoneLength").Number(1, 200);

    const Reader cam = top.Child("camera");
    t.camera.followOffset = cam.Child("followOffset").Vec3();
    t.camera.lookOffset = cam.Child("lookOffset").Vec3();
    t.camera.fieldOfView = cam.Child("fieldOfView").Number(10, 120);
    t.camera.shakeAmplitude = cam.Child("_amplitude").Number(0, 10);
    t.camera.shakeFrequency = cam.Child("_frequency").Number(0, 10);
    t.camera.shakeTime = cam.Child("_timeShake").Number(0, 10);

    t.startCoins = top.Child("wallet").Child("StartCoins").Integer(0, 1000000);
    t.transitionDelay = top.Child("transition").Child("_transitionDelay").Number(0, 10);
    return t;
}

ChunkCatalogue ParseChunks(const json& value, float chunkSize, std::string_view file) {
    const Reader top(value, std::string(file), "");
    ChunkCatalogue c;
    c.laneWidth = top.Child("laneWidth").Number(0.5f, 10);
    const float half = chunkSize / 2;
    c.startChunks = ParseLayouts(top.Child("startChunks"), half);
    c.chunks = ParseLayouts(top.Child("chunks"), half);
    for (const ChunkLayout& s : c.startChunks)
        for (const ChunkLayout& n : c.chunks)
            if (s.name == n.name) top.Child("chunks").Fail("chunk name \"" + n.name + "\" is also a start chunk");
    return c;
}

json ReadJsonFile(const std::string& path) {
    const std::string file = path.substr(path.find_last_of('/') + 1);
    std::ifstream in(path);
    if (!in) throw DataError(file + ": cannot be read (" + path + ")");
    std::stringstream text;
    text << in.rdbuf();
    json value = json::parse(text.str(), nullptr, false);
    if (value.is_discarded()) throw DataError(file + ": not valid JSON");
    return value;
}

GameData LoadGameData(const std::string& directory) {
    GameData d;
    d.tuning = ParseTuning(ReadJsonFile(directory + "/tuning.json"));
    d.chunks = ParseChunks(ReadJsonFile(directory + "/chunks.json"), d.tuning.road.chunkSize);
    d.heroes = ParseHeroCatalogue(ReadJsonFile(directory + "/heroes.json"));
    d.boosters = LoadBoosters(directory + "/boosters.json");
    d.bosses = LoadBosses(directory + "/bosses.json");
    return d;
}

void SetDataDirectory(std::string directory) { DirectoryStore() = std::move(directory); }

const std::string& DataDirectory() { return DirectoryStore(); }

const GameData& Data() {
    static const GameData data = LoadGameData(DataDirectory());
    return data;
}

} // namespace content
