#include "heroes/Heroes.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Log.h"

namespace {

const Hero& FallbackHero() {
    static const Hero hero{};
    return hero;
}

} // namespace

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

// A saved index the catalogue does not hold falls back to the default hero instead of reading
// past the list.
const Hero& Heroes::CurrentHero() const {
    if (_heroes.empty()) return FallbackHero();
    const int index = eng::Prefs::GetInt(_currentHeroKey, 0);
    if (index < 0 || index >= static_cast<int>(_heroes.size())) {
        eng::Debug::LogWarning("Saved CurrentHero is not in the catalogue; using hero 0");
        return _heroes.front();
    }
    return _heroes[static_cast<std::size_t>(index)];
}

void Heroes::SetCurrentHero(const Hero& hero) { eng::Prefs::SetInt(_currentHeroKey, hero.Index); }
