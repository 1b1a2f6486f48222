/*
 * Covers the screen during a scene change. ShowTransition spawns an overlay that survives the load
 * and returns a completion the caller can wait on before loading; the Cover routine completes it
 * after one delay and removes the overlay after a second.
 */
#include "shell/TransitionHandler.h"

#include "common/PersistentInstance.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/services/Random.h"
#include "platform/ui/Widgets.h"
#include "shell/AudioController.h"

namespace {

constexpr int OVERLAY_SORT_ORDER = 1000;

} // namespace

void TransitionHandler::Awake() { ClaimPersistentInstance(*this); }

void TransitionHandler::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

eng::GameObject& TransitionHandler::SpawnOverlay() {
    eng::World& world = eng::World::Current();
    if (!_transitionPrefab.empty()) {
        const int count = static_cast<int>(_transitionPrefab.size());
        const int pick = eng::Random::Current() ? eng::Random::Current()->Range(0, count) : 0;
        // An empty slot in the list falls through to the plain black cover below, as an empty list
        // does.
        if (const eng::Prefab* prefab = _transitionPrefab[static_cast<std::size_t>(pick)]) return world.Instantiate(*prefab);
    }
    eng::GameObject& root = world.CreateObject("TransitionOverlay");
    root.AddComponent<eng::Canvas>().sortOrder = OVERLAY_SORT_ORDER;
    eng::GameObject& cover = world.CreateObject("Cover", &root.GetTransform());
    cover.AddComponent<eng::UiRect>().Stretch();
    cover.AddComponent<eng::Image>().color = glm::vec4(0, 0, 0, 1);
    return root;
}

// Counts real time, so a scene change asked for while the game is paused still goes ahead.
eng::Completion TransitionHandler::ShowTransition() {
    if (AudioController::Instance) AudioController::Instance->PlayTransition();
    eng::GameObject& overlay = SpawnOverlay();
    eng::World::Current().DontDestroyOnLoad(overlay);
    _overlay = &overlay;
    eng::Completion done = eng::Completion::Make();
    // If the routine cannot start, nothing else would complete this, and the caller would wait
    // forever.
    if (!StartRoutine(Cover(done, &overlay))) done.Complete();
    return done;
}

// With a delay of 0.5 the completion fires at 0.5 seconds and the overlay goes at 1.0. Each
// routine holds its own overlay, so a second transition that replaces _overlay does not keep the
// first one's cover on screen.
eng::Routine TransitionHandler::Cover(eng::Completion done, eng::Ref<eng::GameObject> overlay) {
    co_await eng::WaitForSecondsRealtime{_transitionDelay};
    done.Complete();
    // The cover lifts once the new scene has had as long to appear.
    co_await eng::WaitForSecondsRealtime{_transitionDelay};
    if (eng::GameObject* o = overlay.Get()) eng::Destroy(*o);
}
