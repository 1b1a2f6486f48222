/*
 * Loads the files of the data directory into one GameData and keeps it for the rest of the run.
 * The tuning falls back value by value, while the chunk catalogue drops bad items and chunks and
 * fails if either of its lists ends up empty. LoadGameData reads the tuning first, because its
 * chunkSize sets how far along a chunk an item may lie. SetDataDirectory has to run before the
 * first Data() call, which reads the files and caches the result.
 */
#include "content/data/Data.h"

#include <array>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/services/DataField.h"

namespace content {

namespace {

using nlohmann::json;

// A name's position is cast straight to ItemKind, so the order must match the enum: "ramp" sits at
// 2, which is ItemKind::Ramp. SHAPES is tied to BarrierShape in the same way.
constexpr std::array<const char*, 7> KINDS{"barrier", "car", "ramp", "coins", "airCoins", "booster", "gift"};
constexpr std::array<const char*, 3> SHAPES{"low", "bar", "wall"};

// A chunk item, or nothing (with a line naming the field) when one of its fields is bad: a
// half-read item could block a lane the layout meant to leave open.
std::optional<ChunkItem> ParseItem(const eng::Field& f, float halfLength) {
    // Logs the problem against the field at fault and yields an empty result, so that each check
    // below can give up on the item in a single return.
    auto skip = [&](const eng::Field& field, const std::string& problem) {
        field.Note(field.Where() + ": " + problem + "; skipped the item");
        return std::nullopt;
    };
    ChunkItem item;
    const eng::Field kind = f.Child("kind");
    if (std::string p = kind.NameProblem(KINDS.data(), KINDS.size()); !p.empty()) return skip(kind, p);
    // NameProblem has already turned away names outside KINDS, so the fallback index 0 does not
    // quietly turn an unknown kind into a barrier.
    item.kind = static_cast<ItemKind>(kind.OneOf(KINDS, 0));
    const eng::Field lane = f.Child("lane");
    if (std::string p = lane.IntegerProblem(-1, 1); !p.empty()) return skip(lane, p);
    item.lane = lane.IntegerValue();
    const eng::Field x = f.Child("x");
    // Items are placed from the chunk's middle, so the limit is half its length: -30 to 30 for a
    // chunk of 60.
    if (std::string p = x.NumberProblem(-halfLength, halfLength); !p.empty()) return skip(x, p);
    item.x = x.NumberValue();
    switch (item.kind) {
    case ItemKind::Barrier: {
        const eng::Field shape = f.Child("shape");
        if (std::string p = shape.NameProblem(SHAPES.data(), SHAPES.size()); !p.empty()) return skip(shape, p);
        item.shape = static_cast<BarrierShape>(shape.OneOf(SHAPES, 0));
        const eng::Field id = f.Child("obstacleID");
        if (std::string p = id.IntegerProblem(1, 3); !p.empty()) return skip(id, p);
        item.obstacleID = id.IntegerValue();
        const eng::Field slide = f.Child("slideMode");
        if (std::string p = slide.BooleanProblem(); !p.empty()) return skip(slide, p);
        item.slideMode = slide.Boolean(false);
        // This test needs the shape read earlier in the case; a low or wall barrier marked as
        // slidable loses the whole item.
        if (item.slideMode && item.shape != BarrierShape::Bar) return skip(slide, "only a bar can be slid under");
        break;
    }
    case ItemKind::Car: break;
    case ItemKind::Ramp: {
        const eng::Field cars = f.Child("cars");
        if (std::string p = cars.IntegerProblem(0, 3); !p.empty()) return skip(cars, p);
        item.cars = cars.IntegerValue();
        break;
    }
    case ItemKind::Coins:
    case ItemKind::AirCoins: {
        const eng::Field count = f.Child("count");
        if (std::string p = count.IntegerProblem(1, 40); !p.empty()) return skip(count, p);
        item.count = count.IntegerValue();
        const eng::Field spacing = f.Child("spacing");
        if (std::string p = spacing.NumberProblem(1, 10); !p.empty()) return skip(spacing, p);
        item.spacing = spacing.NumberValue();
        // Spacing is at least 1, so a line grows towards larger x and just its far end needs
        // checking. With a half length of 30, ten coins from x 5 at spacing 3 end at 5 + 3 * 9 =
        // 32 and are skipped; nine end at 29 and fit.
        const float end = item.x + item.spacing * static_cast<float>(item.count - 1);
        if (end > halfLength) return skip(count, "the line runs past the end of the chunk");
        break;
    }
    // These kinds need no more than the lane and x read above, so the remaining members keep their
    // defaults.
    case ItemKind::Booster:
    case ItemKind::Gift: break;
    }
    return item;
}

// The list's chunks; one without a name, with a taken name or without a list of items is
// skipped. None at all is a DataError.
std::vector<ChunkLayout> ParseLayouts(const eng::Field& list, float halfLength, const std::vector<ChunkLayout>& others) {
    std::vector<ChunkLayout> out;
    if (!list.IsArray()) list.Fail(list.Present() ? "expected an array" : "missing");
    for (const eng::Field& c : list.Elements()) {
        ChunkLayout layout;
        const eng::Field name = c.Child("name");
        if (std::optional<std::string> n = name.String()) layout.name = *n;
        else {
            name.Note(name.Where() + ": " + (name.Present() ? "expected a name" : "missing") + "; skipped the chunk");
            continue;
        }
        // Compares the name with the chunks kept so far in one list. It is run on this list and on
        // `others`, so a name is unique across both. A chunk skipped for lack of an item list
        // never enters `out` and leaves its name free for a later one.
        auto taken = [&](const std::vector<ChunkLayout>& seen) {
            for (const ChunkLayout& s : seen)
                if (s.name == layout.name) return true;
            return false;
        };
        if (taken(out) || taken(others)) {
            name.Note(name.Where() + ": duplicate chunk name \"" + layout.name + "\"; skipped the chunk");
            continue;
        }
        const eng::Field items = c.Child("items");
        if (!items.IsArray()) {
            items.Note(items.Where() + ": " + (items.Present() ? "expected an array" : "missing") + "; skipped the chunk");
            continue;
        }
        // A bad item costs only itself. A chunk whose items were all dropped is still kept, as an
        // empty stretch of road, and counts towards the one chunk the list needs.
        for (const eng::Field& i : items.Elements())
            if (std::optional<ChunkItem> item = ParseItem(i, halfLength)) layout.items.push_back(*item);
        out.push_back(std::move(layout));
    }
    if (out.empty()) list.Fail("needs at least one chunk");
    return out;
}

// The string lives inside the function, so it is built on first use and is ready even for a caller
// that runs during static initialisation. It is returned by reference so that SetDataDirectory can
// replace it in place.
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
    // Starts from the values in the struct definitions. Each read below passes the member's
    // current value as its fallback, which keeps the defaults in one place.
    Tuning t;
    const eng::Field top(&value, "", file);
    if (!top.IsObject()) {
        top.Warn("expected an object", "the built-in tuning");
        return t;
    }
    const eng::Field road = top.Child("road");
    RoadTuning& r = t.road;
    r.movingSpeed = road.Child("movingSpeed").Number(0.01f, 5, r.movingSpeed);
    r.targetSpeed = road.Child("targetSpeed").Number(0.16f, 10, r.targetSpeed);
    r.speedIncreaseDuration = road.Child("speedIncreaseDuration").Number(1, 100000, r.speedIncreaseDuration);
    // At most ChunkSpawner::LIVE_CHUNKS_ROOM chunks are alive at once: two refills' worth and some.
    r.initialSpawnCount = road.Child("initialSpawnCount").Integer(2, 100, r.initialSpawnCount);
    // Has to be read before the show zone check below, which depends on it. LoadGameData also
    // passes it on to ParseChunks.
    r.chunkSize = road.Child("chunkSize").Number(10, 500, r.chunkSize);
    r.speedRoadDistriction = road.Child("_speedRoadDistriction").Number(0, 1, r.speedRoadDistriction);
    // The lanes sit within a few units of the road's middle; far off it no chunk would ever pass.
    r.middleLaneZ = road.Child("middleLaneZ").Number(-10, 10, r.middleLaneZ);
    r.showZoneX = road.Child("showZoneX").Number(0, 1000, r.showZoneX);
    r.destroyZoneX = road.Child("destroyZoneX").Number(-1000, -1, r.destroyZoneX);
    // A chunk spawned at the refill line (x 70 + chunkSize) has to reach the show zone.
    if (const float reach = 70 + 1.5f * r.chunkSize; r.showZoneX > reach) {
        // The limit follows the chunk size: a chunkSize of 60 gives 70 + 90 = 160, so 130 passes
        // and 200 is lowered to 160. With a chunkSize of 10 the limit is 85, and even the built-in
        // 130 is lowered.
        road.Child("showZoneX").Warn("chunks spawned at the refill line would never reach the show zone", eng::Shown(reach));
        r.showZoneX = reach;
    }

