/*
 * Sends descriptor 2 to a temporary file from construction until Finish, which points it back and
 * splits the file into its non-empty lines. A null _file means nothing is captured, so a second
 * Finish, or the destructor after one, does nothing.
 */
#include "frontend/StderrCapture.h"

#include <unistd.h>

namespace frontend {

StderrCapture::StderrCapture() {
    std::fflush(stderr);
    _file = std::tmpfile();
    if (!_file) return;
    _saved = dup(STDERR_FILENO);
    if (_saved < 0 || dup2(fileno(_file), STDERR_FILENO) < 0) {
        if (_saved >= 0) close(_saved);
        _saved = -1;
        std::fclose(_file);
        _file = nullptr;
    }
}

StderrCapture::~StderrCapture() { Finish(); }

std::vector<std::string> StderrCapture::Finish() {
    std::vector<std::string> lines;
    if (!_file) return lines;
    // Anything still buffered must reach the temporary file before the descriptor is switched
    // back.
    std::fflush(stderr);
    dup2(_saved, STDERR_FILENO);
    close(_saved);
    _saved = -1;
    std::rewind(_file);
    std::string line;
    for (int c = std::fgetc(_file); c != EOF; c = std::fgetc(_file)) {
        if (c != '\n') {
            line += static_cast<char>(c);
            continue;
        }
        if (!line.empty()) lines.push_back(line);
        line.clear();
    }
    if (!line.empty()) lines.push_back(line);
    std::fclose(_file);
    _file = nullptr;
    return lines;
}

} // namespace frontend
