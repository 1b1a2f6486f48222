#include "heroes/Heroes.h"

#include "common/PersistentInstance.h"
#include "heroes/SavedChoice.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/services/KeyValueStore.h"

void Heroes::Awake() { ClaimPersistentInstance(*this); }

void Heroes::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

const Hero& Heroes::CurrentHero() const { return SavedChoice(_heroes, _currentHeroKey, "hero"); }

void Heroes::SetCurrentHero(const Hero& hero) { eng::Prefs::SetInt(_currentHeroKey, hero.Index); }
