#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "scratch_dir.h"
#include "frontend/Png.h"
#include "missing_on_ci.h"
#include "platform/render/RenderSettings.h"
#include "screenshot_checks.h"

// The real `runner` offscreen: a few seconds of the autoplayed run and the menu, looked at as a
// person would look at them.
namespace {

#ifdef RUNNER_BINARY
constexpr const char* BINARY = RUNNER_BINARY;
#else
constexpr const char* BINARY = "";
#endif

struct Outcome {
    int code = -1;
    std::string output;
    frontend::Picture picture;
};

// The binary's exit code and everything it printed.
Outcome RunCommand(const std::string& command) {
    Outcome out;
    if (FILE* pipe = popen((command + " 2>&1").c_str(), "r")) {
        char buffer[512];
        while (fgets(buffer, sizeof buffer, pipe)) out.output += buffer;
        const int status = pclose(pipe);
        out.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return out;
}

Outcome RunRunner(const std::string& arguments, const std::string& name) {
    const auto dir = frontend::ScratchDir("frontend_test");
    std::filesystem::create_directories(dir);
    const std::string shot = (dir / (name + ".png")).string();
    std::filesystem::remove(shot);
    const std::string command = "SDL_AUDIODRIVER=dummy '" + std::string(BINARY) + "' --offscreen " + arguments +
                                " --save '" + (dir / (name + ".db")).string() + "' --screenshot '" + shot + "' 2>&1";
    Outcome out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[512];
        while (fgets(buffer, sizeof buffer, pipe)) out.output += buffer;
        out.code = pclose(pipe);
    }
    out.picture = frontend::ReadPng(shot);
    return out;
}

class RunnerBinary : public testing::Test {
protected:
    void SetUp() override {
        if (std::string(BINARY).empty() || !std::filesystem::exists(BINARY)) {
            if (UnderCi()) FAIL() << "the runner binary is not built, and under CI=true that fails the test";
            GTEST_SKIP() << "the runner binary is not built yet";
        }
    }
};

TEST_F(RunnerBinary, RunAfterAFewSecondsShowsRoadHeroAndScore) {
    const Outcome out = RunRunner("--autoplay --scene Game --seconds 3", "run");
    ASSERT_EQ(out.code, 0) << out.output;
    const frontend::Picture& p = out.picture;
    ASSERT_EQ(p.width, 540);
    ASSERT_EQ(p.height, 960);
    EXPECT_GT(shots::ColourVariance(p), 200.0);
    // The road fills the bottom middle of the screen below the camera, and it is not sky.
    const eng::RenderSettings defaults;
    const glm::vec3 road = shots::MeanColour(p, 270, 900, 20);
    EXPECT_GT(shots::Distance(road, defaults.skyColor), 0.2f) << road.r << " " << road.g << " " << road.b;
    // The hero stands in the middle lane in the lower half: something unlike the road there.
    const glm::vec3 hero = shots::MeanColour(p, 270, 700, 25);
    EXPECT_GT(shots::Distance(hero, road), 0.08f) << hero.r << " " << hero.g << " " << hero.b;
    // The score label: white text in the top band.
    EXPECT_GT(shots::BrightShare(p, 0, 0, 540, 200), 0.005);
}

TEST_F(RunnerBinary, MenuIsDrawnWithItsButton) {
    const Outcome out = RunRunner("--scene Menu --seconds 1", "menu");
    ASSERT_EQ(out.code, 0) << out.output;
    const frontend::Picture& p = out.picture;
    ASSERT_EQ(p.width, 540);
    EXPECT_GT(shots::ColourVariance(p), 100.0);
    EXPECT_GT(shots::BrightShare(p, 0, 0, 540, 960), 0.002) << "some text is drawn";
}

// Misuse is told in one line naming the option, with a non-zero exit; --help lists the options.
TEST_F(RunnerBinary, CommandLineMistakesAreErrors) {
    const std::string binary = "'" + std::string(BINARY) + "'";
    for (const char* args : {"--runs 20", "--headless", "--scene Shop", "--turbo"}) {
        const Outcome out = RunCommand(binary + " " + args);
        EXPECT_EQ(out.code, 2) << args << ": " << out.output;
        EXPECT_EQ(out.output.rfind("runner: ", 0), 0u) << out.output;
    }
    EXPECT_NE(RunCommand(binary + " --scene Shop").output.find("Menu, Game"), std::string::npos);
    const Outcome help = RunCommand(binary + " --help");
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.output.find("--revive-share"), std::string::npos) << help.output;
}

// Days of play with a bad number, a start that does not read or a report folder that cannot be
// written: one line, exit 2, and no report file; the folder is found bad before any day is played.
TEST_F(RunnerBinary, BadDaysInputIsOneLineAndExitTwo) {
    const std::string binary = "'" + std::string(BINARY) + "' --headless --autoplay ";
    const auto blocked = std::filesystem::temp_directory_path() / ("runner_days_blocked_" + std::to_string(::getpid()));
    { std::ofstream(blocked) << "a file, not a folder"; }
    for (const std::string& args : std::vector<std::string>{"--days 0", "--days -3", "--days 99999999999", "--days 2 --runs-per-day 0",
                                   "--days 2 --sessions-per-day 25", "--days 2 --start 2027-13-01",
                                   "--days 2 --start 2027-01-01T25:00Z", "--days 2 --buy everything",
                                   "--days 1 --report '" + blocked.string() + "/sub'", "--runs-per-day 3"}) {
        const Outcome out = RunCommand(binary + args);
        EXPECT_EQ(out.code, 2) << args << ": " << out.output;
        EXPECT_EQ(out.output.rfind("runner: ", 0), 0u) << out.output;
        EXPECT_EQ(out.output.find("day 1"), std::string::npos) << "nothing was played: " << out.output;
    }
    std::filesystem::remove(blocked);
}

