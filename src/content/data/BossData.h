#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

namespace content {

// The colours one boss kind is built in.
struct BossLook {
    glm::vec3 body{0.4f, 0.45f, 0.3f};
    glm::vec3 trim{0.2f, 0.2f, 0.22f};
    glm::vec3 glow{1.0f, 0.25f, 0.2f};
};

// The boss fights' numbers and looks (data/bosses.json), with the values the fight takes when the
// file leaves one out.
struct BossCatalogue {
    float BossFightTargetScore = 400;
    int countdownMinutes = 0;
    int countdownSeconds = 25;
    double countdownStartingRemaining = 30; // what the countdown holds before the first fight
    int firstLastBossType = 2;
    bool TextCalled = false;
    glm::vec3 bossPos{14.55f, 1.8f, 0.6771131f};
    float moveSpeed = 100;
    float TimeToFire = 0.6f;
    int numberOfPrefabs = 5;
    float bulletSpeed = 5;     // units per second / 4, the projectiles' own speed scale
    float headChargeSeconds = 0.35f;
    int ZubboHeadsMinCount = 6;
    float laserLength = 18;
    int pooledBullets = 36;
    int pooledHeads = 10;
    int pooledLasers = 6;
    int pooledEffects = 8;
    // By BossType: the shooter, the spawner, the laser boss.
    std::array<BossLook, 3> looks{BossLook{{0.36f, 0.42f, 0.24f}, {0.18f, 0.2f, 0.16f}, {1.0f, 0.55f, 0.1f}},
                                  BossLook{{0.35f, 0.75f, 0.3f}, {0.85f, 0.1f, 0.12f}, {1.0f, 0.95f, 0.4f}},
                                  BossLook{{0.2f, 0.22f, 0.28f}, {0.75f, 0.77f, 0.8f}, {1.0f, 0.15f, 0.2f}}};
    // What the file left out or got wrong in a way the game can live with, one line each.
    std::vector<std::string> warnings;
};

// Reads bosses.json: a missing, mistyped or out-of-range value takes the built-in one, with a
// warning naming the file and the field (logged, and kept in `warnings`).
BossCatalogue ParseBosses(const nlohmann::json& json, std::string_view file = "bosses.json");
// A missing, empty or invalid file leaves every built-in value, with one warning.
BossCatalogue LoadBosses(const std::string& path);

} // namespace content
