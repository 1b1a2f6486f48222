#pragma once
#include <string>
#include <vector>

namespace app {

// The `runner` executable's options. To add one: a field here, one line with its help text in
// the Declare...Options function of its group (src/app/CommandLine.cpp; a new group gets its own
// function, called from DeclareOptions in the order --help lists it), and a row in README.md's
// option list.
struct CommandLine {
    bool headless = false;
    bool autoplay = false;
    int runs = 1;
    unsigned seed = 1;
    std::string savePath;
    bool devKeys = false;
    // Developer only: "shooter", "spawner", "laser" or "any" brings the first boss fight right
    // after the scene's first seconds; empty leaves the fights to the score.
    std::string devBoss;
    std::string scene; // first scene; empty = "Menu"
    bool offscreen = false;
    bool fullscreen = false;
    bool stats = false;
    double seconds = 0;
    std::string screenshotPath;
    int width = 540;
    int height = 960;
    bool verbose = false;
    // Share of runs in which the autoplay bot takes the revive offer.
    double reviveShare = 0.5;
    // The hero to run with, by catalogue index; -1 keeps the saved choice.
    int hero = -1;
    // What the simulated rewarded videos do: "fill", "nofill", "fail" or "skip".
    std::string ads = "fill";
    // Headless: seconds the clock moves on between runs, so waits that span hours pass in a session.
    long long clockStep = 0;
    // Days of a player (0: not asked for): sessions a day, runs shared over them, the bot's spending.
    int days = 0;
    int runsPerDay = 10;
    int sessionsPerDay = 3;
    std::string buy = "cheapest";
    bool clockJitter = false;
    std::string reportDir;
    // The clock's start, "yyyy-MM-dd" (noon UTC; 08:00 with --days) or "yyyy-MM-ddTHH:MMZ"; empty
    // keeps the clock's own date.
    std::string start;
    bool help = false;
};

// False with a one-line message on an unknown option, a missing or bad value, an option used
// without the one it needs, or two that exclude each other. `--help` sets `help` and succeeds.
bool ParseCommandLine(const std::vector<std::string>& args, CommandLine& out, std::string& error);
// Every option with its help text, as `runner --help` prints it.
std::string HelpText();

} // namespace app
