#pragma once
#include <array>
#include <string>
#include <vector>

#include "run/CoinLedger.h"

namespace app {

inline constexpr std::array<const char*, 4> CASE_KINDS{"alliance", "engineer", "mystical", "titan"};

// One simulated day as the report shows it: what the wallet got and spent, and the player's
// state after the day's last session.
struct DayRow {
    int day = 0; // from 1
    std::string date;
    CoinLedger coins; // the day's changes only
    long long wallet = 0;
    int heroesOwned = 0, toiletsOwned = 0;
    int heroLevels = 0;    // summed over the owned heroes
    int boosterLevels = 0; // summed over the four kinds
    int questsDrawn = 0, questsDone = 0;
    std::array<int, CASE_KINDS.size()> casesDropped{}, casesOpened{};
    int casesInSlots = 0;
    int dailyStep = 0;   // the daily bonus's saved step
    int eventStreak = 0; // the longer of the two events' saved streaks
    int runs = 0, bestScore = 0, medianScore = 0, revives = 0, videos = 0;
    double wallSeconds = 0;
    double peakMemoryMiB = 0;
};

// One line for standard output.
std::string FormatDayLine(const DayRow& row);
// progress.csv: a header and one row per day, the same for the same options.
std::string FormatDaysCsv(const std::vector<DayRow>& rows);
// timing.csv: the wall time and peak memory of each day, which vary from machine to machine.
std::string FormatTimingCsv(const std::vector<DayRow>& rows);

// Writes progress.csv, timing.csv and progress.png into `dir` (made if missing), each to a
// temporary name renamed when whole. False with `error` set when one cannot be written.
bool WriteDayReport(const std::string& dir, const std::vector<DayRow>& rows, std::string& error);

// Whether report files can be made in `dir` (made if missing): a file is written there and removed.
bool CheckReportFolder(const std::string& dir, std::string& error);

// The process's peak resident memory since the last reset, in MiB (0 where it cannot be read).
double PeakMemoryMiB();
void ResetPeakMemory();

} // namespace app
