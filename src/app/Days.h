#pragma once
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "app/Autoplay.h"
#include "app/DayReport.h"
#include "app/Headless.h"
#include "platform/services/Log.h"

namespace eng {
struct Services;
class World;
}

namespace app {

// Days of a steady player: each day `sessionsPerDay` starts of the game on the same save (08:00,
// 13:00 and 20:00 UTC by default), each a fresh world with the clock set to the session's time
// and moved on by the game time each run and menu visit took. Before every run the bot closes
// what opened by itself, claims the daily bonus and the event's gift, opens its cases (one video
// a day to shorten a wait), spends by its policy and picks its newest hero.
struct DaysOptions {
    int days = 1;
    int runsPerDay = 10;
    int sessionsPerDay = 3;
    unsigned seed = 1;
    std::int64_t start = 0; // the first session's Unix time; 0: the headless clock's date at 08:00
    BuyPolicy buy = BuyPolicy::Cheapest;
    // Between some sessions (chosen by the seed) the clock goes back an hour, or a day ahead.
    bool clockJitter = false;
    std::string savePath;  // empty: a temporary file, removed at the end
    std::string reportDir; // empty: no files, only the lines on the output
    Autoplay::Options bot;
    eng::LogLevel logThreshold = eng::LogLevel::Warning;
    std::function<void(eng::Services&)> configureServices;

    // For the tests: after every run and every session, with the session's world still up.
    // The tally still holds the step's counters when it is called.
    enum class When { SessionStart, AfterRun, SessionEnd };
    struct Step {
        int day = 0;     // from 1
        int session = 0; // from 0
        When when = When::SessionStart;
        eng::World* world = nullptr;
        const RunResult* run = nullptr; // the run just played (after a run only)
    };
    std::function<void(const Step&)> onStep;
};

struct DaysResult {
    std::vector<DayRow> days;
    double wallSeconds = 0;
    bool ok = true;
    std::string error; // a line saying why the report could not be written
};

// Plays the days, writes one line per day to `out` and, with a report folder, progress.csv and
// progress.png there. The same options give the same lines, files and save.
DaysResult PlayDays(const DaysOptions& options, std::ostream* out);

// The session hours of a day (minutes after midnight): 08:00, 13:00, 20:00 for three, otherwise
// spread evenly from 08:00 to 20:00.
std::vector<int> SessionMinutes(int sessionsPerDay);

// "yyyy-MM-dd" (08:00 UTC) or "yyyy-MM-ddTHH:MMZ": the Unix time, nullopt when it does not read.
std::optional<std::int64_t> ParseDaysStart(std::string_view text);

// The player's state as the live world's save holds it, read as the game reads it: the wallet,
// what is owned, the levels, the cases in slots, the daily step and the event streak.
void ReadPlayerState(DayRow& row);

BuyPolicy BuyPolicyNamed(std::string_view name); // cheapest, save-for-best or never

} // namespace app
