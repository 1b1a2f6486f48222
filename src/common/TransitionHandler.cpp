#include "common/TransitionHandler.h"

#include "common/AudioController.h"
#include "common/PersistentInstance.h"
#include "common/TransitionBehaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/services/Random.h"
#include "platform/services/Tally.h"
#include "platform/ui/Widgets.h"

namespace {

constexpr int OVERLAY_SORT_ORDER = 1000;

} // namespace

void TransitionHandler::Awake() { ClaimPersistentInstance(*this); }

void TransitionHandler::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

// Without templates a plain black cover stands in, lifted by the handler itself.
eng::GameObject& TransitionHandler::SpawnOverlay(bool& selfRemoving) {
    eng::World& world = eng::World::Current();
    if (!_transitionPrefab.empty()) {
        const int count = static_cast<int>(_transitionPrefab.size());
        const int pick = eng::Random::Current() ? eng::Random::Current()->Range(0, count) : 0;
        if (const eng::Prefab* prefab = _transitionPrefab[static_cast<std::size_t>(pick)]) {
            eng::GameObject& overlay = world.Instantiate(*prefab);
            selfRemoving = overlay.GetComponentInChildren<TransitionBehaviour>(true) != nullptr;
            return overlay;
        }
    }
    selfRemoving = false;
    eng::GameObject& root = world.CreateObject("TransitionOverlay");
    root.AddComponent<eng::Canvas>().sortOrder = OVERLAY_SORT_ORDER;
    eng::GameObject& cover = world.CreateObject("Cover", &root.GetTransform());
    cover.AddComponent<eng::UiRect>().Stretch();
    cover.AddComponent<eng::Image>().color = glm::vec4(0, 0, 0, 1);
    return root;
}

// Counts game time: it completes only while the time scale is above 0, so callers set it to 1
// first (the menu at its start, the run before it leaves).
eng::Completion TransitionHandler::ShowTransition() {
    if (AudioController::Instance) AudioController::Instance->PlayTransition();
    bool selfRemoving = false;
    eng::GameObject& overlay = SpawnOverlay(selfRemoving);
    eng::World::Current().DontDestroyOnLoad(overlay);
    _overlay = &overlay;
    eng::Tally::Count("shell.transition");
    eng::Completion done = eng::Completion::Make();
    if (!StartRoutine(Cover(done, &overlay, !selfRemoving))) done.Complete();
    return done;
}

eng::Routine TransitionHandler::Cover(eng::Completion done, eng::Ref<eng::GameObject> overlay, bool lift) {
    co_await eng::WaitForSeconds{_transitionDelay};
    done.Complete();
    if (!lift) co_return;
    // The plain cover lifts once the new scene has had as long to appear, whatever its time scale.
    co_await eng::WaitForSecondsRealtime{_transitionDelay};
    if (eng::GameObject* o = overlay.Get()) eng::Destroy(*o);
}
