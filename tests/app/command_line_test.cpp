/*
 * Tests ParseCommandLine, which fills a CommandLine from a list of words and returns false with a
 * message when the list is wrong. The accepting tests parse valid lists and compare the fields,
 * the defaults, the log threshold and the help text. The rejecting test runs once for each row of
 * the table at the end, where a row pairs a bad list with the words its message must contain. No
 * parsed state passes from one parse to the next, because each call gets a fresh CommandLine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/case_names.h"
#include "app/CommandLine.h"
#include "app/Session.h"

namespace {

using Args = std::vector<std::string>;

// The options are spread over four command lines because some exclude each other: --offscreen is
// refused with --headless and with --fullscreen, and --days is refused with --runs and with
// --clock-step. A new option belongs in a list that already holds the options it needs.
TEST(CommandLine, ReadsEveryOption) {
    app::CommandLine cl;
    std::string error;
    // --headless and --autoplay have to be here: --runs and --clock-step are refused without
    // --headless, and --revive-share without --autoplay.
    ASSERT_TRUE(app::ParseCommandLine({"--headless", "--autoplay", "--runs", "20", "--seed", "7", "--save", "s.db", "--dev-keys",
                                       "--scene", "Game", "--verbose", "--revive-share", "0.25", "--clock-step", "86400", "--start", "2026-12-24"},
                                      cl, error))
        << error;
    EXPECT_TRUE(cl.headless && cl.autoplay && cl.devKeys && cl.verbose);
    EXPECT_EQ(cl.runs, 20);
    EXPECT_EQ(cl.seed, 7u);
    EXPECT_EQ(cl.savePath, "s.db");
    EXPECT_EQ(cl.scene, "Game");
    // 0.25 is exact in binary, so the comparison holds whether the field is a float or a double.
    // The 2.5 seconds further down work the same way.
    EXPECT_DOUBLE_EQ(cl.reviveShare, 0.25);
    EXPECT_EQ(cl.clockStep, 86400);
    // The date stays the text that was typed. Parsing still checks it, as the table's row with 30
    // February shows.
    EXPECT_EQ(cl.start, "2026-12-24");

    app::CommandLine window;
    // This list leaves out --headless, which would make both --offscreen and --screenshot fail.
    ASSERT_TRUE(app::ParseCommandLine({"--offscreen", "--stats", "--seconds", "2.5", "--screenshot", "a.png", "--width", "800",
                                       "--height", "600", "--scene", "Menu"},
                                      window, error))
        << error;
    EXPECT_TRUE(window.offscreen && window.stats);
    EXPECT_DOUBLE_EQ(window.seconds, 2.5);
    EXPECT_EQ(window.screenshotPath, "a.png");
    EXPECT_EQ(window.width, 800);
    EXPECT_EQ(window.height, 600);

    app::CommandLine days;
    // Here --days takes the place of --runs, and --runs-per-day is accepted only beside it. The
    // start carries a time this time, the second form the option takes.
    ASSERT_TRUE(app::ParseCommandLine({"--headless", "--autoplay", "--days", "30", "--runs-per-day", "10", "--sessions-per-day", "4",
                                       "--buy", "save-for-best", "--clock-jitter", "--report", "out", "--start", "2026-12-24T07:30Z"},
                                      days, error))
        << error;
    EXPECT_EQ(days.days, 30);
    EXPECT_EQ(days.runsPerDay, 10);
    EXPECT_EQ(days.sessionsPerDay, 4);
    EXPECT_EQ(days.buy, "save-for-best");
    EXPECT_TRUE(days.clockJitter);
    EXPECT_EQ(days.reportDir, "out");
    EXPECT_EQ(days.start, "2026-12-24T07:30Z");

    app::CommandLine full;
    ASSERT_TRUE(app::ParseCommandLine({"--fullscreen"}, full, error)) << error;
    EXPECT_TRUE(full.fullscreen);
}

TEST(CommandLine, DefaultsAreAPlayersWindow) {
    app::CommandLine cl;
    std::string error;
    // An empty list is valid input: parsing succeeds and leaves the defaults in place.
    ASSERT_TRUE(app::ParseCommandLine({}, cl, error));
    EXPECT_FALSE(cl.headless || cl.autoplay || cl.devKeys || cl.verbose || cl.help);
    EXPECT_EQ(cl.runs, 1);
    EXPECT_EQ(cl.seed, 1u);
    EXPECT_EQ(cl.width, 540);
    EXPECT_EQ(cl.height, 960);
    EXPECT_EQ(app::LogThreshold(cl), eng::LogLevel::Warning) << "the terminal shows warnings and errors only";
    // The flag is set by hand, without parsing again, since LogThreshold works from the
    // CommandLine it is given.
    cl.verbose = true;
    EXPECT_EQ(app::LogThreshold(cl), eng::LogLevel::Debug);
}

TEST(CommandLine, HelpDescribesEveryOption) {
    app::CommandLine cl;
    std::string error;
    // Asking for help counts as a successful parse. It sets a flag and gives no error, so the
    // caller has to look at help itself.
    ASSERT_TRUE(app::ParseCommandLine({"--help"}, cl, error));
    EXPECT_TRUE(cl.help);
    const std::string help = app::HelpText();
    // The options are searched for as plain text, so their order and layout in the help may change
    // freely. A failure prints the option that was not found.
    for (const char* option : {"--headless", "--autoplay", "--runs", "--seed", "--revive-share", "--save", "--scene", "--hero",
                               "--dev-keys", "--dev-boss", "--ads", "--clock-step", "--start", "--verbose", "--offscreen", "--fullscreen", "--width",
                               "--height", "--seconds", "--screenshot", "--stats", "--help"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
    EXPECT_NE(help.find("Runs to play (with --headless)"), std::string::npos) << "options come with their description";
}

// One rejected command line. Each entry of mentions is a piece of text looked up on its own, so
// the wording between them may change. An entry with inner quotes, such as "3x", demands that the
// message repeats the typed value in quotes.
struct BadArgs {
    Args args;
    std::vector<std::string> mentions; // the message names these
};
// GoogleTest finds this function through the type of its argument, so it must stay in the same
// namespace as BadArgs. Without it a failing case would be shown as raw bytes.
void PrintTo(const BadArgs& c, std::ostream* os) {
    for (const auto& a : c.args) *os << a << " ";
}

class CommandLineErrors : public ::testing::TestWithParam<BadArgs> {};

// Only the return value and the message are checked. What a failed parse leaves in the CommandLine
// is not promised here.
TEST_P(CommandLineErrors, NameTheProblem) {
    app::CommandLine cl;
    std::string error;
    EXPECT_FALSE(app::ParseCommandLine(GetParam().args, cl, error));
    // EXPECT lets the loop go on after a miss, so one run reports every word the message lacks.
    for (const std::string& word : GetParam().mentions) EXPECT_NE(error.find(word), std::string::npos) << error;
}

// Each row should fail for one reason only. Rows about a bad value therefore carry the options
// that value needs: "--runs 0" comes with --headless and --autoplay, or the message could be about
// the missing partner instead. Numbers sit outside the range on either side, as --days 0 and 4000
// do for 1 to 3650, or just past it, as 1001 does for a limit of 1000. Rows about a missing or
// excluded partner expect both option names in the message.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineErrors,
    ::testing::Values(BadArgs{{"--headless", "--autoplay", "--runs"}, {"--runs"}},
                      BadArgs{{"--headless", "--autoplay", "--runs", "0"}, {"--runs", "whole number of runs from 1", "\"0\""}},
                      BadArgs{{"--headless", "--autoplay", "--runs", "3x"}, {"--runs", "\"3x\""}},
                      BadArgs{{"--seed", "-1"}, {"--seed", "0 to 4294967295", "\"-1\""}},
                      BadArgs{{"--seconds", "nan"}, {"--seconds", "\"nan\""}},
                      BadArgs{{"--seconds", "inf"}, {"--seconds", "\"inf\""}},
                      BadArgs{{"--width", "10"}, {"--width", "from 64"}},
                      BadArgs{{"--save", ""}, {"--save", "file name"}},
                      BadArgs{{"--turbo"}, {"--turbo"}},
                      // Options that need another, or exclude one.
                      BadArgs{{"--runs", "20"}, {"--runs", "--headless"}},
                      BadArgs{{"--headless"}, {"--headless", "--autoplay"}},
                      BadArgs{{"--revive-share", "0.5"}, {"--revive-share", "--autoplay"}},
                      BadArgs{{"--clock-step", "60"}, {"--clock-step", "--headless"}},
                      BadArgs{{"--headless", "--autoplay", "--clock-step", "-5"}, {"--clock-step", "\"-5\""}},
                      BadArgs{{"--start", "2026-02-30"}, {"--start", "yyyy-MM-dd", "\"2026-02-30\""}},
                      BadArgs{{"--start", "24.12.2026"}, {"--start", "yyyy-MM-dd"}},
                      BadArgs{{"--start", "2026-12-24T25:00Z"}, {"--start", "yyyy-MM-ddTHH:MMZ"}},
                      BadArgs{{"--headless", "--autoplay", "--days", "0"}, {"--days", "from 1 to 3650", "\"0\""}},
                      BadArgs{{"--headless", "--autoplay", "--days", "-2"}, {"--days", "\"-2\""}},
                      BadArgs{{"--headless", "--autoplay", "--days", "4000"}, {"--days", "\"4000\""}},
                      BadArgs{{"--days", "3"}, {"--days", "--headless"}},
                      BadArgs{{"--headless", "--autoplay", "--days", "3", "--runs", "5"}, {"--days", "--runs"}},
                      BadArgs{{"--headless", "--autoplay", "--days", "3", "--clock-step", "60"}, {"--days", "--clock-step"}},
                      BadArgs{{"--headless", "--autoplay", "--runs-per-day", "3"}, {"--runs-per-day", "--days"}},
                      BadArgs{{"--headless", "--autoplay", "--days", "3", "--runs-per-day", "1001"}, {"--runs-per-day", "1000"}},
                      BadArgs{{"--headless", "--autoplay", "--days", "3", "--sessions-per-day", "0"}, {"--sessions-per-day", "\"0\""}},
                      BadArgs{{"--headless", "--autoplay", "--days", "3", "--buy", "all"}, {"--buy", "all"}},
                      BadArgs{{"--headless", "--autoplay", "--days", "3", "--report", ""}, {"--report", "folder name"}},
                      BadArgs{{"--headless", "--autoplay", "--offscreen"}, {"--offscreen", "--headless"}},
                      BadArgs{{"--headless", "--autoplay", "--screenshot", "a.png"}, {"--screenshot", "--headless"}},
                      BadArgs{{"--offscreen", "--fullscreen"}, {"--fullscreen", "--offscreen"}},
                      BadArgs{{"--autoplay", "--revive-share", "1.5"}, {"--revive-share", "0 to 1"}},
                      // An unknown scene lists the scenes there are.
                      BadArgs{{"--scene", "Shop"}, {"\"Shop\"", "Menu", "Game"}}), casenames::ByPrint());

} // namespace
