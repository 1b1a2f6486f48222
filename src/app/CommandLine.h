#pragma once
#include <string>
#include <vector>

namespace app {

// The `runner` executable's flags.
struct CommandLine {
    bool headless = false;
    bool autoplay = false;
    int runs = 1;
    unsigned seed = 1;
    std::string savePath;
    bool devKeys = false;
    std::string scene; // first scene; empty = "Menu"
    bool offscreen = false;
    bool fullscreen = false;
    bool stats = false;
    double seconds = 0;
    std::string screenshotPath;
    int width = 540;
    int height = 960;
    bool help = false;
};

// False with a message naming the flag on an unknown flag, a missing value or a bad number.
bool ParseCommandLine(const std::vector<std::string>& args, CommandLine& out, std::string& error);
const char* Usage();

} // namespace app
