#include "app/RunCounts.h"

#include <deque>
#include <map>
#include <mutex>
#include <string>

namespace app {

namespace {

// Every counter name seen, in the order first seen; a name's number is its place.
struct CounterNames {
    std::mutex mutex;
    std::deque<std::string> names; // a deque keeps the names where they are as it grows
    std::map<std::string_view, std::uint32_t, std::less<>> numbers;

    std::uint32_t NumberOf(std::string_view name) {
        std::lock_guard lock(mutex);
        if (const auto found = numbers.find(name); found != numbers.end()) return found->second;
        const auto number = static_cast<std::uint32_t>(names.size());
        numbers.emplace(names.emplace_back(name), number);
        return number;
    }
    // -1 for a name never counted.
    long long Find(std::string_view name) {
        std::lock_guard lock(mutex);
        const auto found = numbers.find(name);
        return found == numbers.end() ? -1 : found->second;
    }
    std::string_view Name(std::uint32_t number) {
        std::lock_guard lock(mutex);
        return names[number];
    }
};

CounterNames& Names() {
    static CounterNames names;
    return names;
}

} // namespace

void RunCounts::Add(std::string_view name, long long value) { _entries.push_back({Names().NumberOf(name), value}); }

long long RunCounts::Get(std::string_view name) const {
    const long long number = Names().Find(name);
    if (number < 0) return 0;
    for (const Entry& e : _entries)
        if (e.name == static_cast<std::uint32_t>(number)) return e.value;
    return 0;
}

std::pair<std::string_view, long long> RunCounts::At(std::size_t i) const {
    return {Names().Name(_entries[i].name), _entries[i].value};
}

} // namespace app
