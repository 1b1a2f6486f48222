#pragma once
#include <atomic>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Debug, Info, Warning, Error };

const char* LogLevelName(LogLevel level);

// The debug log. Lines go to stderr (from a threshold up) and, when kept, to an in-memory list
// that tests read. Safe to write from any thread: the ads SDK and the store writer log too.
// Lines written while no log is current (the first 64) go to the next log made current.
class Log {
public:
    static constexpr std::size_t DEFAULT_KEPT_LINES = 10000;

    explicit Log(LogLevel stderrThreshold = LogLevel::Info, bool keepLines = false);

    void Write(LogLevel level, std::string_view text);

    void SetStderrEnabled(bool enabled);
    // The oldest kept lines are dropped past the capacity, so a long autoplay run stays bounded.
    void SetKeepLines(bool keep, std::size_t capacity = DEFAULT_KEPT_LINES);

    // Kept lines read "[Warning] text".
    std::vector<std::string> Lines() const;
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    int Count(std::string_view text) const;
    void Clear();

    static Log* Current();
    static void SetCurrent(Log* log);

private:
    struct Line {
        LogLevel level;
        std::string text;
    };

    mutable std::mutex _mutex;
    LogLevel _threshold;
    bool _stderr = true;
    bool _keep;
    std::size_t _capacity = DEFAULT_KEPT_LINES;
    std::deque<Line> _lines;

    static std::atomic<Log*> _current;
};

// The game's debug log calls; they write to Log::Current() and do nothing without one. Log is the
// developer's line (Debug level, on the terminal only with --verbose); warnings and errors show.
namespace Debug {
void Log(std::string_view text);
void LogWarning(std::string_view text);
void LogError(std::string_view text);
void Write(LogLevel level, std::string_view text);
} // namespace Debug

} // namespace eng
