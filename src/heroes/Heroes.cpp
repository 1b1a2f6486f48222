#include "heroes/Heroes.h"

#include "heroes/SavedChoice.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/services/KeyValueStore.h"

void Heroes::Awake() {
    if (Instance && Instance != this) {
        eng::Destroy(GetGameObject());
        return;
    }
    Instance = this;
    eng::World::Current().DontDestroyOnLoad(GetGameObject());
}

void Heroes::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

const Hero& Heroes::CurrentHero() const { return SavedChoice(_heroes, _currentHeroKey, "hero"); }

void Heroes::SetCurrentHero(const Hero& hero) { eng::Prefs::SetInt(_currentHeroKey, hero.Index); }
