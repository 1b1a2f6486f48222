/*
 * Turns the command line into one of three kinds of run: a window, a series of simulated days, or
 * a batch of headless runs. Options are parsed and applied, the data loaded and the hero checked
 * before a mode starts, so bad input ends the program early with a message on stderr. Exit code 2
 * stands for a refused option or a mode that could not run, and 3 for bad data.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "app/CommandLine.h"
#include "app/Days.h"
#include "app/Headless.h"
#include "app/HeroOption.h"
#include "app/Session.h"
#include "content/Content.h"
#include "content/data/Data.h"
#include "platform/core/World.h"

#if RUNNER_FRONTEND
#include "frontend/Frontend.h"
#endif

namespace {

int RunWindowed(const app::CommandLine& cl) {
#if RUNNER_FRONTEND
    frontend::Options options;
    options.offscreen = cl.offscreen;
    options.fullscreen = cl.fullscreen;
    options.stats = cl.stats;
    options.width = cl.width;
    options.height = cl.height;
    options.seconds = cl.seconds;
    options.screenshotPath = cl.screenshotPath;
    options.savePath = cl.savePath;
    options.autoplay = cl.autoplay;
    options.seed = cl.seed;
    options.logThreshold = app::LogThreshold(cl);
    options.configureServices = app::ConfigureServices(cl);
    options.registerScenes = content::RegisterScenes;
    // Copied so that the boot callback owns its string instead of referring to cl.
    const std::string scene = cl.scene;
    options.boot = [scene](eng::World& world) {
        if (scene.empty()) content::Boot(world);
        else world.LoadSceneNow(scene);
    };
    if (cl.autoplay) {
        app::Autoplay::Options botOptions = app::BotOptions(cl);
        botOptions.navigateMenus = true;
        // The callback's shared pointer keeps the bot alive after this block ends and carries its
        // state from one step to the next.
        auto bot = std::make_shared<app::Autoplay>(botOptions);
        options.beforeStep = [bot](eng::World& world) { bot->Update(world); };
    }
    return frontend::Run(options);
#else
    (void)cl;
    std::cerr << "runner: built without the window frontend; use --headless\n";
    return 2;
#endif
}

// Days of a player: a line per day, the report files at the end; a folder that cannot be written
// is found before the first day is played.
int RunDays(const app::CommandLine& cl) {
    app::DaysOptions options;
    options.days = cl.days;
    options.runsPerDay = cl.runsPerDay;
    options.sessionsPerDay = cl.sessionsPerDay;
    options.seed = cl.seed;
    // A start that does not parse becomes 0 instead of an error; with none given, the option's own
    // default stands.
    if (!cl.start.empty()) options.start = app::ParseDaysStart(cl.start).value_or(0);
    options.buy = app::BuyPolicyNamed(cl.buy);
    options.clockJitter = cl.clockJitter;
    options.savePath = cl.savePath;
    options.reportDir = cl.reportDir;
    options.bot = app::BotOptions(cl);
    options.logThreshold = app::LogThreshold(cl);
    options.configureServices = app::ConfigureServices(cl);
    std::string error;
    if (!options.reportDir.empty() && !app::CheckReportFolder(options.reportDir, error)) {
        std::cerr << "runner: " << error << '\n';
        return 2;
    }
    const app::DaysResult result = app::PlayDays(options, &std::cout);
    if (!result.ok) {
        std::cerr << "runner: " << result.error << '\n';
        return 2;
    }
    // The timing goes to stderr, which leaves stdout to the lines PlayDays prints.
    std::cerr << result.days.size() << " days in " << result.wallSeconds << " s of wall time\n";
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    app::CommandLine cl;
    std::string error;
    if (!app::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), cl, error)) {
        std::cerr << "runner: " << error << "\n(runner --help lists every option)\n";
        return 2;
    }
    if (cl.help) {
        std::cout << app::HelpText();
        return 0;
    }
    app::ApplyDeveloperOptions(cl);
    try {
        // Called for its effect alone: a DataError surfaces here, as exit code 3, before the hero
        // check and before any mode has begun.
        content::Data();
    } catch (const eng::DataError& e) {
        std::cerr << "runner: bad data: " << e.what() << '\n';
        return 3;
    }
    // A negative hero number skips the check.
    if (cl.hero >= 0 && !app::CheckHero(cl.hero, error)) {
        std::cerr << "runner: " << error << '\n';
        return 2;
    }
    // The order decides: the window comes first, so days count only when headless is set. Headless
    // with days at 3 goes to RunDays; headless with days at 0 falls through to the batch below.
    if (!cl.headless) return RunWindowed(cl);
    if (cl.days > 0) return RunDays(cl);

    app::HeadlessOptions options;
    options.runs = cl.runs;
    options.seed = cl.seed;
    options.savePath = cl.savePath;
    options.clockStep = cl.clockStep;
    options.firstScene = cl.scene;
    options.bot = app::BotOptions(cl);
    options.logThreshold = app::LogThreshold(cl);
    options.configureServices = app::ConfigureServices(cl);
    const app::HeadlessReport report = app::RunHeadless(options, &std::cout);
    std::cout << app::FormatTotals(report) << '\n';
    return 0;
}
