#pragma once

namespace eng {
class World;
}

namespace app {

class Autoplay;

// Something the bot knows how to do besides steering down the road: taking the revive offer,
// steering to a pickup, pressing the ability button, dodging a boss, driving the menu. Every
// frame, before the bot's own steering, the skills are asked in the order they were added; the
// first that acts has the pointer for that frame. A skill reads the scene as a player sees it
// and acts only through the bot (Autoplay::TapWidget, Autoplay::Swipe), so input stays a finger's.
class AutoplaySkill {
public:
    virtual ~AutoplaySkill() = default;
    // A new game scene has loaded: forget the last one.
    virtual void Reset(Autoplay& bot) {}
    // True when it used the pointer this frame.
    virtual bool Act(Autoplay& bot, eng::World& world) = 0;
};

} // namespace app
