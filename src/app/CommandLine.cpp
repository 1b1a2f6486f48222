/*
 * Turns the program's arguments into a CommandLine with CLI11, or into the text of --help.
 * DeclareOptions binds the options to fields of the CommandLine it is given, so parsing writes
 * straight into the caller's object and an option not typed leaves its field as it was. Validators
 * check the typed text before it is stored and word the error themselves. ParseCommandLine and
 * HelpText each build a parser from the same declarations, so both know the same options.
 */
#include "app/CommandLine.h"

#include "platform/services/Clock.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include <CLI/CLI.hpp>

#include "app/Days.h"
#include "content/Content.h"

namespace app {

namespace {

// A number in [min, max], with the error naming what was expected ("nan" and "inf" included).
template <class T> CLI::Validator Within(T min, T max, std::string what) {
    // CLI11 takes an empty result as accepted and any other text as the error. The bounds and
    // wording are captured by value, since the option keeps the validator long after this call
    // returns.
    return CLI::Validator(
        [min, max, what](std::string& text) -> std::string {
            T value{};
            if (!CLI::detail::lexical_cast(text, value)) return "expected " + what + ", got \"" + text + "\"";
            // NaN compares false with both bounds, so the range test below would let it through;
            // it has to be caught here first.
            if constexpr (std::is_floating_point_v<T>)
                if (!std::isfinite(value)) return "expected " + what + ", got \"" + text + "\"";
            if (value < min || value > max) return "expected " + what + ", got \"" + text + "\"";
            return {};
        },
        "", "within");
}

CLI::Validator NotEmpty(std::string what) {
    return CLI::Validator(
        [what](std::string& text) -> std::string { return text.empty() ? "expected " + what + ", got \"\"" : ""; }, "",
        "not empty");
}

CLI::Validator UtcDate() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            return ParseDaysStart(text) ? "" : "expected a date yyyy-MM-dd or yyyy-MM-ddTHH:MMZ, got \"" + text + "\"";
        },
        "", "a date");
}

CLI::Validator SceneName() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            const auto& names = content::SCENE_NAMES;
            // The string_view makes find compare characters, not pointers. The match is exact, so
            // "menu" is refused where "Menu" is known.
            if (std::find(names.begin(), names.end(), std::string_view(text)) != names.end()) return {};
            std::string known;
            for (const char* name : names) known += std::string(known.empty() ? "" : ", ") + name;
            return "unknown scene \"" + text + "\"; the scenes are " + known;
        },
        "", "scene");
}

// The help shows each option's value and default; what it needs or excludes is in its text.
class Formatter : public CLI::Formatter {
public:
    // Replaces CLI11's own wording of this column. A flag takes no value and gets nothing; --save
    // gives " FILE"; a captured default of 5 for --runs would read " N (5)".
    std::string make_option_opts(const CLI::Option* opt) const override {
        std::string out;
        if (opt->get_type_size() == 0) return out;
        if (!opt->get_type_name().empty()) out += " " + opt->get_type_name();
        if (!opt->get_default_str().empty()) out += " (" + opt->get_default_str() + ")";
        return out;
    }
};

// The groups are the sections of --help. Options are declared in the order --help lists them;
// a group's options sit in their own function, taking the mode flags they need or exclude.
const char* const WINDOW = "Window (not with --headless)";
// CLI11 lists sections in the order their first option is declared: DeclareModes puts Headless
// before the bot's section, and through --autoplay the bot's comes ahead of the days'.
const char* const HEADLESS = "Headless";
const char* const GAME = "Game";
const char* const BOT = "Autoplay bot";
const char* const DAYS = "Days of a player (with --headless)";

// The flags other options need or exclude.
struct Modes {
    // Both options belong to the parser, so the pointers are good only while it lives.
    CLI::Option* headless = nullptr;
    CLI::Option* autoplay = nullptr;
};