    const eng::Field mv = top.Child("movement");
    t.movement.scaleSpeed = mv.Child("scaleSpeed").Number(0, 1, t.movement.scaleSpeed);
    t.movement.maxSpeed = mv.Child("maxSpeed").Number(0, 10, t.movement.maxSpeed);

    const eng::Field player = top.Child("player");
    t.player.Yoffset = player.Child("Yoffset").Number(-5, 5, t.player.Yoffset);
    t.player.DeathYOffset = player.Child("DeathYOffset").Number(-5, 5, t.player.DeathYOffset);

    const eng::Field p = top.Child("pursuer");
    PursuerTuning& z = t.pursuer;
    z.startX = p.Child("startX").Number(-100, 0, z.startX);
    z.speed = p.Child("speed").Number(0, 1, z.speed);
    z.endPos = p.Child("endPos").Number(-50, 50, z.endPos);
    z.moveX = p.Child("moveX").Number(-10, 10, z.moveX);
    z.scaleTime = p.Child("scaleTime").Number(0.1f, 1000, z.scaleTime);
    z.posTraX = p.Child("PosTraX").Number(-100, 0, z.posTraX);
    z.endPosTraX = p.Child("endPosTraX").Number(-100, 0, z.endPosTraX);

    t.cars.zoneLength = top.Child("cars").Child("zoneLength").Number(1, 200, t.cars.zoneLength);