std::string ReadBytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every row of a save file, in key order.
std::string SavedRows(const std::string& file) {
    std::string rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* query = nullptr;
        sqlite3_prepare_v2(db, "SELECT key, type, int_value, real_value, text_value FROM prefs ORDER BY key", -1, &query, nullptr);
        while (query && sqlite3_step(query) == SQLITE_ROW) {
            for (int c = 0; c < 5; ++c) {
                const unsigned char* text = sqlite3_column_text(query, c);
                rows += text ? reinterpret_cast<const char*>(text) : "NULL";
                rows += c < 4 ? '|' : '\n';
            }
        }
        sqlite3_finalize(query);
    }
    sqlite3_close(db);
    return rows;
}

// The days' lines and save do not depend on the machine's time zone: 14 hours ahead of UTC and
// 12 behind play the same days, byte for byte.
TEST_F(RunnerBinary, DaysAreTheSameInEveryTimeZone) {
    const auto dir = std::filesystem::temp_directory_path() / ("runner_days_tz_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::vector<std::string> lines, saves, bytes;
    for (const char* zone : {"UTC", "Etc/GMT-14", "Etc/GMT+12"}) {
        const std::string save = (dir / (std::to_string(lines.size()) + ".db")).string();
        const Outcome out = RunCommand(std::string("(TZ=") + zone + " '" + BINARY +
                                       "' --headless --autoplay --days 2 --runs-per-day 1 --seed 3 --clock-jitter "
                                       "--start 2026-12-31T08:00Z --save '" + save + "' 2>/dev/null)");
        EXPECT_EQ(out.code, 0) << zone << ": " << out.output;
        EXPECT_NE(out.output.find("day 2 2027-01-01"), std::string::npos) << zone << ": " << out.output;
        lines.push_back(out.output);
        saves.push_back(SavedRows(save));
        bytes.push_back(ReadBytes(save));
    }
    EXPECT_EQ(lines[1], lines[0]);
    EXPECT_EQ(lines[2], lines[0]);
    EXPECT_NE(saves[0].find("CurrentDay"), std::string::npos) << saves[0];
    EXPECT_EQ(saves[1], saves[0]) << "every saved key, its type and value";
    EXPECT_EQ(saves[2], saves[0]) << "every saved key, its type and value";
    EXPECT_FALSE(bytes[0].empty());
    EXPECT_TRUE(bytes[1] == bytes[0] && bytes[2] == bytes[0]) << "the save files' bytes";
    std::filesystem::remove_all(dir);
}

// A window that can only come up on a driver with no display is refused with the one-line
// message and exit code 1, as when no display is found at all; the drivers' own probing does
// not reach the terminal.
TEST_F(RunnerBinary, AWindowWithoutADisplayIsRefused) {
    for (const char* environment : {"SDL_VIDEODRIVER=offscreen", "SDL_VIDEODRIVER=dummy", "-u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR"}) {
        const Outcome out = RunCommand(std::string("env ") + environment + " SDL_AUDIODRIVER=dummy '" + BINARY + "' --seconds 0.5");
        EXPECT_EQ(out.code, 1) << environment << ": " << out.output;
        EXPECT_EQ(out.output.rfind("runner: no display to open a window on", 0), 0u) << environment << ": " << out.output;
        EXPECT_EQ(std::count(out.output.begin(), out.output.end(), '\n'), 1) << environment << ": " << out.output;
    }
}

// A normal start prints nothing but warnings and errors: no developer lines, no library chatter
// (the sound drivers probe for devices on stderr).
TEST_F(RunnerBinary, NormalStartIsQuiet) {
    const auto dir = frontend::ScratchDir("frontend_test");
    std::filesystem::create_directories(dir);
    const std::string save = (dir / "quiet.db").string();
    const Outcome out = RunCommand("'" + std::string(BINARY) + "' --offscreen --seconds 0.5 --save '" + save + "'");
    ASSERT_EQ(out.code, 0) << out.output;
    std::size_t start = 0;
    while (start < out.output.size()) {
        const std::size_t end = out.output.find('\n', start);
        const std::string line = out.output.substr(start, end == std::string::npos ? std::string::npos : end - start);
        EXPECT_TRUE(line.rfind("[Warning] ", 0) == 0 || line.rfind("[Error] ", 0) == 0) << line;
        EXPECT_EQ(line.find(".json: "), std::string::npos) << "the shipped data read without a fallback: " << line;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    const Outcome verbose = RunCommand("'" + std::string(BINARY) + "' --offscreen --seconds 0.5 --verbose --save '" + save + "'");
    EXPECT_NE(verbose.output.find("[Debug] "), std::string::npos) << "--verbose shows the developer lines";
}

} // namespace
