#pragma once
#include <cstdio>
#include <string>
#include <vector>

namespace frontend {

// Holds back what libraries write straight to the process's stderr while it lives (the sound
// drivers print their probing to it), so the game can pass it on as debug lines instead.
// Only for start-up, while no other thread writes to stderr.
class StderrCapture {
public:
    StderrCapture();
    ~StderrCapture();
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    // Puts stderr back and returns the captured lines (none when capturing was not possible).
    std::vector<std::string> Finish();

private:
    int _saved = -1;
    std::FILE* _file = nullptr;
};

} // namespace frontend
