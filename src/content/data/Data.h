#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include "platform/services/DataField.h"

#include "content/data/BoosterData.h"
#include "content/data/BossData.h"
#include "content/data/HeroData.h"
#include "content/data/ShopData.h"

namespace content {

// The game scene's numbers (data/tuning.json); a value the file leaves out or spoils takes the
// one written here, the shipped file's own.
struct RoadTuning {
    float movingSpeed = 0.16f;
    float targetSpeed = 0.62f;
    float speedIncreaseDuration = 300.0f;
    int initialSpawnCount = 50;
    float chunkSize = 60.0f;
    float speedRoadDistriction = 0.004f;
    float middleLaneZ = 0.6771131f;
    float showZoneX = 130.0f;
    float destroyZoneX = -75.0f;
};

struct MovementTuning {
    float scaleSpeed = 0.0004f;
    float maxSpeed = 0.7f;
};

struct PlayerTuning {
    float Yoffset = 0;
    float DeathYOffset = 0;
};

struct PursuerTuning {
    float startX = -11;
    float speed = 0.08f;
    float endPos = 7.2f;
    float moveX = 1;
    float scaleTime = 12;
    float posTraX = -3.8f;
    float endPosTraX = -3;
};

struct CarTuning {
    float zoneLength = 26;
};

struct CameraTuning {
    glm::vec3 followOffset{-8.5f, 5.6f, 0};
    glm::vec3 lookOffset{9, 0.4f, 0};
    float fieldOfView = 61;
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
    int startCoins = 100;
    float transitionDelay = 0.5f;
};

// One chunk template as laid out in data/chunks.json. Lanes are -1 (left), 0, 1 (right); x is
// along the chunk from -chunkSize/2 to +chunkSize/2, towards the hero being negative.
// A gift is a seasonal event's pickup: it shows only while an event runs.
enum class ItemKind { Barrier, Car, Ramp, Coins, AirCoins, Booster, Gift };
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

// The road files' readers; `file` names the file in every line. The tuning falls back value by
// value; a bad chunk or chunk item is skipped with a line, and a catalogue left without chunks is
// a DataError: the road cannot be made up.
Tuning ParseTuning(const nlohmann::json& json, std::string_view file = "tuning.json");
ChunkCatalogue ParseChunks(const nlohmann::json& json, float chunkSize, std::string_view file = "chunks.json");

// Everything the content needs from data/, loaded once from the data directory.
struct GameData {
    Tuning tuning;
    ChunkCatalogue chunks;
    HeroCatalogue heroes;
    BoosterCatalogue boosters;
    BossCatalogue bosses;
    ShopCatalogue shop;
};

// The data directory defaults to the source tree's data/; the app may point elsewhere before the
// first Data() call.
void SetDataDirectory(std::string directory);
const std::string& DataDirectory();
// Throws eng::DataError on the first call if the game cannot run on the data. A missing, empty or
// invalid file counts the same for every file: chunks.json is needed; tuning.json, heroes.json,
// boosters.json and bosses.json fall back to their built-in values with one line.
const GameData& Data();
GameData LoadGameData(const std::string& directory);

} // namespace content