Modes DeclareModes(CLI::App& parser, CommandLine& cl) {
    Modes modes;
    modes.headless = parser.add_flag("--headless", cl.headless, "Play with no window (needs --autoplay)")->group(HEADLESS);
    modes.autoplay =
        parser.add_flag("--autoplay", cl.autoplay,
                        "The bot plays: headless it plays --runs runs; in a window it also presses Play and Again")
            ->group(BOT);
    // Set once both flags exist. The need runs one way: --headless alone is an error, --autoplay
    // alone plays in a window. Options that need --headless inherit this, so --runs 5 --headless
    // still fails without --autoplay.
    modes.headless->needs(modes.autoplay);
    return modes;
}

void DeclareHeadlessOptions(CLI::App& parser, CommandLine& cl, const Modes& modes) {
    parser.add_option("--runs", cl.runs, "Runs to play (with --headless)")
        ->check(Within(1, 1000000, "a whole number of runs from 1"))
        ->type_name("N")
        ->capture_default_str()
        ->needs(modes.headless)
        ->group(HEADLESS);
    // The limit is 10 * 365 * 86400 = 315360000 seconds. Both bounds are long long because Within
    // deduces a single type from the two.
    parser.add_option("--clock-step", cl.clockStep,
                      "Seconds the clock moves on between runs (with --headless), so hours-long waits pass")
        ->check(Within(0LL, 10LL * 365 * 86400, "a number of seconds from 0 to ten years"))
        ->type_name("SECONDS")
        ->capture_default_str()
        ->needs(modes.headless)
        ->group(HEADLESS);
}

void DeclareDaysOptions(CLI::App& parser, CommandLine& cl, const Modes& modes) {
    // get_option throws for a name not yet declared, so the headless options must be declared
    // before these. Exclusion counts only what was typed: the defaults of --runs and --clock-step
    // do not clash with --days.
    CLI::Option* days =
        parser.add_option("--days", cl.days,
                          "Play this many days of a steady player: sessions on the same save, each a restart, and a "
                          "line per day (with --headless)")
            ->check(Within(1, 3650, "a whole number of days from 1 to 3650"))
            ->type_name("D")
            ->needs(modes.headless)
            ->excludes(parser.get_option("--runs"))
            ->excludes(parser.get_option("--clock-step"))
            ->group(DAYS);
    parser.add_option("--runs-per-day", cl.runsPerDay, "Runs a day, shared out over the day's sessions (with --days)")
        ->check(Within(1, 1000, "a whole number of runs a day from 1 to 1000"))
        ->type_name("R")
        ->capture_default_str()
        ->needs(days)
        ->group(DAYS);
    parser.add_option("--sessions-per-day", cl.sessionsPerDay,
                      "Starts of the game a day: 3 at 08:00, 13:00 and 20:00 UTC, others spread from 08:00 to 20:00 (with --days)")
        ->check(Within(1, 24, "a whole number of sessions a day from 1 to 24"))
        ->type_name("K")
        ->capture_default_str()
        ->needs(days)
        ->group(DAYS);
    // The words are matched exactly. A further policy in BuyPolicy (AutoplayShop.h) cannot be
    // chosen until its word is in this list.
    parser.add_option("--buy", cl.buy,
                      "What the bot spends on: cheapest (everything it can pay, cheapest first), save-for-best (the dearest "
                      "hero first) or never (with --days)")
        ->check(CLI::IsMember({"cheapest", "save-for-best", "never"}))
        ->type_name("POLICY")
        ->capture_default_str()
        ->needs(days)
        ->group(DAYS);
    parser.add_flag("--clock-jitter", cl.clockJitter,
                    "Between some sessions the clock goes back an hour or a day ahead, chosen by the seed (with --days)")
        ->needs(days)
        ->group(DAYS);
    // The needs form a chain: --report asks for --days, that for --headless and that for
    // --autoplay, so all four must be typed.
    parser.add_option("--report", cl.reportDir, "Folder for progress.csv, timing.csv and progress.png (with --days)")
        ->check(NotEmpty("a folder name"))
        ->type_name("DIR")
        ->needs(days)
        ->group(DAYS);
}

