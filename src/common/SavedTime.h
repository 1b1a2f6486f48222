#pragma once
#include <cstdint>
#include <string_view>

// Unix times in the store. A time is kept as the store's whole number while it fits one (as every
// time before 2038 does, and as older builds wrote it) and as its decimal text past that, so a
// clock in 2038 or later neither wraps round nor reads as "long ago".
namespace SavedTime {

// The stored time; `fallback` when the key is absent, and also, with a warning, when it holds
// something that is no time (a float, a text that is no whole number, a negative value).
std::int64_t Read(std::string_view key, std::int64_t fallback = 0);
void Write(std::string_view key, std::int64_t unixSeconds);

// As Read, but a time later than `now` (a clock that was set forward and then back) is stored
// again as now - 1, with a warning, so an interval counted from it never waits longer than itself;
// a value that is no time is stored again as `fallback`, so a time read at every tick is said once.
std::int64_t ReadNotAfter(std::string_view key, std::int64_t now, std::int64_t fallback = 0);

} // namespace SavedTime
