/*
 * Keeps the figures of each frame in memory and turns them into a text report of percentiles. A
 * scene's name is first exchanged for an index, which the frames carry and Report uses to pick out
 * that scene's share. The process figures are read from Linux's /proc, and give 0 when the
 * expected entry is not found.
 */
#include "media/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <time.h>
#include <unistd.h>

namespace frontend {

// Takes its own copy, so sorting leaves the caller's order alone. For 10 values, p 90 gives rank 9
// and index 8, and p 99 rounds up to rank 10, the largest. The clamp makes p 0 the smallest value
// instead of rank 0.
double FrameStats::Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const double rank = std::ceil(p / 100.0 * static_cast<double>(values.size()));
    const auto index = static_cast<std::size_t>(std::clamp(rank, 1.0, static_cast<double>(values.size()))) - 1;
    return values[index];
}

double FrameStats::PeakResidentMiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    // The number is in kB and stod stops at the unit, so 51200 kB gives 50.
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

double FrameStats::MsSinceProcessStart() {
    std::ifstream statFile("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(statFile)), std::istreambuf_iterator<char>());
    // Fields after the command name (which may hold spaces) start at the last ')'.
    const auto close = stat.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream rest(stat.substr(close + 2));
    std::string field;
    // Skips fields 3 to 21, leaving the stream at field 22, the start time in clock ticks since
    // boot.
    for (int i = 3; i < 22 && rest >> field; ++i) {
    }
    unsigned long long startTicks = 0;
    if (!(rest >> startTicks)) return 0;
    timespec now{};
    // The boot clock shares its zero with the start time; a clock with another origin would make
    // the difference meaningless.
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double nowMs = static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
    return nowMs - static_cast<double>(startTicks) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

int FrameStats::SceneIndex(std::string_view name) {
    for (std::size_t i = 0; i < _scenes.size(); ++i)
        if (_scenes[i] == name) return static_cast<int>(i);
    _scenes.emplace_back(name);
    return static_cast<int>(_scenes.size() - 1);
}

std::string FrameStats::Report() const {
    std::vector<double> total, game, driver, calls;
    for (const Frame& f : _frames) {
        total.push_back(f.totalMs);
        game.push_back(f.gameMs);
        driver.push_back(f.driverMs);
        calls.push_back(f.drawCalls);
    }
    auto line = [](const char* name, const std::vector<double>& v) {
        char buf[160];
        std::snprintf(buf, sizeof buf, "%-14s p50 %7.2f  p90 %7.2f  p99 %7.2f  worst %7.2f\n", name, Percentile(v, 50),
                      Percentile(v, 90), Percentile(v, 99), Percentile(v, 100));
        return std::string(buf);
    };
    std::string out = "frames " + std::to_string(_frames.size()) + "\n";
    out += line("frame ms", total);
    out += line("game cpu ms", game);
    out += line("driver ms", driver);
    out += line("draw calls", calls);
    // Frames with scene -1 match no index here and count only in the overall lines above.
    for (std::size_t s = 0; s < _scenes.size(); ++s) {
        std::vector<double> sceneTotal, sceneCalls;
        for (const Frame& f : _frames)
            if (f.scene == static_cast<int>(s)) {
                sceneTotal.push_back(f.totalMs);
                sceneCalls.push_back(f.drawCalls);
            }
        out += _scenes[s] + " frames " + std::to_string(sceneTotal.size()) + "\n";
        out += line((_scenes[s] + " frame ms").c_str(), sceneTotal);
        out += line((_scenes[s] + " draw calls").c_str(), sceneCalls);
    }
    char buf[160];
    std::snprintf(buf, sizeof buf, "peak resident %.1f MiB\nfirst frame %.0f ms after process start\n", PeakResidentMiB(),
                  _firstFrameMs);
    return out + buf;
}

} // namespace frontend
