#include "shell/PlayerPreffsDecrtoedInfo.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Log.h"

// The long-lived managers hold what they read from the store (the wallet's balance, the chosen
// language); they go too, so the first scene builds fresh ones that read the empty store, as on a
// first start, instead of writing the old values back.
void PlayerPreffsDecrtoedInfo::DeleteKey() {
    eng::Prefs::DeleteAll();
    eng::Prefs::Flush();
    eng::World& world = eng::World::Current();
    std::vector<eng::GameObject*> kept;
    for (const auto& o : world.PersistentScene().Objects())
        if (!o->GetTransform().Parent()) kept.push_back(o.get());
    for (eng::GameObject* o : kept) world.Destroy(*o);
    world.LoadScene(_firstScene);
    eng::Debug::Log("Saved values deleted; starting over");
}
