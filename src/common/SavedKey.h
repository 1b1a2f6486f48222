#pragma once
#include <array>
#include <cstring>
#include <string>
#include <string_view>

// A saved key joined from a prefix and a name ("current_level" + a hero's name) in a buffer of its
// own, for reads on frames: a std::string of a key past the short-string length takes the heap.
// A key longer than the buffer still works, through a string of its own.
class SavedKey {
public:
    static constexpr std::size_t CAPACITY = 96;

    SavedKey(std::string_view prefix, std::string_view name) {
        _size = prefix.size() + name.size();
        if (_size > CAPACITY) {
            _long.append(prefix).append(name);
            return;
        }
        std::memcpy(_text.data(), prefix.data(), prefix.size());
        std::memcpy(_text.data() + prefix.size(), name.data(), name.size());
    }
    SavedKey(const SavedKey&) = delete;
    SavedKey& operator=(const SavedKey&) = delete;

    std::string_view View() const { return _long.empty() ? std::string_view(_text.data(), _size) : std::string_view(_long); }
    operator std::string_view() const { return View(); }

private:
    std::array<char, CAPACITY> _text;
    std::size_t _size = 0;
    std::string _long;
};
