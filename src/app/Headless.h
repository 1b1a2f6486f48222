#pragma once
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include "app/Autoplay.h"
#include "platform/services/Log.h"

namespace eng {
struct Services;
}

namespace app {

struct HeadlessOptions {
    int runs = 1;
    unsigned seed = 1;
    std::string savePath;      // empty: an in-memory store
    std::string firstScene = "Menu";
    bool autoplay = true;
    double maxRunSeconds = 1800; // game time after which a run is called off
    // Seconds the clock service moves on before every run after the first (a fixed clock only).
    std::int64_t clockStep = 0;
    Autoplay::Options bot;       // its seed is `seed`
    eng::LogLevel logThreshold = eng::LogLevel::Warning; // lines from this level up go to stderr
    // Runs once the services exist, before the world starts (an option that changes a service).
    std::function<void(eng::Services&)> configureServices;
};

struct RunResult {
    int score = 0;
    int coins = 0;          // collected in the run
    long long paid = 0;     // what the wallet got during the run: nothing for a run stopped at the time limit
    double gameSeconds = 0; // from the first tap to the end of the run
    bool revived = false;
    std::string ending;     // how the run ended
    bool Stopped() const;   // called off at the time limit, so never paid
    std::string hero;       // the hero it was run with
    // The run's named counters (eng::Tally): pickups per kind, fights, ability uses, ...
    std::vector<std::pair<std::string, long long>> counts;
    long long Count(const std::string& name) const;
};

struct HeadlessReport {
    std::vector<RunResult> runs;
    int wallet = 0;
    double simulatedSeconds = 0; // game time simulated, over every run
    double wallSeconds = 0;
    std::int64_t clockSeconds = 0; // the clock service's Unix time at the end
    double cpuSeconds = 0; // this process's processor time, steadier than the wall on a busy machine
    double Ratio() const { return wallSeconds > 0 ? simulatedSeconds / wallSeconds : 0; }
    double CpuRatio() const { return cpuSeconds > 0 ? simulatedSeconds / cpuSeconds : 0; }
};

// Plays `runs` runs of the game scene with the autoplay bot, frames of exactly 1/60 s, and writes
// one line per run to `out` (when given). The same seed gives the same runs.
HeadlessReport RunHeadless(const HeadlessOptions& options, std::ostream* out);

std::string FormatRunLine(int index, const RunResult& run);
// One JSON object with the totals, the wallet and the simulated-to-wall ratio. "totalCoins" is
// what the wallet got; runs stopped at the time limit are counted apart ("stoppedRuns").
std::string FormatTotals(const HeadlessReport& report);

} // namespace app
