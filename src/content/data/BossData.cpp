#include "content/data/BossData.h"

#include <fstream>

#include "content/data/JsonReader.h"
#include "platform/services/Log.h"

namespace content {

namespace {

constexpr const char* KIND_NAMES[] = {"Shooter", "Spawner", "Laser"};

void Warn(BossCatalogue& catalogue, std::string line) {
    eng::Debug::LogWarning(line);
    catalogue.warnings.push_back(std::move(line));
}

} // namespace

BossCatalogue ParseBosses(const nlohmann::json& json, std::string_view file) {
    const JsonReader top(json, std::string(file), "");
    BossCatalogue c;
    const JsonReader fight = top.Child("fight");
    c.BossFightTargetScore = fight.Child("BossFightTargetScore").Number(1, 1000000);
    const JsonReader countdown = fight.Child("countdown");
    c.countdownMinutes = countdown.Child("minutes").Integer(0, 59);
    c.countdownSeconds = countdown.Child("seconds").Integer(0, 59);
    if (c.countdownMinutes * 60 + c.countdownSeconds < 5) countdown.Fail("a fight needs at least 5 seconds");
    c.countdownStartingRemaining = countdown.Child("startingRemaining").Number(0, 3600);
    c.firstLastBossType = fight.Child("lastBossType").Integer(0, 2);
    c.TextCalled = fight.Child("TextCalled").Boolean();
    c.bossPos = fight.Child("bossPos").Vec3();

    const JsonReader attacks = top.Child("attacks");
    c.moveSpeed = attacks.Child("moveSpeed").Number(1, 1000);
    c.TimeToFire = attacks.Child("TimeToFire").Number(0, 5);
    c.numberOfPrefabs = attacks.Child("numberOfPrefabs").Integer(0, 20);
    c.bulletSpeed = attacks.Child("bulletSpeed").Number(0.1f, 50);
    c.headChargeSeconds = attacks.Child("headChargeSeconds").Number(0, 1);
    c.ZubboHeadsMinCount = attacks.Child("ZubboHeadsMinCount").Integer(0, 100);
    c.laserLength = attacks.Child("laserLength").Number(1, 100);

    const JsonReader pool = top.Child("pool");
    c.pooledBullets = pool.Child("bullets").Integer(0, 500);
    c.pooledHeads = pool.Child("heads").Integer(0, 100);
    c.pooledLasers = pool.Child("lasers").Integer(0, 100);
    c.pooledEffects = pool.Child("effects").Integer(0, 100);

    const std::string where(file);
    const JsonReader templates = top.Child("templates");
    for (int kind = 0; kind < 3; ++kind) {
        const std::string name = KIND_NAMES[kind];
        if (!templates.Has(name)) {
            Warn(c, where + ": templates." + name + ": missing; the " + name + " boss keeps its built-in look");
            continue;
        }
        const JsonReader look = templates.Child(name);
        BossLook& out = c.looks[static_cast<std::size_t>(kind)];
        out.body = look.Child("body").Colour();
        out.trim = look.Child("trim").Colour();
        out.glow = look.Child("glow").Colour();
    }
    return c;
}

BossCatalogue LoadBosses(const std::string& path) {
    if (!std::ifstream(path)) {
        BossCatalogue c;
        Warn(c, "bosses.json: cannot be read (" + path + "); the boss fights use their built-in numbers");
        return c;
    }
    return ParseBosses(ReadJsonFile(path));
}

} // namespace content
