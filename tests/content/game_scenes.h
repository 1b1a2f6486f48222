#pragma once
#include "content/Content.h"
#include "platform/testing/TestWorld.h"

namespace gametest {

// A test world that knows the game's "Menu" and "Game" scenes.
inline eng::TestWorld::Options GameScenes() {
    eng::TestWorld::Options o;
    o.registerScenes = content::RegisterScenes;
    return o;
}

inline eng::TestWorld::Options GameScenes(unsigned seed) {
    eng::TestWorld::Options o = GameScenes();
    o.seed = seed;
    return o;
}

} // namespace gametest
