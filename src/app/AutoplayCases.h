#pragma once
#include <functional>
#include <string_view>

namespace eng {
class World;
}

namespace app {

// What the bot does with its cases in the menu between runs, as a player would: it opens the
// case view, closes the hint, takes the free case, opens every ready case (the three taps), starts
// the next wait, watches a video to shorten a running one, then goes to the hero screen and buys
// a level when the experience and coins allow. One visit per menu; Step is false once it is over.
class CaseVisit {
public:
    using Tap = std::function<bool(std::string_view objectName)>;

    bool Step(eng::World& world, const Tap& tap);
    void Restart();
    bool Done() const { return _done; }
    bool buysLevels = true; // presses the hero level's buy button when it can pay
    bool videoAllowed = true; // may watch a video to shorten a case's wait (once a visit)

private:
    enum class Stage { Enter, Cases, Leave, Hero, HeroAbility, HeroDescription, HeroLeave, Over };
    bool ActInView(eng::World& world, const Tap& tap);

    Stage _stage = Stage::Enter;
    int _wait = 60;
    int _steps = 0;
    bool _done = false;
    bool _videoAsked = false;
    int _refused = 0; // slots whose start was refused this visit, by bit
    int _lastSlot = -1;
};

} // namespace app
