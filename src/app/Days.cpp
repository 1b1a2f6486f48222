/*
 * Plays a series of simulated days with the headless game and sums each one up in a DayRow.
 * PlayDays starts a new game per session on the same save file, which carries the player's
 * progress along. Coins come from a process-wide ledger compared with its state at the day's
 * start, other counts from a tally that is emptied into a per-day map, and the player's state from
 * the running game. Session times and seeds depend on the nominal time, not on what was played
 * before.
 */
#include "app/Days.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <map>
#include <ostream>
#include <random>

#include "cases/CaseHandler.h"
#include "common/SavedKey.h"
#include "content/data/Data.h"
#include "heroes/Heroes.h"
#include "heroes/HeroProgress.h"
#include "heroes/SavedValues.h"
#include "heroes/ToiletSkins.h"
#include "platform/core/World.h"
#include "platform/services/Clock.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Services.h"
#include "platform/services/Tally.h"
#include "rewards/EasterRewards.h"
#include "rewards/NewYearRewards.h"
#include "run/Money.h"

namespace app {

namespace {

constexpr std::int64_t DAY = 86400;
constexpr int FIRST_SESSION_MINUTE = 8 * 60;
constexpr int LAST_SESSION_MINUTE = 20 * 60;

// A session's own seed: the same session of the same series plays the same, whether the series
// was played in one go or resumed from its save.
unsigned SessionSeed(unsigned seed, std::int64_t nominal) {
    // Seed and time share one 64-bit value; the mixing below spreads their few differing bits over
    // the result, so neighbouring sessions don't get similar seeds.
    std::uint64_t x = (static_cast<std::uint64_t>(seed) << 32) ^ static_cast<std::uint64_t>(nominal);
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return static_cast<unsigned>((x ^ (x >> 31)) & 0xFFFFFFFFu);
}

using Counts = std::map<std::string, long long, std::less<>>;

// Adds the totals without clearing them, so the caller must clear the tally afterwards or the next
// call counts them again.
void AddCounts(Counts& into) {
    const eng::Tally* tally = eng::Tally::Current();
    for (std::size_t i = 0; tally && i < tally->Size(); ++i) into[std::string(tally->At(i).Name())] += tally->At(i).value;
}

long long CountOf(const Counts& counts, std::string_view name) {
    const auto found = counts.find(name);
    return found == counts.end() ? 0 : found->second;
}

} // namespace

// Needs the game's objects still alive, as it reads them through their Instance pointers. The sums
// start again from 0, so a second call on the same row replaces the first one's figures.
void ReadPlayerState(DayRow& row) {
    row.wallet = Money::Instance ? Money::Instance->Coins() : eng::Prefs::GetInt("Coin");
    row.heroesOwned = row.toiletsOwned = row.heroLevels = row.boosterLevels = 0;
    if (Heroes::Instance)
        for (const Hero& hero : Heroes::Instance->HeroesList())
            if (SavedValues::ReadOwned(SavedKey("Skin", hero.Name))) {
                ++row.heroesOwned;
                // An owned hero counts for at least level 1, even with no level saved: levels 3
                // and none give 4.
                row.heroLevels += std::max(1, eng::Prefs::GetInt(HeroProgress::LevelKey(hero), 1));
            }
    if (ToiletSkins::Instance)
        for (const Toilet& toilet : ToiletSkins::Instance->Skins())
            if (SavedValues::ReadOwned(SavedKey("Toilet", toilet.Name))) ++row.toiletsOwned;
    for (const BoosterConfig& config : content::Data().boosters.configs) row.boosterLevels += eng::Prefs::GetInt(config.LevelKey());
    row.casesInSlots = 0;
    if (CaseHandler::Instance)
        for (const auto& c : CaseHandler::Instance->_cases) row.casesInSlots += c ? 1 : 0;
    row.dailyStep = eng::Prefs::GetInt("CurrentDay");
    row.eventStreak = std::max(eng::Prefs::GetInt(EasterRewards::K_STREAK_DAY), eng::Prefs::GetInt(NewYearRewards::K_STREAK_DAY));
}

namespace {

void ReadCounts(DayRow& row, const Counts& counts) {
    row.questsDrawn = static_cast<int>(CountOf(counts, "quests.draw"));
    row.questsDone = 0;
    for (const auto& [name, value] : counts)
        if (name.rfind("quests.done.", 0) == 0) row.questsDone += static_cast<int>(value);
    for (std::size_t k = 0; k < CASE_KINDS.size(); ++k) {
        row.casesDropped[k] = static_cast<int>(CountOf(counts, std::string("cases.drop.") + CASE_KINDS[k]));
        row.casesOpened[k] = static_cast<int>(CountOf(counts, std::string("cases.opened.") + CASE_KINDS[k]));
    }
    row.videos = static_cast<int>(CountOf(counts, "ads.reward"));
}

CoinLedger Difference(const CoinLedger& after, const CoinLedger& before) {
    CoinLedger d;
    for (std::size_t i = 0; i < CoinLedger::SOURCES; ++i) d.earned[i] = after.earned[i] - before.earned[i];
    for (std::size_t i = 0; i < CoinLedger::SINKS; ++i) d.spent[i] = after.spent[i] - before.spent[i];
    return d;
}

// Takes a copy to sort. For an even count the lower middle is returned, a score that was really
// reached: 1, 4, 7, 9 give index 3 / 2 = 1, so 4.
int Median(std::vector<int> scores) {
    if (scores.empty()) return 0;
    std::sort(scores.begin(), scores.end());
    return scores[(scores.size() - 1) / 2];
}

std::string TemporarySave(unsigned seed) {
    const auto path = std::filesystem::temp_directory_path() /
                      ("runner_days_" + std::to_string(::getpid()) + "_" + std::to_string(seed) + ".db");
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    return path.string();
}

} // namespace

std::vector<int> SessionMinutes(int sessionsPerDay) {
    // Three sessions have fixed hours, with 13:00 in the middle where even spacing gives 14:00.
    // Other counts are spread with both ends kept: four give 480, 720, 960 and 1200. One session
    // is handled apart, since the formula would divide by zero.
    if (sessionsPerDay == 3) return {8 * 60, 13 * 60, 20 * 60};
    std::vector<int> minutes;
    for (int s = 0; s < sessionsPerDay; ++s)
        minutes.push_back(sessionsPerDay == 1 ? FIRST_SESSION_MINUTE
                                              : FIRST_SESSION_MINUTE + s * (LAST_SESSION_MINUTE - FIRST_SESSION_MINUTE) / (sessionsPerDay - 1));
    return minutes;
}

std::optional<std::int64_t> ParseDaysStart(std::string_view text) {
    if (text.size() == 10) {
        const auto midnight = eng::Clock::ParseUtcDate(text);
        if (!midnight) return std::nullopt;
        return *midnight + FIRST_SESSION_MINUTE * 60;
    }
    // yyyy-MM-ddTHH:MMZ
    if (text.size() != 17 || text[10] != 'T' || text[13] != ':' || text[16] != 'Z') return std::nullopt;
    const auto midnight = eng::Clock::ParseUtcDate(text.substr(0, 10));
    // Gives -1 unless both characters are digits, which the range check below refuses. 07:30
    // becomes 7 * 3600 + 30 * 60 = 27000 seconds after midnight.
    auto digits = [&](std::size_t at) {
        const char a = text[at], b = text[at + 1];
        return (a >= '0' && a <= '9' && b >= '0' && b <= '9') ? (a - '0') * 10 + (b - '0') : -1;
    };
    const int hours = digits(11), minutes = digits(14);
    if (!midnight || hours < 0 || hours > 23 || minutes < 0 || minutes > 59) return std::nullopt;
    return *midnight + hours * 3600 + minutes * 60;
}

// A name it doesn't know becomes Cheapest without an error, so a misspelling has to be caught
// before this call.
BuyPolicy BuyPolicyNamed(std::string_view name) {
    if (name == "save-for-best") return BuyPolicy::SaveForBest;
    if (name == "never") return BuyPolicy::Never;
    return BuyPolicy::Cheapest;
}

DaysResult PlayDays(const DaysOptions& options, std::ostream* out) {
    DaysResult result;
    const auto wallStart = std::chrono::steady_clock::now();
    const bool temporary = options.savePath.empty();
    const std::string save = temporary ? TemporarySave(options.seed) : options.savePath;
    // A start of 0 means none was given. The whole-number division then drops the time of day, so
    // the series starts at 08:00 UTC on the default date.
    const std::int64_t first =
        options.start != 0 ? options.start : eng::Services::HEADLESS_START_TIME / DAY * DAY + FIRST_SESSION_MINUTE * 60;
    const std::vector<int> minutes = SessionMinutes(options.sessionsPerDay);
    const int sessions = options.sessionsPerDay;
    CoinLedger& ledger = CoinLedger::Process();
    ledger.Clear();
    // A player's first start looks round every panel; a series resumed from its save does not.
    bool firstStart = temporary || !std::filesystem::exists(save);

    for (int day = 0; day < options.days; ++day) {
        ResetPeakMemory();
        const auto dayStart = std::chrono::steady_clock::now();
        DayRow row;
        row.day = day + 1;
        row.date = eng::Clock::FormatUtcDate(first + day * DAY);
        const CoinLedger before = ledger;
        Counts counts;
        std::vector<int> scores;
        for (int s = 0; s < sessions; ++s) {
            // The series start already is the time of the first session, so minutes[0] is taken
            // off: with 480 and 780 the second session comes 300 * 60 = 18000 seconds later.
            const std::int64_t nominal = first + day * DAY + (minutes[static_cast<std::size_t>(s)] - minutes[0]) * 60LL;
            std::mt19937 rng(SessionSeed(options.seed, nominal));
            std::int64_t at = nominal;
            // A player who moved the phone's clock: an hour before the last session began, or a day
            // ahead. Both follow from the session's place in the series, so a resumed series agrees.
            const unsigned roll = rng() % 6;
            if (options.clockJitter && !firstStart) {
                // Before a day's first session comes yesterday's last. With sessions at 08:00,
                // 13:00 and 20:00, roll 0 in the morning sets the clock to 19:00 the evening
                // before.
                const std::int64_t previous = s > 0 ? first + day * DAY + (minutes[static_cast<std::size_t>(s - 1)] - minutes[0]) * 60LL
                                                    : first + (day - 1) * DAY + (minutes.back() - minutes[0]) * 60LL;
                if (roll == 0) at = previous - 3600;
                if (roll == 1) at = nominal + DAY;
            }
            HeadlessOptions h;
            // The roll above is drawn even without clockJitter, so turning that option on or off
            // leaves this second draw unchanged.
            h.seed = rng();
            h.savePath = save;
            h.bot = options.bot;
            h.bot.buy = options.buy;
            // A steady player knows the panels: only the series' first start looks round them all.
            h.bot.tourMenu = firstStart;
            firstStart = false;
            h.logThreshold = options.logThreshold;
            // The caller's hook comes first, so a fixed clock it puts in still gets the session's
            // time. Another kind of clock is left as it is.
            h.configureServices = [&options, at](eng::Services& services) {
                if (options.configureServices) options.configureServices(services);
                if (auto* fixed = dynamic_cast<eng::FixedClock*>(services.clock.get())) fixed->Set(at);
            };
            HeadlessGame game(h);
            using When = DaysOptions::When;
            if (options.onStep) options.onStep({day + 1, s, When::SessionStart, &game.World(), nullptr});
            // The clock moves on by the game time the session has taken, in whole seconds.
            double accounted = 0;
            auto advance = [&] {
                // The fraction is carried over: at 90.7 seconds the clock moves 90, and at 150.2
                // the remaining 60.2 move it 60 more. Dropping it at each step would let the clock
                // fall behind.
                const double elapsed = game.World().GameTime() - accounted;
                const auto whole = static_cast<std::int64_t>(std::floor(elapsed));
                game.StepClock(whole);
                accounted += static_cast<double>(whole);
            };
            // The first sessions take the remainder: 10 runs over 3 sessions are 4, 3 and 3.
            const int runs = options.runsPerDay / sessions + (s < options.runsPerDay % sessions ? 1 : 0);
            // The counters are taken after each step and cleared, so what the start itself did counts.
            auto takeCounts = [&] {
                AddCounts(counts);
                if (eng::Tally* tally = eng::Tally::Current()) tally->Clear();
            };
            // A session without runs still visits the menu once, then leaves at the break below: 2
            // runs over 3 sessions leave the last one with none.
            for (int r = 0; r < std::max(runs, 1); ++r) {
                // The map starts empty with the day, so once a case video has been counted the
                // permission stays off until the next day.
                game.Bot().AllowCaseVideo(CountOf(counts, "bot.cases.video") == 0);
                game.VisitMenu();
                advance();
                if (r >= runs) break;
                const RunResult run = game.PlayRun();
                advance();
                ++row.runs;
                scores.push_back(run.score);
                row.bestScore = std::max(row.bestScore, run.score);
                row.revives += run.revived ? 1 : 0;
                // Called before takeCounts, so the hook still finds this run's counters in the
                // tally.
                if (options.onStep) options.onStep({day + 1, s, When::AfterRun, &game.World(), &run});
                takeCounts();
            }
            // Read while this session's game still exists; a later session of the day overwrites
            // it.
            ReadPlayerState(row);
            if (options.onStep) options.onStep({day + 1, s, When::SessionEnd, &game.World(), nullptr});
            // Picks up what was counted after the last run, or the menu visit of a session without
            // runs.
            takeCounts();
        }
        row.coins = Difference(ledger, before);
        row.medianScore = Median(scores);
        ReadCounts(row, counts);
        row.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - dayStart).count();
        row.peakMemoryMiB = PeakMemoryMiB();
        if (out) *out << FormatDayLine(row) << '\n' << std::flush;
        result.days.push_back(std::move(row));
    }
    if (temporary)
        for (const char* suffix : {"", "-wal", "-shm", "-journal", ".lock"}) {
            std::error_code ignored;
            std::filesystem::remove(save + suffix, ignored);
        }
    if (!options.reportDir.empty() && !WriteDayReport(options.reportDir, result.days, result.error)) result.ok = false;
    result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    return result;
}

} // namespace app
