/*
 * Turns JSON text into checked game data: a bad field stops the load with a DataError instead of
 * leaving a half-filled structure. Each Parse function wraps its document in a Reader and steps
 * down through Child and Elements to typed getters that check kind and range. Tuning is loaded
 * before the chunks, because its chunk size bounds where chunk items may lie. Data() runs the
 * whole load on first use and keeps the result, so a different data directory has to be set before
 * that.
 */
#include "content/Data.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace content {

namespace {

using nlohmann::json;

// Walks one file's JSON with the path of the current field, so every error says where it is.
class Reader {
public:
    // Keeps a reference to the value but copies the file name and path, so the JSON document must
    // outlive every Reader made from it.
    Reader(const json& value, std::string file, std::string path) : _value(value), _file(std::move(file)), _path(std::move(path)) {}

    // Being noreturn, it lets functions such as ParseKind end on a failure without a return
    // statement.
    [[noreturn]] void Fail(const std::string& message) const {
        throw DataError(_file + ": " + (_path.empty() ? "(top level)" : _path) + ": " + message);
    }

    // Finds a required field. For an absent key it builds a Reader on the parent's value but with
    // the child's path, so the message reads "road.chunkSize: missing" rather than blaming "road".
    Reader Child(const std::string& key) const {
        if (!_value.is_object()) Fail("expected an object");
        auto it = _value.find(key);
        if (it == _value.end()) Reader(_value, _file, Join(key)).Fail("missing");
        return Reader(*it, _file, Join(key));
    }
    bool Has(const std::string& key) const { return _value.is_object() && _value.contains(key); }

    // Gives each element its index in the path, as in "chunks[2].items[0]". An empty array yields
    // an empty list, so callers that need an element check for that themselves.
    std::vector<Reader> Elements() const {
        if (!_value.is_array()) Fail("expected an array");
        std::vector<Reader> out;
        for (std::size_t i = 0; i < _value.size(); ++i)
            out.emplace_back(_value[i], _file, _path + "[" + std::to_string(i) + "]");
        return out;
    }

    float Number() const {
        if (!_value.is_number()) Fail("expected a number");
        const double d = _value.get<double>();
        if (!std::isfinite(d)) Fail("expected a finite number");
        return static_cast<float>(d);
    }
    // Both bounds are inclusive. The comparison is made after rounding to float, so a JSON 0.16
    // passes a minimum of 0.16f even though the two differ as doubles.
    float Number(float min, float max) const {
        const float v = Number();
        if (v < min || v > max) Fail("expected a number from " + Text(min) + " to " + Text(max) + ", got " + Text(v));
        return v;
    }
    // A value written as 3.0 is refused, since the parser stores it as floating point. The range
    // is checked in long long before the cast, so a number too big for int is reported rather than
    // cut down.
    int Integer(int min, int max) const {
        if (!_value.is_number_integer()) Fail("expected a whole number");
        const long long v = _value.get<long long>();
        if (v < min || v > max)
            Fail("expected a whole number from " + std::to_string(min) + " to " + std::to_string(max) + ", got " +
                 std::to_string(v));
        return static_cast<int>(v);
    }
    bool Boolean() const {
        if (!_value.is_boolean()) Fail("expected true or false");
        return _value.get<bool>();
    }
    std::string String() const {
        if (!_value.is_string()) Fail("expected a string");
        std::string s = _value.get<std::string>();
        if (s.empty()) Fail("must not be empty");
        return s;
    }
    glm::vec3 Vec3() const {
        if (!_value.is_array() || _value.size() != 3) Fail("expected an array of three numbers");
        auto e = Elements();
        return {e[0].Number(), e[1].Number(), e[2].Number()};
    }
    // Each channel goes through the ranged Number, so a bad green value is reported at its own
    // index, such as "look.skin[1]".
    glm::vec3 Colour() const {
        if (!_value.is_array() || _value.size() != 3) Fail("expected an array of three numbers from 0 to 1");
        auto e = Elements();
        return {e[0].Number(0, 1), e[1].Number(0, 1), e[2].Number(0, 1)};
    }

private:
    // The root's path is empty, so first-level fields get no leading dot.
    std::string Join(const std::string& key) const { return _path.empty() ? key : _path + "." + key; }
    // Stream formatting prints 0.5 as "0.5", where std::to_string would give "0.500000".
    static std::string Text(float v) {
        std::ostringstream s;
        s << v;
        return s.str();
    }

    const json& _value;
    std::string _file;
    std::string _path;
};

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

// Which fields are required depends on the kind, so kind is read first. Cars and boosters need
// just lane and x. The x range runs from -halfLength to halfLength, measured from the chunk's
// middle.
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
        // Reported on slideMode rather than shape, after both have been read.
        if (item.slideMode && item.shape != BarrierShape::Bar)
            r.Child("slideMode").Fail("only a bar can be slid under");
        break;
    case ItemKind::Car: break;
    case ItemKind::Ramp: item.cars = r.Child("cars").Integer(0, 3); break;
    case ItemKind::Coins:
    case ItemKind::AirCoins: {
        item.count = r.Child("count").Integer(1, 40);
        item.spacing = r.Child("spacing").Number(1, 10);
        // A line of count coins has count - 1 gaps: x 10, spacing 2 and count 5 end at 10 + 2 * 4
        // = 18, which fits a half length of 20, while count 7 ends at 22 and fails. The near end
        // needs no check, because x is already in range and spacing is positive.
        const float end = item.x + item.spacing * static_cast<float>(item.count - 1);
        if (end > halfLength) r.Child("count").Fail("the line runs past the end of the chunk");
        break;
    }
    case ItemKind::Booster: break;
    }
    return item;
}

