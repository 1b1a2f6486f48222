#pragma once
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include "content/data/BoosterData.h"
#include "content/data/BossData.h"
#include "content/data/HeroData.h"

namespace content {

// Bad shipped data: the message names the file and the field, e.g.
// "chunks.json: chunks[3].items[1].lane: expected -1, 0 or 1, got 2".
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The game scene's numbers (data/tuning.json).
struct RoadTuning {
    float movingSpeed = 0.16f;
    float targetSpeed = 3.0f;
    float speedIncreaseDuration = 2100.0f;
    int initialSpawnCount = 5;
    float chunkSize = 60.0f;
    float speedRoadDistriction = 0.01f;
    float middleLaneZ = 0.6771131f;
    float showZoneX = 150.0f;
    float destroyZoneX = -100.0f;
};

struct MovementTuning {
    float scaleSpeed = 0;
    float maxSpeed = 0;
};

struct PlayerTuning {
    float Yoffset = 0;
    float DeathYOffset = 0;
};

struct PursuerTuning {
    float startX = -7;
    float speed = 0.1f;
    float endPos = 0;
    float moveX = 1;
    float scaleTime = 10;
    float posTraX = -3.5f;
    float endPosTraX = -1.6f;
};

struct CarTuning {
    float zoneLength = 25;
};

struct CameraTuning {
    glm::vec3 followOffset{-6, 4, 0};
    glm::vec3 lookOffset{6, 0.5f, 0};
    float fieldOfView = 60;
    float shakeAmplitude = 1.5f;
    float shakeFrequency = 2;
    float shakeTime = 0.3f;
};

struct Tuning {
    RoadTuning road;
    MovementTuning movement;
    PlayerTuning player;
    PursuerTuning pursuer;
    CarTuning cars;
    CameraTuning camera;
    int startCoins = 0;
    float transitionDelay = 0.5f;
};

// One chunk template as laid out in data/chunks.json. Lanes are -1 (left), 0, 1 (right); x is
// along the chunk from -chunkSize/2 to +chunkSize/2, towards the hero being negative.
enum class ItemKind { Barrier, Car, Ramp, Coins, AirCoins, Booster };
enum class BarrierShape { Low, Bar, Wall };

struct ChunkItem {
    ItemKind kind = ItemKind::Barrier;
    int lane = 0;
    float x = 0;
    BarrierShape shape = BarrierShape::Low;
    int obstacleID = 1;
    bool slideMode = false;
    int count = 1;
    float spacing = 3;
    int cars = 0;
};

struct ChunkLayout {
    std::string name;
    std::vector<ChunkItem> items;
};

struct ChunkCatalogue {
    float laneWidth = 2;
    std::vector<ChunkLayout> startChunks;
    std::vector<ChunkLayout> chunks;
};

// Parsers of the road files' JSON (heroes.json has its own, in HeroData.h); `file` names the file in error messages.
Tuning ParseTuning(const nlohmann::json& json, std::string_view file = "tuning.json");
ChunkCatalogue ParseChunks(const nlohmann::json& json, float chunkSize, std::string_view file = "chunks.json");

// Reads and parses a file; a missing or unreadable file is a DataError naming it.
nlohmann::json ReadJsonFile(const std::string& path);

// Everything the content needs from data/, loaded once from the data directory.
struct GameData {
    Tuning tuning;
    ChunkCatalogue chunks;
    HeroCatalogue heroes;
    BoosterCatalogue boosters;
    BossCatalogue bosses;
};

// The data directory defaults to the source tree's data/; the app may point elsewhere before the
// first Data() call.
void SetDataDirectory(std::string directory);
const std::string& DataDirectory();
// Throws DataError on the first call if the data is bad.
const GameData& Data();
GameData LoadGameData(const std::string& directory);

} // namespace content
