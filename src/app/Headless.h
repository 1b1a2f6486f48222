#pragma once
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/Autoplay.h"
#include "app/RunCounts.h"
#include "platform/services/Log.h"
#include "run/CoinLedger.h"

namespace eng {
struct Services;
class SimulatedAdsSdk;
class World;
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
    RunCounts counts;
    long long Count(const std::string& name) const;
};

struct HeadlessReport {
    std::vector<RunResult> runs;
    CoinLedger ledger; // every change of the wallet over the session
    int wallet = 0;
    double simulatedSeconds = 0; // game time simulated, over every run
    double wallSeconds = 0;
    std::int64_t clockSeconds = 0; // the clock service's Unix time at the end
    double cpuSeconds = 0; // this process's processor time, steadier than the wall on a busy machine
    double Ratio() const { return wallSeconds > 0 ? simulatedSeconds / wallSeconds : 0; }
    double CpuRatio() const { return cpuSeconds > 0 ? simulatedSeconds / cpuSeconds : 0; }
};

// One start of the game with no window: its services (the store on `savePath`), a world on the
// menu and the bot. Quitting it (the destructor) closes the store, so the next one is a restart.
class HeadlessGame {
public:
    explicit HeadlessGame(const HeadlessOptions& options);
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // The bot's visit to the menu: the panels that opened by themselves, the rewards, the cases,
    // the shop. Its counters are left in the tally.
    void VisitMenu();
    // One run of the game scene (after a menu visit when the bot plays); the tally is the run's.
    RunResult PlayRun();
    eng::World& World() { return *_world; }
    Autoplay& Bot() { return _bot; }
    // Moves the standing clock on (a fixed clock only; another keeps its own time).
    void StepClock(std::int64_t seconds);

private:
    void Frame(bool bot);

    HeadlessOptions _options;
    eng::SimulatedAdsSdk* _ads = nullptr;
    std::unique_ptr<eng::World> _world;
    Autoplay _bot;
    bool _visited = false;
};

// Plays `runs` runs of the game scene with the autoplay bot, frames of exactly 1/60 s, and writes
// one line per run to `out` (when given). The same seed gives the same runs.
HeadlessReport RunHeadless(const HeadlessOptions& options, std::ostream* out);

std::string FormatRunLine(int index, const RunResult& run);
// One JSON object with the totals, the wallet and the simulated-to-wall ratio. "totalCoins" is
// what the wallet got; runs stopped at the time limit are counted apart ("stoppedRuns").
std::string FormatTotals(const HeadlessReport& report);

} // namespace app
