#pragma once
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Wall-clock time for the game's interval timers and daily claims.
class Clock {
public:
    virtual ~Clock();
    virtual std::int64_t UnixSeconds() const = 0;
    // "yyyy-MM-dd" of UnixSeconds() in UTC.
    std::string UtcDate() const;

    static std::string FormatUtcDate(std::int64_t unixSeconds);
    // The Unix time of that date's UTC midnight; nullopt unless the text is a real "yyyy-MM-dd".
    static std::optional<std::int64_t> ParseUtcDate(std::string_view date);

    static Clock* Current();
    static void SetCurrent(Clock* clock);

private:
    static std::atomic<Clock*> _current;
};

class SystemClock final : public Clock {
public:
    std::int64_t UnixSeconds() const override;
};

// The system's clock moved by a fixed offset: a window that plays from another date.
class OffsetClock final : public Clock {
public:
    explicit OffsetClock(std::int64_t offsetSeconds) : _offset(offsetSeconds) {}
    std::int64_t UnixSeconds() const override { return _system.UnixSeconds() + _offset; }

private:
    SystemClock _system;
    std::int64_t _offset;
};

class FixedClock final : public Clock {
public:
    explicit FixedClock(std::int64_t unixSeconds = 0) : _now(unixSeconds) {}
    std::int64_t UnixSeconds() const override { return _now; }
    void Set(std::int64_t unixSeconds) { _now = unixSeconds; }
    void Advance(std::int64_t seconds) { _now += seconds; }

private:
    std::int64_t _now;
};

} // namespace eng
