/*
 * Reads the boss fight settings from JSON over a catalogue that starts with its built-in values.
 * Each field is read with its present value as the fallback, and numbers also with a range, so a
 * partial file changes just what it states. Problems are collected in the catalogue's own
 * warnings, which reach the caller together with the settings.
 */
#include "content/data/BossData.h"

#include <optional>

#include "platform/services/DataField.h"

namespace content {

namespace {

// Serves both as the keys under "templates" and, by position, as the index into looks, so the
// order must match the boss kinds there.
constexpr const char* KIND_NAMES[] = {"Shooter", "Spawner", "Laser"};

} // namespace

BossCatalogue ParseBosses(const nlohmann::json& json, std::string_view file) {
    BossCatalogue c;
    // The field holds the address of c.warnings, so c has to outlive the reading below.
    const eng::Field top(&json, "", file, &c.warnings);
    if (!top.IsObject()) {
        top.Warn("expected an object", "the built-in fights");
        return c;
    }
    const eng::Field fight = top.Child("fight");
    c.BossFightTargetScore = fight.Child("BossFightTargetScore").Number(1, 1000000, c.BossFightTargetScore);
    const eng::Field countdown = fight.Child("countdown");
    const int minutes = countdown.Child("minutes").Integer(0, 59, c.countdownMinutes);
    const int seconds = countdown.Child("seconds").Integer(0, 59, c.countdownSeconds);
    // The two parts are judged together and replaced together: 0:04 restores both built-in values,
    // while 1:00 passes although its seconds are 0.
    if (minutes * 60 + seconds < 5) {
        countdown.Warn("a fight needs at least 5 seconds", "the built-in " + std::to_string(c.countdownMinutes) + ":" +
                                                                std::to_string(c.countdownSeconds));
    } else {
        c.countdownMinutes = minutes;
        c.countdownSeconds = seconds;
    }
    c.countdownStartingRemaining =
        countdown.Child("startingRemaining").Number(0, 3600, static_cast<float>(c.countdownStartingRemaining));
    c.firstLastBossType = fight.Child("lastBossType").Integer(0, 2, c.firstLastBossType);
    c.TextCalled = fight.Child("TextCalled").Boolean(c.TextCalled);
    // Where the boss stands, near the hero's stretch of road.
    c.bossPos = fight.Child("bossPos").Vec3(-100, 100, c.bossPos);

    const eng::Field attacks = top.Child("attacks");
    c.moveSpeed = attacks.Child("moveSpeed").Number(1, 1000, c.moveSpeed);
    c.TimeToFire = attacks.Child("TimeToFire").Number(0, 5, c.TimeToFire);
    c.numberOfPrefabs = attacks.Child("numberOfPrefabs").Integer(0, 20, c.numberOfPrefabs);
    c.bulletSpeed = attacks.Child("bulletSpeed").Number(0.1f, 50, c.bulletSpeed);
    c.headChargeSeconds = attacks.Child("headChargeSeconds").Number(0, 1, c.headChargeSeconds);
    c.ZubboHeadsMinCount = attacks.Child("ZubboHeadsMinCount").Integer(0, 100, c.ZubboHeadsMinCount);
    c.laserLength = attacks.Child("laserLength").Number(1, 100, c.laserLength);

    const eng::Field pool = top.Child("pool");
    c.pooledBullets = pool.Child("bullets").Integer(0, 500, c.pooledBullets);
    c.pooledHeads = pool.Child("heads").Integer(0, 100, c.pooledHeads);
    c.pooledLasers = pool.Child("lasers").Integer(0, 100, c.pooledLasers);
    c.pooledEffects = pool.Child("effects").Integer(0, 100, c.pooledEffects);

    const eng::Field templates = top.Child("templates");
    for (int kind = 0; kind < 3; ++kind) {
        const std::string name = KIND_NAMES[kind];
        const eng::Field look = templates.Child(name);
        BossLook& out = c.looks[static_cast<std::size_t>(kind)];
        // A missing look gets one note and is skipped, so its three colours are not each looked up
        // in an absent object.
        if (!look.Present()) {
            look.Note(look.Where() + ": missing; the " + name + " boss keeps its built-in look");
            continue;
        }
        out.body = look.Child("body").Colour(out.body);
        out.trim = look.Child("trim").Colour(out.trim);
        out.glow = look.Child("glow").Colour(out.glow);
    }
    return c;
}

BossCatalogue LoadBosses(const std::string& path) {
    BossCatalogue c;
    // If the file cannot be read, c goes back with built-in values and the reader's warnings;
    // otherwise ParseBosses fills a catalogue of its own.
    if (std::optional<nlohmann::json> json = eng::ReadOptionalJsonFile(path, "the built-in fights", &c.warnings)) return ParseBosses(*json);
    return c;
}

} // namespace content
