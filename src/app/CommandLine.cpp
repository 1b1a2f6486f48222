#include "app/CommandLine.h"

#include <charconv>
#include <cmath>

namespace app {

namespace {

template <class T> bool Number(const std::string& text, T& out, T min, T max) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || value < min || value > max) return false;
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(value)) return false;
    out = value;
    return true;
}

} // namespace

const char* Usage() {
    return "usage: runner [--headless] [--autoplay] [--runs N] [--seed S] [--save FILE] [--dev-keys] [--scene NAME]\n"
           "              [--offscreen] [--fullscreen] [--stats] [--seconds T] [--screenshot FILE]\n"
           "              [--width W] [--height H]\n";
}

bool ParseCommandLine(const std::vector<std::string>& args, CommandLine& out, std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        auto value = [&](std::string& v) {
            if (i + 1 >= args.size()) {
                error = flag + " needs a value";
                return false;
            }
            v = args[++i];
            return true;
        };
        auto bad = [&](const std::string& v, const char* what) {
            error = flag + ": " + what + ", got \"" + v + "\"";
            return false;
        };
        std::string v;
        if (flag == "--headless") out.headless = true;
        else if (flag == "--autoplay") out.autoplay = true;
        else if (flag == "--dev-keys") out.devKeys = true;
        else if (flag == "--offscreen") out.offscreen = true;
        else if (flag == "--fullscreen") out.fullscreen = true;
        else if (flag == "--stats") out.stats = true;
        else if (flag == "--help" || flag == "-h") out.help = true;
        else if (flag == "--runs") {
            if (!value(v)) return false;
            if (!Number(v, out.runs, 1, 1000000)) return bad(v, "expected a whole number of runs from 1");
        } else if (flag == "--seed") {
            if (!value(v)) return false;
            if (!Number(v, out.seed, 0u, 0xFFFFFFFFu)) return bad(v, "expected a whole number from 0 to 4294967295");
        } else if (flag == "--seconds") {
            if (!value(v)) return false;
            if (!Number(v, out.seconds, 0.0, 1e9)) return bad(v, "expected a number of seconds, 0 or more");
        } else if (flag == "--width") {
            if (!value(v)) return false;
            if (!Number(v, out.width, 64, 16384)) return bad(v, "expected a width in pixels from 64");
        } else if (flag == "--height") {
            if (!value(v)) return false;
            if (!Number(v, out.height, 64, 16384)) return bad(v, "expected a height in pixels from 64");
        } else if (flag == "--save") {
            if (!value(out.savePath)) return false;
            if (out.savePath.empty()) return bad(out.savePath, "expected a file name");
        } else if (flag == "--screenshot") {
            if (!value(out.screenshotPath)) return false;
            if (out.screenshotPath.empty()) return bad(out.screenshotPath, "expected a file name");
        } else if (flag == "--scene") {
            if (!value(out.scene)) return false;
            if (out.scene.empty()) return bad(out.scene, "expected a scene name");
        } else {
            error = "unknown flag " + flag;
            return false;
        }
    }
    return true;
}

} // namespace app
