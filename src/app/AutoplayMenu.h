#pragma once
#include <cstddef>
#include <functional>
#include <string_view>

namespace eng {
class World;
}

namespace app {

// The bot's look round the menu before its first run: it closes the messages the menu greets it
// with, opens every panel and closes it again, and flips each setting and the language there and
// back, so the player's choices are as they were when it presses Play.
class MenuTour {
public:
    using Tap = std::function<bool(std::string_view objectName)>;

    // Does this frame's part of the tour; false once the tour is over.
    bool Step(eng::World& world, const Tap& tap);
    bool Done() const;
    void Restart();
    int Taps() const { return _taps; }

private:
    bool _started = false;
    std::size_t _step = 0;
    int _wait = 0;
    int _taps = 0;
};

} // namespace app