    // The camera stays near the hero: the street is built out to where it can see.
    const eng::Field cam = top.Child("camera");
    CameraTuning& c = t.camera;
    c.followOffset = cam.Child("followOffset").Vec3(-50, 50, c.followOffset);
    c.lookOffset = cam.Child("lookOffset").Vec3(-50, 50, c.lookOffset);
    c.fieldOfView = cam.Child("fieldOfView").Number(10, 120, c.fieldOfView);
    c.shakeAmplitude = cam.Child("_amplitude").Number(0, 10, c.shakeAmplitude);
    c.shakeFrequency = cam.Child("_frequency").Number(0, 10, c.shakeFrequency);
    c.shakeTime = cam.Child("_timeShake").Number(0, 10, c.shakeTime);

    t.startCoins = top.Child("wallet").Child("StartCoins").Integer(0, 1000000, t.startCoins);
    t.transitionDelay = top.Child("transition").Child("_transitionDelay").Number(0, 10, t.transitionDelay);
    return t;
}

ChunkCatalogue ParseChunks(const json& value, float chunkSize, std::string_view file) {
    const eng::Field top(&value, "", file);
    // Unlike the tuning, the chunks have no built-in set to fall back on, so a wrong top level
    // ends the load here.
    if (!top.IsObject()) top.Fail("expected an object");
    ChunkCatalogue c;
    c.laneWidth = top.Child("laneWidth").Number(0.5f, 10, c.laneWidth);
    const float half = chunkSize / 2;
    // The start chunks are read first and then passed as `others` below. A name used in both lists
    // therefore stays with the start chunk, and the later one is skipped.
    c.startChunks = ParseLayouts(top.Child("startChunks"), half, {});
    c.chunks = ParseLayouts(top.Child("chunks"), half, c.startChunks);
    return c;
}

GameData LoadGameData(const std::string& directory) {
    GameData d;
    // When the file gives no JSON, d.tuning keeps its defaults, so the chunk size used below is
    // valid in either case.
    if (std::optional<json> tuning = eng::ReadOptionalJsonFile(directory + "/tuning.json", "the built-in tuning"))
        d.tuning = ParseTuning(*tuning);
    // Uses the reader without a fallback, since the road needs this file. The chunk size passed is
    // the checked one from the tuning, so item positions are judged against the length the road
    // uses.
    d.chunks = ParseChunks(eng::ReadJsonFile(directory + "/chunks.json"), d.tuning.road.chunkSize);
    // Without its file the hero catalogue still has hero 0, a plain runner, and toilet 0.
    const std::optional<json> heroes = eng::ReadOptionalJsonFile(directory + "/heroes.json", "a plain runner and the classic toilet");
    d.heroes = heroes ? ParseHeroCatalogue(*heroes) : BuiltInHeroCatalogue();
    d.boosters = LoadBoosters(directory + "/boosters.json");
    d.bosses = LoadBosses(directory + "/bosses.json");
    d.shop = LoadShopCatalogue(directory);
    return d;
}

// Changes only what is loaded later. Data() keeps what it loaded from the earlier directory, so a
// call after that has no effect on it.
void SetDataDirectory(std::string directory) { DirectoryStore() = std::move(directory); }

const std::string& DataDirectory() { return DirectoryStore(); }

const GameData& Data() {
    // Loaded once, on the first call. If loading throws, the static stays uninitialised and the
    // next call tries again, with whatever directory is set by then.
    static const GameData data = LoadGameData(DataDirectory());
    return data;
}

} // namespace content
