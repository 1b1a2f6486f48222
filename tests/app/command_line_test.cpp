#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

using Args = std::vector<std::string>;

TEST(CommandLine, ReadsEveryFlag) {
    app::CommandLine cl;
    std::string error;
    ASSERT_TRUE(app::ParseCommandLine({"--headless", "--autoplay", "--runs", "20", "--seed", "7", "--save", "s.db", "--dev-keys",
                                       "--scene", "Game", "--offscreen", "--fullscreen", "--stats", "--seconds", "2.5",
                                       "--screenshot", "a.png", "--width", "800", "--height", "600"},
                                      cl, error))
        << error;
    EXPECT_TRUE(cl.headless && cl.autoplay && cl.devKeys && cl.offscreen && cl.fullscreen && cl.stats);
    EXPECT_EQ(cl.runs, 20);
    EXPECT_EQ(cl.seed, 7u);
    EXPECT_EQ(cl.savePath, "s.db");
    EXPECT_EQ(cl.scene, "Game");
    EXPECT_DOUBLE_EQ(cl.seconds, 2.5);
    EXPECT_EQ(cl.screenshotPath, "a.png");
    EXPECT_EQ(cl.width, 800);
    EXPECT_EQ(cl.height, 600);
}

TEST(CommandLine, DeveloperKeysAreOffUnlessAsked) {
    app::CommandLine cl;
    std::string error;
    ASSERT_TRUE(app::ParseCommandLine({"--headless", "--autoplay"}, cl, error));
    EXPECT_FALSE(cl.devKeys);
}

struct BadArgs {
    Args args;
    const char* error;
};

class CommandLineErrors : public ::testing::TestWithParam<BadArgs> {};

TEST_P(CommandLineErrors, NameTheFlag) {
    app::CommandLine cl;
    std::string error;
    EXPECT_FALSE(app::ParseCommandLine(GetParam().args, cl, error));
    EXPECT_EQ(error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(Cases, CommandLineErrors,
                         ::testing::Values(BadArgs{{"--runs"}, "--runs needs a value"},
                                           BadArgs{{"--runs", "0"}, "--runs: expected a whole number of runs from 1, got \"0\""},
                                           BadArgs{{"--runs", "3x"}, "--runs: expected a whole number of runs from 1, got \"3x\""},
                                           BadArgs{{"--seed", "-1"}, "--seed: expected a whole number from 0 to 4294967295, got \"-1\""},
                                           BadArgs{{"--seconds", "nan"}, "--seconds: expected a number of seconds, 0 or more, got \"nan\""},
                                           BadArgs{{"--width", "10"}, "--width: expected a width in pixels from 64, got \"10\""},
                                           BadArgs{{"--save", ""}, "--save: expected a file name, got \"\""},
                                           BadArgs{{"--turbo"}, "unknown flag --turbo"}));

} // namespace
