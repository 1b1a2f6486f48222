#pragma once
#include <vector>

#include "content/Content.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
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

// The menu as a player who took today's gift finds it.
inline void OpenMenu(eng::TestWorld& tw) {
    TodaysGiftTaken();
    tw.LoadScene(content::MENU_SCENE);
    tw.RunFrames(2);
}

// The application starts again on the same save: the long-lived managers go, fresh ones read the
// store, and the menu opens.
inline void Restart(eng::TestWorld& tw) {
    eng::World& world = tw.GetWorld();
    std::vector<eng::GameObject*> kept;
    for (const auto& o : world.PersistentScene().Objects())
        if (!o->GetTransform().Parent()) kept.push_back(o.get());
    for (eng::GameObject* o : kept) world.Destroy(*o);
    tw.RunFrames(1);
    OpenMenu(tw);
}

} // namespace gametest
