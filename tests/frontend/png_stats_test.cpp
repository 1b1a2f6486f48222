/*
 * Checks the PNG writer and reader against each other, and the frame statistics on samples small
 * enough to work out by hand. The PNG tests go through real files in a scratch directory, and a
 * failed read shows as a picture of width 0. The FrameStats tests feed samples through Add and
 * search the text of Report, so they pin its wording and number layout as well as its sums.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <unistd.h>

#include "scratch_dir.h"
#include "media/FrameStats.h"
#include "frontend/Png.h"

namespace {

// Creates the directory but not the file, so a name that is never written stands for a missing
// file.
std::string TempFile(const char* name) {
    const auto dir = frontend::ScratchDir("frontend_test");
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

TEST(Png, RoundTripsEveryPixel) {
    frontend::Picture p{37, 11, {}};
    // The channels climb by 3, 4, 5 and 6 per pixel and wrap at 256, so swapped channels or
    // shifted rows would show. Pixel 1 is 3, 54, 105, 156.
    for (int i = 0; i < p.width * p.height; ++i)
        for (int k = 0; k < 4; ++k) p.rgba.push_back(static_cast<std::uint8_t>(i * (k + 3) + k * 50));
    const std::string path = TempFile("roundtrip.png");
    ASSERT_TRUE(frontend::WritePng(path, p));
    const frontend::Picture back = frontend::ReadPng(path);
    EXPECT_EQ(back.width, 37);
    EXPECT_EQ(back.height, 11);
    EXPECT_EQ(back.rgba, p.rgba);
}

TEST(Png, RejectsWhatIsNotAPng) {
    const std::string path = TempFile("broken.png");
    std::ofstream(path) << "not a picture at all";
    EXPECT_EQ(frontend::ReadPng(path).width, 0);
    EXPECT_EQ(frontend::ReadPng(TempFile("missing.png")).width, 0);
    // A real header with its data cut short.
    frontend::Picture p{8, 8, std::vector<std::uint8_t>(256, 7)};
    ASSERT_TRUE(frontend::WritePng(path, p));
    // The closing IEND chunk takes 12 bytes, so the cut also removes the last 8 bytes of the chunk
    // before it.
    std::filesystem::resize_file(path, std::filesystem::file_size(path) - 20);
    EXPECT_EQ(frontend::ReadPng(path).width, 0);
}

TEST(FrameStats, PercentilesByNearestRank) {
    std::vector<double> v;
    // Runs down from 100 to 1, so a percentile that relied on sorted input would fail.
    for (int i = 1; i <= 100; ++i) v.push_back(101 - i);
    struct Case {
        double p, expected;
    };
    // Nearest rank picks an existing value and does not interpolate: 90 percent of 100 values is
    // the 90th smallest, 90. Zero percent would be rank 0 and is held to the smallest, 1.
    for (Case c : {Case{50, 50}, Case{90, 90}, Case{99, 99}, Case{100, 100}, Case{0, 1}})
        EXPECT_EQ(frontend::FrameStats::Percentile(v, c.p), c.expected) << c.p;
    EXPECT_EQ(frontend::FrameStats::Percentile({}, 50), 0);
    EXPECT_EQ(frontend::FrameStats::Percentile({7}, 99), 7);
}

TEST(FrameStats, ReadsThisProcess) {
    EXPECT_GT(frontend::FrameStats::PeakResidentMiB(), 1.0);
    const double since = frontend::FrameStats::MsSinceProcessStart();
    EXPECT_GT(since, 0);
    // One hour in milliseconds; a wrong unit or a clock counted from another start would overshoot
    // it.
    EXPECT_LT(since, 3.6e6);
    frontend::FrameStats stats;
    stats.Add({10, 2, 8, 12});
    stats.Add({20, 3, 17, 14});
    const std::string report = stats.Report();
    EXPECT_NE(report.find("frames 2"), std::string::npos);
    EXPECT_NE(report.find("peak resident"), std::string::npos);
}

// The menu's frames are summed up apart from a run's, each scene under its own name.
TEST(FrameStats, EachSceneApart) {
    frontend::FrameStats stats;
    const int menu = stats.SceneIndex("Menu");
    const int game = stats.SceneIndex("Game");
    EXPECT_NE(menu, game);
    // Asking again must return the index already given, or one scene's frames would be split over
    // several entries.
    EXPECT_EQ(stats.SceneIndex("Menu"), menu);
    for (double ms : {4.0, 5.0, 6.0}) stats.Add({ms, 1, 1, 30, menu});
    stats.Add({40, 1, 1, 90, game});
    stats.Add({50, 1, 1, 90, game});
    const std::string report = stats.Report();
    // The newline ends the number, so a count of 30 would not match.
    EXPECT_NE(report.find("Menu frames 3\n"), std::string::npos) << report;
    EXPECT_NE(report.find("Game frames 2\n"), std::string::npos) << report;
    const auto menuLine = report.find("Menu frame ms");
    ASSERT_NE(menuLine, std::string::npos);
    // The menu's worst is its own 6 ms, not the run's 50.
    const std::string line = report.substr(menuLine, report.find('\n', menuLine) - menuLine);
    EXPECT_NE(line.find("worst    6.00"), std::string::npos) << line;
    EXPECT_NE(report.find("Game draw calls"), std::string::npos);
}

} // namespace
