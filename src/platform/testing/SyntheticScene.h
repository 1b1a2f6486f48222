#pragma once

namespace eng {

class World;

// A scene of many small moving objects for the engine's benchmarks and allocation tests: every
// object updates each frame and some keep starting short tweens that finish soon after.
struct SyntheticScene {
    int objects = 2000;
    int tweenEvery = 8; // one object in this many bobs with a fresh tween each half second
    void Build(World& world) const;
};

} // namespace eng
