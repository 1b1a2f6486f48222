#pragma once
#include <array>
#include <atomic>
#include <cstddef>
#include <string_view>

namespace eng {

// Named counters of what happened in play (pickups per kind, bosses fought, abilities used), read
// by the headless summary and the tests. A fixed table of short names, so counting never
// allocates; names past the table's size or longer than a slot are dropped with one log line.
class Tally {
public:
    static constexpr std::size_t CAPACITY = 96;
    static constexpr std::size_t NAME_CAPACITY = 47;

    struct Entry {
        std::array<char, NAME_CAPACITY + 1> name{};
        std::size_t length = 0;
        long long value = 0;
        std::string_view Name() const { return {name.data(), length}; }
    };

    void Add(std::string_view name, long long amount = 1);
    long long Get(std::string_view name) const;
    void Clear();

    std::size_t Size() const { return _size; }
    const Entry& At(std::size_t i) const { return _entries[i]; }

    static Tally* Current();
    static void SetCurrent(Tally* tally);

    // Counts into the current world's tally; does nothing without one.
    static void Count(std::string_view name, long long amount = 1);

private:
    Entry* Find(std::string_view name);
    const Entry* Find(std::string_view name) const;

    std::array<Entry, CAPACITY> _entries{};
    std::size_t _size = 0;
    bool _warnedFull = false;

    static std::atomic<Tally*> _current;
};

} // namespace eng