// Names are compared within this list alone; ParseChunks compares the two lists with each other. A
// chunk may have no items, but the list may not be empty.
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

// The index of the matching name becomes the enum value, so NAMES has to stay in the same order as
// ItemRarity.
ItemRarity ParseRarity(const Reader& r) {
    static const char* NAMES[] = {"Common", "Rare", "Epic", "Legendary", "Special"};
    const std::string s = r.String();
    for (int i = 0; i < 5; ++i)
        if (s == NAMES[i]) return static_cast<ItemRarity>(i);
    r.Fail("unknown rarity \"" + s + "\"");
}

// A function-local static is created on first call, so it is ready even if other static
// initialisers ask for it. Without RUNNER_DATA_DIR the path is relative to the working directory.
std::string& DirectoryStore() {
#ifdef RUNNER_DATA_DIR
    static std::string dir = RUNNER_DATA_DIR;
#else
    static std::string dir = "data";
#endif
    return dir;
}

} // namespace

// Every field is required and the key spellings must match exactly, including mixed forms such as
// "_amplitude" and "PosTraX".
Tuning ParseTuning(const json& value, std::string_view file) {
    const Reader top(value, std::string(file), "");
    Tuning t;
    const Reader road = top.Child("road");
    t.road.movingSpeed = road.Child("movingSpeed").Number(0.01f, 5);
    t.road.targetSpeed = road.Child("targetSpeed").Number(0.16f, 10);
    t.road.speedIncreaseDuration = road.Child("speedIncreaseDuration").Number(1, 100000);
    t.road.initialSpawnCount = road.Child("initialSpawnCount").Integer(2, 20);
    t.road.chunkSize = road.Child("chunkSize").Number(10, 500);
    t.road.speedRoadDistriction = road.Child("_speedRoadDistriction").Number(0, 1);
    t.road.middleLaneZ = road.Child("middleLaneZ").Number();
    // The check below needs chunkSize, so that is read earlier. With chunkSize 100 the limit is 70
    // + 1.5 * 100 = 220. These ranges also keep the show zone at x 0 or beyond and the destroy
    // zone at -1 or below, so the two cannot swap sides.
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

// Takes the chunk size from the tuning and halves it, since items are placed from the middle: size
// 100 allows x from -50 to 50. A name must be unique across both lists.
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

// Heroes keep the order of the file, and their place in it is their number, so reordering the
// array renumbers them.
std::vector<HeroData> ParseHeroes(const json& value, std::string_view file) {
    const Reader top(value, std::string(file), "");
    std::vector<HeroData> out;
    for (const Reader& h : top.Child("heroes").Elements()) {
        HeroData d;
        d.Name = h.Child("Name").String();
        d.RussianName = h.Child("RussianName").String();
        d.Price = h.Child("Price").Integer(0, 100000000);
        d.rarity = ParseRarity(h.Child("ItemRarity"));
        d.XPTarget = h.Child("XPTarget").Integer(0, 1000000);
        d.XPMaxPerCase = h.Child("XPMaxPerCase").Integer(0, 1000000);
        const Reader look = h.Child("look");
        d.look.skin = look.Child("skin").Colour();
        d.look.shirt = look.Child("shirt").Colour();
        d.look.pants = look.Child("pants").Colour();
        d.look.shoes = look.Child("shoes").Colour();
        d.look.hair = look.Child("hair").Colour();
        out.push_back(std::move(d));
    }
    if (out.empty()) top.Child("heroes").Fail("needs hero 0");
    return out;
}

// Without a slash, find_last_of returns npos, and adding 1 wraps to 0, so the whole path serves as
// the file name. Parsing has exceptions turned off: bad text comes back as a discarded value,
// which becomes a DataError here.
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

// Each temporary JSON document lives until its Parse call returns, which is as long as the Readers
// inside need it.
GameData LoadGameData(const std::string& directory) {
    GameData d;
    d.tuning = ParseTuning(ReadJsonFile(directory + "/tuning.json"));
    d.chunks = ParseChunks(ReadJsonFile(directory + "/chunks.json"), d.tuning.road.chunkSize);
    d.heroes = ParseHeroes(ReadJsonFile(directory + "/heroes.json"));
    d.boosters = LoadBoosters(directory + "/boosters.json");
    return d;
}

// Has no effect on data that Data() has already loaded.
void SetDataDirectory(std::string directory) { DirectoryStore() = std::move(directory); }

const std::string& DataDirectory() { return DirectoryStore(); }

// If loading throws, the static stays uninitialised and the next call tries again.
const GameData& Data() {
    static const GameData data = LoadGameData(DataDirectory());
    return data;
}

} // namespace content
