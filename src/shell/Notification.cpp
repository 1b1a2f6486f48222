/*
 * Spawns the menu's notices and runs the notice window's opening and closing. One notice is
 * limited by a saved key, the other by a single instance that outlives scene loads.
 */
#include "shell/Notification.h"

#include "common/AudioController.h"
#include "common/PersistentInstance.h"
#include "common/PopUp.h"
#include "common/SavedSetting.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Log.h"
#include "platform/services/Tally.h"

void NotificationCreator::Start() {
    // With no prefab set the key stays unwritten, so the notice can still appear at a later start.
    if (SavedInt(_key, 0) != 0 || !_notificationWindow) return;
    eng::Instantiate(*_notificationWindow);
    eng::Prefs::SetInt(_key, 1);
    eng::Tally::Count("shell.notification");
}

void NotSavedNotice::Awake() { ClaimPersistentInstance(*this); }

void NotSavedNotice::Start() {
    // A second copy can reach Start before it is gone; this test keeps it from spawning another
    // window.
    if (Instance != this || eng::Prefs::IsPersistent() || !_window) return;
    eng::Instantiate(*_window);
    eng::Debug::LogWarning("Save store: progress is not saved in this run of the game; the menu says so");
    eng::Tally::Count("shell.not_saved");
}

void NotSavedNotice::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void NotificationWindow::Start() {
    if (eng::GameObject* window = _window.Get()) PopUp::ScaleIn(window->GetTransform());
}

void NotificationWindow::Close() {
    if (eng::GameObject* window = _window.Get())
        PopUp::ScaleOutAndDestroy(window->GetTransform(), GetGameObject());
    else
        eng::Destroy(GetGameObject());
    if (AudioController::Instance) AudioController::Instance->PlayPressButton();
}
