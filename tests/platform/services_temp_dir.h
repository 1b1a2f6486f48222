/*
 * Gives tests two scoped helpers, a private folder on disk and a log that is current while its
 * helper lives. Both undo their effect in the destructor and cannot be copied, since a copy would
 * undo it twice.
 */
#pragma once
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "platform/services/Log.h"

namespace eng::testutil {

// A folder of its own per test, removed afterwards.
class TempDir {
public:
    TempDir() {
        // The process id keeps parallel runs apart, the counter keeps folders of one process
        // apart.
        static std::atomic<int> counter{0};
        _path = std::filesystem::temp_directory_path() /
                ("runner_services_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~TempDir() {
        // The error_code overload reports failure without throwing, as an exception leaving a
        // destructor would end the program.
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string File(const std::string& name) const { return (_path / name).string(); }
    const std::filesystem::path& Path() const { return _path; }

    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream out(File(name), std::ios::binary | std::ios::trunc);
        out << bytes;
    }

private:
    std::filesystem::path _path;
};

// Makes a kept log current for the test's lifetime.
class CapturedLog {
public:
    CapturedLog() : log(LogLevel::Error, true), _previous(Log::Current()) {
        log.SetStderrEnabled(false);
        Log::SetCurrent(&log);
    }
    // Nested captures must end in reverse order, because each puts back the log it found.
    ~CapturedLog() { Log::SetCurrent(_previous); }
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    Log log;

private:
    Log* _previous;
};

} // namespace eng::testutil
