/*
 * Checks the PNG charts written by app::WriteProgressChart and the short texts made by
 * app::FormatChartTick, in builds where RUNNER_FRONTEND is set. Each chart test draws into a
 * temporary folder of its own, then reads the file back, either decoded to RGB pixels through
 * SDL_image or as raw bytes. Lines are found by their exact series colour, so the tests count
 * coloured pixels in regions of the picture rather than compare against a stored image. The
 * fixture also captures the log, because bad values are reported there while the write itself
 * still succeeds.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "app/ProgressChart.h"
#include "platform/services/Log.h"

#if RUNNER_FRONTEND
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

namespace {

namespace fs = std::filesystem;

class ProgressChart : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep parallel test processes out of each other's folders.
        // Process ids are reused, so a folder left by an earlier run is cleared before this one is
        // made.
        _dir = fs::temp_directory_path() / ("runner_chart_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(_dir);
        fs::create_directories(_dir);
        eng::Log::SetCurrent(&_log);
    }
    void TearDown() override {
        // The log is a member of the fixture and dies with it, so the global pointer has to be
        // reset here or it would dangle after the test.
        eng::Log::SetCurrent(nullptr);
        fs::remove_all(_dir);
    }
    std::string File(const std::string& name) const { return (_dir / name).string(); }

    fs::path _dir;
    eng::Log _log{eng::LogLevel::Error, true};
};

// A picture as packed RGB, three bytes a pixel with no padding between rows. A failed load leaves
// it 0 by 0 with no pixels, so tests check the size before they look at a pixel.
struct Decoded {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb; // rows from the top
    // The match is exact, so blended edge pixels of a line do not count. There is no bounds check:
    // x and y must lie inside the picture. At width 800, pixel (10, 2) starts at byte (2 * 800 +
    // 10) * 3 = 4830.
    bool Is(int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b) const {
        const std::uint8_t* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
        return p[0] == r && p[1] == g && p[2] == b;
    }
    // Pixels of exactly this colour inside [x0, x1) x [y0, y1).
    int Count(int x0, int y0, int x1, int y1, std::uint8_t r, std::uint8_t g, std::uint8_t b) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += Is(x, y, r, g, b);
        return n;
    }
};

Decoded Load(const std::string& path) {
    Decoded out;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return out;
    // Whatever pixel format the PNG decodes to, this gives bytes in the order r, g, b, which Is
    // relies on.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    if (!rgb) return out;
    out.width = rgb->w;
    out.height = rgb->h;
    out.rgb.resize(static_cast<std::size_t>(rgb->w) * rgb->h * 3);
    // SDL may pad its rows, so pitch can be larger than width * 3. Copying row by row drops the
    // padding; one single copy would shift every row after the first.
    for (int y = 0; y < rgb->h; ++y)
        std::memcpy(&out.rgb[static_cast<std::size_t>(y) * rgb->w * 3], static_cast<const std::uint8_t*>(rgb->pixels) + y * rgb->pitch,
                    static_cast<std::size_t>(rgb->w) * 3);
    SDL_FreeSurface(rgb);
    return out;
}

// A file that cannot be opened gives an empty vector, not an error, so a comparison of two results
// needs a check that there was something to read.
std::vector<std::uint8_t> Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

app::ChartSeries Series(std::string name, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::vector<double> values) {
    app::ChartSeries s;
    s.name = std::move(name);
    s.r = r, s.g = g, s.b = b;
    s.values = std::move(values);
    return s;
}

// Evenly spaced values with both ends included: Ramp(12, 0, 50000) climbs by about 4545 a day and
// reaches 50000 on the twelfth. It needs at least two days, since one day would divide zero by
// zero and give NaN.
std::vector<double> Ramp(int days, double from, double to) {
    std::vector<double> v;
    for (int d = 0; d < days; ++d) v.push_back(from + (to - from) * d / (days - 1));
    return v;
}

// Two panels: a red line rising in the upper one, a blue line falling in the lower one.
std::vector<app::ChartPanel> RisingAndFalling() {
    return {{"Coins", {Series("Held", 220, 20, 30, Ramp(12, 0, 50000))}},
            {"Heroes owned", {Series("Heroes", 20, 40, 230, Ramp(12, 6, 0))}}};
}

TEST_F(ProgressChart, LinesGoWhereTheirValuesAreInTheirOwnPanel) {
    const std::string path = File("progress.png");
    std::string error;
    ASSERT_TRUE(app::WriteProgressChart(path, RisingAndFalling(), 800, 600, error)) << error;
    EXPECT_TRUE(error.empty()) << error;
    const Decoded png = Load(path);
    ASSERT_EQ(png.width, 800);
    ASSERT_EQ(png.height, 600);

    // Each panel is taken to fill half the height. At 800 by 600, half is 300 and fifth is 160, so
    // the first check looks at x 0 to 159 and y 210 to 299. Rows count from the top, so a high
    // value has a small y.
    const int w = png.width, half = png.height / 2, fifth = w / 5;
    // Red rises: near the bottom of its panel on the left, near its top on the right, never below.
    EXPECT_GT(png.Count(0, half * 7 / 10, fifth, half, 220, 20, 30), 0) << "the first day's low point";
    EXPECT_GT(png.Count(w - fifth, 0, w, half * 4 / 10, 220, 20, 30), 0) << "the last day's high point";
    EXPECT_EQ(png.Count(w - fifth, half * 6 / 10, w, half, 220, 20, 30), 0) << "nothing low on the right";
    EXPECT_EQ(png.Count(0, half, w, png.height, 220, 20, 30), 0) << "the upper panel's line stays in it";
    // Blue falls, in the lower panel only.
    EXPECT_GT(png.Count(w - fifth, half + half * 7 / 10, w, png.height, 20, 40, 230), 0);
    EXPECT_EQ(png.Count(w - fifth, half, w, half + half * 6 / 10, 20, 40, 230), 0);
    EXPECT_EQ(png.Count(0, 0, w, half, 20, 40, 230), 0);
    // Labels are drawn: dark text pixels left of the plot, where the y axis reads its values.
    int dark = 0;
    for (int y = 0; y < png.height; ++y)
        for (int x = 0; x < 40; ++x) {
            // All three channels must be dark. The red and blue series each have a channel of 220
            // or more, so their pixels cannot be mistaken for text.
            const std::uint8_t* p = &png.rgb[(static_cast<std::size_t>(y) * w + x) * 3];
            dark += p[0] < 100 && p[1] < 100 && p[2] < 100;
        }
    EXPECT_GT(dark, 50) << "tick labels and titles";
    EXPECT_FALSE(fs::exists(path + ".part"));
}

TEST_F(ProgressChart, SameInputGivesTheSameBytesAndOtherInputOthers) {
    std::string error;
    ASSERT_TRUE(app::WriteProgressChart(File("a.png"), RisingAndFalling(), 640, 480, error)) << error;
    ASSERT_TRUE(app::WriteProgressChart(File("b.png"), RisingAndFalling(), 640, 480, error)) << error;
    std::vector<app::ChartPanel> other = RisingAndFalling();
    // One day drops from about 22727 to 1, a change that has to show up in the picture and so in
    // the bytes.
    other[0].series[0].values[5] = 1;
    ASSERT_TRUE(app::WriteProgressChart(File("c.png"), other, 640, 480, error)) << error;
    const std::vector<std::uint8_t> a = Bytes(File("a.png"));
    // Without this, two unreadable files would both be empty and pass as equal.
    ASSERT_GT(a.size(), 100u);
    EXPECT_EQ(a, Bytes(File("b.png")));
    EXPECT_NE(a, Bytes(File("c.png")));
}

TEST_F(ProgressChart, AwkwardSeriesStillGiveAWholeChart) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        std::vector<app::ChartPanel> panels;
        int width, height;
    };
    // These inputs leave a scale little to work with: a single day has no distance to a next one,
    // all zeros have no height, and some panels or series hold nothing. Each must still give a
    // readable picture of the requested size.
    const std::vector<Case> cases = {
        {"one day", {{"Coins", {Series("Held", 220, 20, 30, {1200})}}}, 400, 300},
        {"empty series", {{"Coins", {Series("Held", 220, 20, 30, {}), Series("Spent", 0, 150, 0, {})}}}, 400, 300},
        {"all zeros", {{"Coins", {Series("Held", 220, 20, 30, std::vector<double>(30, 0.0))}}}, 400, 300},
        {"huge values", {{"Coins", {Series("Held", 220, 20, 30, {1.2e6, 3.4e9, 1e300})}}}, 400, 300},
        {"no panels", {}, 200, 100},
        {"a panel of no series", {{"Nothing", {}}, {"Coins", {Series("Held", 220, 20, 30, {1, 2})}}}, 400, 300},
        {"lengths differ", {{"Coins", {Series("Long", 220, 20, 30, Ramp(40, 0, 9)), Series("Short", 0, 150, 0, {3})}}}, 400, 300},
        {"tiny picture", {{"Coins", {Series("Held", 220, 20, 30, {1, 2, 3})}}, {"More", {}}}, 16, 16},
        {"nan, infinity, negative", {{"Coins", {Series("Held", 220, 20, 30, {nan, -5, inf, -inf, 4})}}}, 400, 300},
    };
    for (const Case& c : cases) {
        const std::string path = File("case.png");
        std::string error;
        ASSERT_TRUE(app::WriteProgressChart(path, c.panels, c.width, c.height, error)) << c.what << ": " << error;
        const Decoded png = Load(path);
        EXPECT_EQ(png.width, c.width) << c.what;
        EXPECT_EQ(png.height, c.height) << c.what;
    }
    // Of the five values in the last case only 4 can be plotted. The warning has to name both the
    // series and its panel, and the chart is written all the same.
    EXPECT_TRUE(_log.Contains(eng::LogLevel::Warning, "4 values of \"Held\" in \"Coins\" were not numbers or below zero")) << "nan, inf, -inf, -5";
}

TEST_F(ProgressChart, BadValuesLieOnTheZeroLine) {
    // Day 1 is 10, day 2 is not a number and day 3 negative: the line drops to the axis, where
    // an all-zero line of another colour lies too.
    const std::vector<app::ChartPanel> panels = {{"Coins",
                                                  {Series("Held", 220, 20, 30, {10, std::nan(""), -3}),
                                                   Series("Floor", 0, 150, 0, {0, 0, 0})}}};
    std::string error;
    ASSERT_TRUE(app::WriteProgressChart(File("bad.png"), panels, 600, 400, error)) << error;
    const Decoded png = Load(File("bad.png"));
    ASSERT_EQ(png.height, 400);
    // The largest y is the lowest point on the picture, and -1 means the colour was not found. The
    // right half is searched because the line runs from day 2 to day 3 there, away from the high
    // first day.
    int redLowest = -1, greenLowest = -1;
    for (int y = 0; y < png.height; ++y)
        for (int x = png.width / 2; x < png.width; ++x) {
            if (png.Is(x, y, 220, 20, 30)) redLowest = std::max(redLowest, y);
            if (png.Is(x, y, 0, 150, 0)) greenLowest = std::max(greenLowest, y);
        }
    // If neither colour were found, both would be -1 and the comparison below would pass on
    // nothing.
    ASSERT_GE(greenLowest, 0);
    EXPECT_NEAR(redLowest, greenLowest, 2) << "days 2 and 3 are drawn at 0";
}

TEST_F(ProgressChart, AnUnwritablePathFailsAndLeavesNothing) {
    struct Case {
        const char* what;
        std::string path;
    };
    // A folder already holds the target's name, so a finished chart cannot take its place there.
    fs::create_directories(_dir / "taken.png");
    const std::vector<Case> cases = {
        {"a folder that does not exist", File("missing/progress.png")},
        {"a folder in the way", File("taken.png")},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(app::WriteProgressChart(c.path, RisingAndFalling(), 320, 240, error)) << c.what;
        EXPECT_NE(error.find(c.path), std::string::npos) << c.what << ": " << error;
        EXPECT_GT(error.size(), c.path.size() + 5) << c.what << ": the reason follows the path";
        EXPECT_FALSE(fs::exists(c.path + ".part")) << c.what;
    }
    EXPECT_TRUE(fs::is_directory(_dir / "taken.png"));
    // One entry means that the absent folder was not created on the way and that no temporary file
    // stayed behind under another name.
    EXPECT_EQ(std::distance(fs::directory_iterator(_dir), fs::directory_iterator()), 1) << "only the folder in the way";

    std::string error;
    // A width of zero is an error as well, reported with the path like the others, and no file
    // appears.
    EXPECT_FALSE(app::WriteProgressChart(File("zero.png"), RisingAndFalling(), 0, 240, error));
    EXPECT_NE(error.find("zero.png"), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(File("zero.png")));
}

TEST_F(ProgressChart, AFailedWriteKeepsTheChartThatWasThere) {
    const std::string path = File("progress.png");
    std::string error;
    ASSERT_TRUE(app::WriteProgressChart(path, RisingAndFalling(), 320, 240, error)) << error;
    const std::vector<std::uint8_t> before = Bytes(path);
    // The partial file's name is taken by a folder, so the new chart cannot be written.
    fs::create_directories(path + ".part");
    std::vector<app::ChartPanel> other = RisingAndFalling();
    // The new data differs from the old, so a chart that did get through would change the bytes.
    // Equal bytes therefore show that the old file was left alone.
    other[0].series[0].values[3] = 99999;
    EXPECT_FALSE(app::WriteProgressChart(path, other, 320, 240, error));
    EXPECT_EQ(Bytes(path), before);
}

// From 1000 on, values are scaled with k, M, B or T and keep a decimal only where it says
// something: 1200 reads 1.2k but 25000 reads 25k. The sign stays in front, except that negative
// zero reads as plain 0. Values far beyond T fall back to exponent form, and NaN gives a question
// mark.
TEST(ChartTicks, ReadShortAndRound) {
    const std::vector<std::pair<double, std::string>> cases = {
        {0, "0"},          {1, "1"},         {950, "950"},     {0.5, "0.5"},     {0.25, "0.25"},
        {1000, "1k"},      {1200, "1.2k"},   {25000, "25k"},   {1.2e6, "1.2M"},  {2.5e6, "2.5M"},
        {3e9, "3B"},       {1.5e12, "1.5T"}, {-1200, "-1.2k"}, {-0.0, "0"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(app::FormatChartTick(value), text) << value;
    EXPECT_EQ(app::FormatChartTick(1e300), "1e+300");
    EXPECT_EQ(app::FormatChartTick(std::nan("")), "?");
}

} // namespace
#endif
