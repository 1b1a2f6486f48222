#pragma once
#include <cstddef>
#include <functional>
#include <span>
#include <string_view>

namespace eng {
class World;
}

namespace app {

// The bot's look round the menu before its first run: it closes the messages the menu greets it
// with, opens every panel and closes it again, and flips each setting and the language there and
// back, so the player's choices are as they were when it presses Play.
struct TourStep {
    // The first of these ("A|B") that is on screen is pressed; a step none of them is on is skipped.
    std::string_view names;
    int waitFrames;
};

class MenuTour {
public:
    using Tap = std::function<bool(std::string_view objectName)>;

    // The look round every panel; another table makes another round (the rewards', AutoplayRewards.h).
    MenuTour();
    explicit MenuTour(std::span<const TourStep> steps) : _steps(steps) {}

    // Does this frame's part of the tour; false once the tour is over.
    bool Step(eng::World& world, const Tap& tap);
    bool Done() const;
    void Restart();
    int Taps() const { return _taps; }

private:
    std::span<const TourStep> _steps;
    bool _started = false;
    std::size_t _step = 0;
    int _wait = 0;
    int _taps = 0;
};

} // namespace app
