#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace app {

// A run's named counters (eng::Tally). A headless session keeps every run's counters for its
// summary, so the names are kept once for the process (the game's own counter names, a few
// hundred at most) and a run holds 16 bytes per counter instead of a copy of each name.
class RunCounts {
public:
    void Add(std::string_view name, long long value);
    // 0 for a counter the run never counted.
    long long Get(std::string_view name) const;
    std::size_t Size() const { return _entries.size(); }
    std::pair<std::string_view, long long> At(std::size_t i) const;
    void Reserve(std::size_t n) { _entries.reserve(n); }

private:
    struct Entry {
        std::uint32_t name;
        long long value;
    };
    std::vector<Entry> _entries;
};

} // namespace app
