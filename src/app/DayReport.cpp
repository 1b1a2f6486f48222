/*
 * Turns a list of simulated days into a console line, two CSV files and a chart, and can check
 * beforehand that the report folder takes files. The formatting functions just build strings; the
 * CSV files go through one helper that writes a temporary file and renames it. Writing the report
 * stops at the first failure and hands its message back. Memory is measured apart from this
 * through Linux's /proc: reset the peak first, read it after the work to be measured.
 */
#include "app/DayReport.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/ProgressChart.h"

namespace app {

namespace {

constexpr int CHART_WIDTH = 1200;
constexpr int CHART_HEIGHT = 900;

std::string Fixed(double value, int digits) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", digits, value);
    return text;
}

// Whole or not at all: a temporary file beside the final one, renamed over it.
bool WriteWhole(const std::filesystem::path& path, const std::string& text, std::string& error) {
    const std::filesystem::path temporary = path.string() + ".part";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << text;
        // A failed write, on a full disk for example, may show only when the buffer is flushed, so
        // the check comes after this.
        file.flush();
        if (!file) {
            error = "cannot write " + path.string();
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    // The block above has closed the stream, so a complete file is renamed. Being in the same
    // folder, it stays on one file system.
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        error = "cannot write " + path.string() + ": " + ec.message();
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

std::vector<double> Column(const std::vector<DayRow>& rows, double (*value)(const DayRow&)) {
    std::vector<double> values;
    values.reserve(rows.size());
    for (const DayRow& row : rows) values.push_back(value(row));
    return values;
}

bool MakeFolder(const std::filesystem::path& folder, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (!ec && std::filesystem::is_directory(folder)) return true;
    error = "cannot make the report folder " + folder.string() + (ec ? ": " + ec.message() : ": a file of that name is in the way");
    return false;
}

} // namespace

// Rewards adds up three coin sources and cases two: 50 from the daily bonus, 20 from quests and no
// event gifts print as rewards 70.
std::string FormatDayLine(const DayRow& row) {
    std::ostringstream s;
    s << "day " << row.day << " " << row.date << ": wallet " << row.wallet << ", earned " << row.coins.Earned() << " (runs "
      << row.coins.Of(CoinSource::Runs) << ", bosses " << row.coins.Of(CoinSource::BossFights) << ", rewards "
      << row.coins.Of(CoinSource::DailyBonus) + row.coins.Of(CoinSource::EventGifts) + row.coins.Of(CoinSource::Quests)
      << ", cases " << row.coins.Of(CoinSource::Cases) + row.coins.Of(CoinSource::FreeCase) << "), spent " << row.coins.Spent()
      << ", heroes " << row.heroesOwned << ", toilets " << row.toiletsOwned << ", hero levels " << row.heroLevels
      << ", booster levels " << row.boosterLevels << ", " << row.runs << " runs, best " << row.bestScore << ", median "
      << row.medianScore;
    return s.str();
}

std::string FormatDaysCsv(const std::vector<DayRow>& rows) {
    std::ostringstream s;
    s << "day,date";
    // The header must list its columns in the order the rows below print them; a column added to
    // one goes in at the same place in the other.
    for (std::size_t i = 0; i < CoinLedger::SOURCES; ++i) s << ",earned_" << CoinLedger::Name(static_cast<CoinSource>(i));
    for (std::size_t i = 0; i < CoinLedger::SINKS; ++i) s << ",spent_" << CoinLedger::Name(static_cast<CoinSink>(i));
    s << ",wallet,heroes_owned,toilets_owned,hero_levels,booster_levels,quests_drawn,quests_done";
    for (const char* kind : CASE_KINDS) s << ",cases_dropped_" << kind;
    for (const char* kind : CASE_KINDS) s << ",cases_opened_" << kind;
    s << ",cases_in_slots,daily_step,event_streak,runs,best_score,median_score,revives,videos\n";
    for (const DayRow& r : rows) {
        s << r.day << ',' << r.date;
        for (long long v : r.coins.earned) s << ',' << v;
        for (long long v : r.coins.spent) s << ',' << v;
        s << ',' << r.wallet << ',' << r.heroesOwned << ',' << r.toiletsOwned << ',' << r.heroLevels << ',' << r.boosterLevels << ','
          << r.questsDrawn << ',' << r.questsDone;
        for (int v : r.casesDropped) s << ',' << v;
        for (int v : r.casesOpened) s << ',' << v;
        s << ',' << r.casesInSlots << ',' << r.dailyStep << ',' << r.eventStreak << ',' << r.runs << ',' << r.bestScore << ','
          << r.medianScore << ',' << r.revives << ',' << r.videos << '\n';
    }
    return s.str();
}

std::string FormatTimingCsv(const std::vector<DayRow>& rows) {
    std::ostringstream s;
    s << "day,wall_seconds,peak_memory_mib\n";
    for (const DayRow& r : rows) s << r.day << ',' << Fixed(r.wallSeconds, 3) << ',' << Fixed(r.peakMemoryMiB, 1) << '\n';
    return s.str();
}

// The probe takes the same path as the real CSV files, rename included. Its error is replaced
// because the user knows the folder but not the probe's name.
bool CheckReportFolder(const std::string& dir, std::string& error) {
    const std::filesystem::path folder(dir);
    if (!MakeFolder(folder, error)) return false;
    const std::filesystem::path probe = folder / ".runner-report-check";
    if (!WriteWhole(probe, "", error)) {
        error = "cannot write the report into " + dir;
        return false;
    }
    std::error_code ignored;
    std::filesystem::remove(probe, ignored);
    return true;
}

// Files written before a failure stay in place: if the chart fails, both CSV files are already
// there. With no rows they hold just their headers.
bool WriteDayReport(const std::string& dir, const std::vector<DayRow>& rows, std::string& error) {
    const std::filesystem::path folder(dir);
    if (!MakeFolder(folder, error)) return false;
    if (!WriteWhole(folder / "progress.csv", FormatDaysCsv(rows), error)) return false;
    if (!WriteWhole(folder / "timing.csv", FormatTimingCsv(rows), error)) return false;
    std::vector<ChartPanel> panels(2);
    panels[0].title = "Coins";
    // Earned and spent are amounts per day, held is the balance at the day's end. Column keeps the
    // order of the rows, so point 0 is the first day.
    panels[0].series = {
        {"earned", 40, 160, 60, Column(rows, [](const DayRow& r) { return static_cast<double>(r.coins.Earned()); })},
        {"spent", 210, 60, 50, Column(rows, [](const DayRow& r) { return static_cast<double>(r.coins.Spent()); })},
        {"held", 230, 170, 20, Column(rows, [](const DayRow& r) { return static_cast<double>(r.wallet); })},
    };
    panels[1].title = "Heroes owned";
    panels[1].series = {{"heroes", 60, 110, 220, Column(rows, [](const DayRow& r) { return static_cast<double>(r.heroesOwned); })}};
    return WriteProgressChart((folder / "progress.png").string(), panels, CHART_WIDTH, CHART_HEIGHT, error);
}

// The kernel gives kB after the six-character label, so 20480 becomes 20.0. stod skips the blanks
// in front and stops before the unit. If the file can't be opened, the loop ends at once and the
// result is 0.
double PeakMemoryMiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

// Linux starts the peak over from the current size when "5" is written here.
void ResetPeakMemory() {
    // Where the file can't be opened the write does nothing, and the next reading still includes
    // earlier peaks.
    std::ofstream reset("/proc/self/clear_refs");
    reset << "5";
}

} // namespace app