// What is played: the clock's first day and the seed of the road and the bot.
void DeclarePlayOptions(CLI::App& parser, CommandLine& cl) {
    parser.add_option("--start", cl.start,
                      "The clock starts on this UTC date at noon, or at the time given (a window's then runs on from there), "
                      "e.g. to land inside a seasonal event; with --days the first session's time (08:00 by default)")
        ->check(UtcDate())
        ->type_name("yyyy-MM-dd[THH:MMZ]")
        ->group(GAME);
    // The upper bound is the largest 32-bit value, which a 32-bit int cannot hold; hence the
    // unsigned suffix on both bounds.
    parser.add_option("--seed", cl.seed, "Seed of the road and the bot; the same seed plays the same runs")
        ->check(Within(0u, 0xFFFFFFFFu, "a whole number from 0 to 4294967295"))
        ->type_name("S")
        ->capture_default_str()
        ->group(GAME);
}

void DeclareBotOptions(CLI::App& parser, CommandLine& cl, const Modes& modes) {
    // AutoplayRevive takes an offer when a draw between 0 and 1 falls below its share, so 0 means
    // never and 0.25 about one offer in four.
    parser.add_option("--revive-share", cl.reviveShare, "Share of runs in which the bot takes the revive offer, 0 to 1 (with --autoplay)")
        ->check(Within(0.0, 1.0, "a share from 0 to 1"))
        ->type_name("F")
        ->capture_default_str()
        ->needs(modes.autoplay)
        ->group(BOT);
}

void DeclareSaveOptions(CLI::App& parser, CommandLine& cl) {
    parser.add_option("--save", cl.savePath, "Save file (default: the per-user folder; headless: in memory)")
        ->check(NotEmpty("a file name"))
        ->type_name("FILE")
        ->group(GAME);
}

// Where the game starts and the developer's switches.
void DeclareGameOptions(CLI::App& parser, CommandLine& cl) {
    parser.add_option("--scene", cl.scene, "First scene: Menu (default) or Game, straight into a run")
        ->check(SceneName())
        ->type_name("NAME")
        ->group(GAME);
    // Only the range is checked; a number in it may still lie past the end of the catalogue, which
    // is not looked at here.
    parser.add_option("--hero", cl.hero, "Run with hero N of the catalogue (0 is the default hero); it becomes the current one")
        ->check(Within(0, 9999, "a hero's number from 0"))
        ->type_name("N")
        ->group(GAME);
    parser.add_flag("--dev-keys", cl.devKeys, "Developer shortcuts (W revives during the revive offer)")->group(GAME);
    parser.add_option("--dev-boss", cl.devBoss,
                      "Developer only: the first boss fight right after the scene's first seconds, of this kind")
        ->check(CLI::IsMember({"shooter", "spawner", "laser", "any"}))
        ->type_name("KIND")
        ->group(GAME);
    parser.add_option("--ads", cl.ads,
                      "What the simulated rewarded videos do: fill (watched to the end), nofill (none to show), "
                      "fail (every show fails) or skip (closed halfway, no reward)")
        ->check(CLI::IsMember({"fill", "nofill", "fail", "skip"}))
        ->type_name("MODE")
        ->capture_default_str()
        ->group(GAME);
    parser.add_flag("--verbose", cl.verbose, "Print the developer log too, not only warnings and errors")->group(GAME);
}

