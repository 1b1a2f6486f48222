#include "heroes/ToiletSkins.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Log.h"

namespace {

const Toilet& FallbackToilet() {
    static const Toilet toilet{};
    return toilet;
}

} // namespace

void ToiletSkins::Awake() {
    if (Instance && Instance != this) {
        eng::Destroy(GetGameObject());
        return;
    }
    Instance = this;
    eng::World::Current().DontDestroyOnLoad(GetGameObject());
}

void ToiletSkins::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

// A saved index the catalogue does not hold falls back to the default toilet.
const Toilet& ToiletSkins::CurrentToilet() const {
    if (_toilets.empty()) return FallbackToilet();
    const int index = eng::Prefs::GetInt(_currentToiletKey, 0);
    if (index < 0 || index >= static_cast<int>(_toilets.size())) {
        eng::Debug::LogWarning("Saved CurrentToilet is not in the catalogue; using toilet 0");
        return _toilets.front();
    }
    return _toilets[static_cast<std::size_t>(index)];
}

void ToiletSkins::SetCurrentToilet(const Toilet& toilet) { eng::Prefs::SetInt(_currentToiletKey, toilet.Index); }
