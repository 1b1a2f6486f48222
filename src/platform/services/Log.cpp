/*
 * Writes each line to stderr, to a bounded list in memory, or to both, under one mutex per log.
 * The functions in Debug send their text to whichever log is current. With none current the text
 * waits in a small buffer, which SetCurrent replays into the next log it is given. The queries
 * read only the kept lines, so they find nothing unless keeping was on when a line was written.
 */
#include "platform/services/Log.h"

#include <cstdio>
#include <utility>

namespace eng {

std::atomic<Log*> Log::_current{nullptr};

namespace {

// Lines written while no log is current (a save store opens before the world that makes its
// log current): held here and handed to the next log made current, so every mode shows them.
constexpr std::size_t EARLY_LINES = 64;
std::mutex earlyMutex;
std::vector<std::pair<LogLevel, std::string>> earlyLines;

// Past the limit new lines are dropped, so the first 64 survive and not the latest.
void HoldEarly(LogLevel level, std::string_view text) {
    std::lock_guard lock(earlyMutex);
    if (earlyLines.size() < EARLY_LINES) earlyLines.emplace_back(level, std::string(text));
}

} // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug: return "Debug";
    case LogLevel::Info: return "Info";
    case LogLevel::Warning: return "Warning";
    case LogLevel::Error: return "Error";
    }
    return "?";
}

Log::Log(LogLevel stderrThreshold, bool keepLines) : _threshold(stderrThreshold), _keep(keepLines) {}

void Log::Write(LogLevel level, std::string_view text) {
    std::lock_guard lock(_mutex);
    // The levels compare in declaration order: with a threshold of Warning, an Info line stays off
    // stderr but can still be kept below.
    if (_stderr && level >= _threshold) {
        // The precision argument is needed because a string_view need not end in a null character.
        std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()), text.data());
    }
    // The capacity test also guards the pop below: at capacity 0 an empty list would count as
    // full, and popping it is undefined.
    if (_keep && _capacity > 0) {
        if (_lines.size() >= _capacity) _lines.pop_front();
        _lines.push_back({level, std::string(text)});
    }
}

void Log::SetStderrEnabled(bool enabled) {
    std::lock_guard lock(_mutex);
    _stderr = enabled;
}

// Turning keeping off does not forget the lines already held; they go only through the capacity or
// Clear().
void Log::SetKeepLines(bool keep, std::size_t capacity) {
    std::lock_guard lock(_mutex);
    _keep = keep;
    _capacity = capacity;
    while (_lines.size() > _capacity) _lines.pop_front();
}

std::vector<std::string> Log::Lines() const {
    std::lock_guard lock(_mutex);
    std::vector<std::string> out;
    out.reserve(_lines.size());
    for (const Line& line : _lines) out.push_back(std::string("[") + LogLevelName(line.level) + "] " + line.text);
    return out;
}

// Takes no lock here, since Count() locks the same non-recursive mutex.
bool Log::Contains(std::string_view text) const {
    return Count(text) > 0;
}

bool Log::Contains(LogLevel level, std::string_view text) const {
    std::lock_guard lock(_mutex);
    for (const Line& line : _lines)
        if (line.level == level && line.text.find(text) != std::string::npos) return true;
    return false;
}

// Counts lines, not occurrences, and searches the text without its "[Warning] " prefix.
int Log::Count(std::string_view text) const {
    std::lock_guard lock(_mutex);
    int n = 0;
    for (const Line& line : _lines) n += line.text.find(text) != std::string::npos ? 1 : 0;
    return n;
}

void Log::Clear() {
    std::lock_guard lock(_mutex);
    _lines.clear();
}

Log* Log::Current() {
    return _current.load(std::memory_order_acquire);
}

void Log::SetCurrent(Log* log) {
    _current.store(log, std::memory_order_release);
    // With null, the early lines stay held for a later log.
    if (!log) return;
    std::vector<std::pair<LogLevel, std::string>> early;
    {
        std::lock_guard lock(earlyMutex);
        // The swap empties the buffer, so no line is replayed twice, and lets Write() run without
        // earlyMutex held.
        early.swap(earlyLines);
    }
    for (const auto& [level, text] : early) log->Write(level, text);
}

namespace Debug {

void Write(LogLevel level, std::string_view text) {
    // The qualified name is needed, as plain Log here means the function Debug::Log.
    if (eng::Log* log = eng::Log::Current())
        log->Write(level, text);
    else
        HoldEarly(level, text);
}

void Log(std::string_view text) {
    Write(LogLevel::Debug, text);
}

void LogWarning(std::string_view text) {
    Write(LogLevel::Warning, text);
}

void LogError(std::string_view text) {
    Write(LogLevel::Error, text);
}

} // namespace Debug

} // namespace eng