void DeclareWindowOptions(CLI::App& parser, CommandLine& cl, const Modes& modes) {
    // Kept for --fullscreen, which excludes it. CLI11 makes an exclusion hold both ways, so the
    // order in which the two are typed makes no difference.
    CLI::Option* offscreen =
        parser.add_flag("--offscreen", cl.offscreen, "Draw with no display (SDL's offscreen driver), frames of 1/60 s")
            ->excludes(modes.headless)
            ->group(WINDOW);
    parser.add_flag("--fullscreen", cl.fullscreen, "Fill the desktop (not with --offscreen)")
        ->excludes(modes.headless)
        ->excludes(offscreen)
        ->group(WINDOW);
    parser.add_option("--width", cl.width, "Window width in pixels")
        ->check(Within(64, 16384, "a width in pixels from 64"))
        ->type_name("W")
        ->capture_default_str()
        ->excludes(modes.headless)
        ->group(WINDOW);
    parser.add_option("--height", cl.height, "Window height in pixels")
        ->check(Within(64, 16384, "a height in pixels from 64"))
        ->type_name("H")
        ->capture_default_str()
        ->excludes(modes.headless)
        ->group(WINDOW);
    parser.add_option("--seconds", cl.seconds, "Close after this many seconds (0: when the window closes)")
        ->check(Within(0.0, 1e9, "a number of seconds, 0 or more"))
        ->type_name("T")
        ->excludes(modes.headless)
        ->group(WINDOW);
    parser.add_option("--screenshot", cl.screenshotPath, "Write the last frame to this PNG file")
        ->check(NotEmpty("a file name"))
        ->type_name("FILE")
        ->excludes(modes.headless)
        ->group(WINDOW);
    parser.add_flag("--stats", cl.stats, "Print frame-time percentiles, draw calls and memory at exit")
        ->excludes(modes.headless)
        ->group(WINDOW);
}

void DeclareOptions(CLI::App& parser, CommandLine& cl) {
    // The modes come first because later groups use their pointers, and the headless options
    // before the days' for get_option. The order of the rest only sets how --help lists them.
    const Modes modes = DeclareModes(parser, cl);
    DeclareHeadlessOptions(parser, cl, modes);
    DeclareDaysOptions(parser, cl, modes);
    DeclarePlayOptions(parser, cl);
    DeclareBotOptions(parser, cl, modes);
    DeclareSaveOptions(parser, cl);
    DeclareGameOptions(parser, cl);
    DeclareWindowOptions(parser, cl, modes);
}

void Describe(CLI::App& parser) {
    parser.footer("Examples:\n"
                  "  runner                                         play in a window\n"
                  "  runner --headless --autoplay --runs 20 --seed 1  the bot plays 20 runs, prints a summary\n"
                  "  runner --headless --autoplay --days 30 --runs-per-day 10 --report out  a month of play, a report\n"
                  "  runner --offscreen --autoplay --scene Game --seconds 9 --screenshot run.png");
    auto formatter = std::make_shared<Formatter>();
    formatter->column_width(26);
    parser.formatter(formatter);
}

} // namespace

// Takes the arguments without the program's name, which would be refused as an unexpected one.
// True also comes back for --help, so out.help has to be looked at too. On false, error holds the
// reason and out may already be partly filled.
bool ParseCommandLine(const std::vector<std::string>& args, CommandLine& out, std::string& error) {
    CLI::App parser("A three-lane endless runner.", "runner");
    DeclareOptions(parser, out);
    Describe(parser);
    // CLI11 reads its vector from the back.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        parser.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp is itself a ParseError in CLI11, so its handler must stay first; otherwise
        // --help would be returned as a failure.
        out.help = true;
    } catch (const CLI::ParseError& e) {
        // For --runs 0 this reads: --runs: expected a whole number of runs from 1, got "0".
        error = e.what();
        return false;
    }
    return true;
}

std::string HelpText() {
    // Nothing is parsed into this object; it supplies the defaults, which capture_default_str
    // reads while the options are declared. It stands before the parser because the options hold
    // references to its fields.
    CommandLine ignored;
    CLI::App parser("A three-lane endless runner.", "runner");
    DeclareOptions(parser, ignored);
    Describe(parser);
    return parser.help();
}

} // namespace app
