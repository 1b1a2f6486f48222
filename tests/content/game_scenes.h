#pragma once
#include "content/Content.h"
#include "platform/services/Clock.h"
#include "platform/services/KeyValueStore.h"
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

// A player who took today's daily gift: the daily panel does not open by itself when the menu loads.
inline void TodaysGiftTaken() {
    eng::Prefs::SetInt("CurrentDay", 1);
    eng::Prefs::SetInt("BonusLastTime", static_cast<int>(eng::Clock::Current()->UnixSeconds()));
}

} // namespace gametest
