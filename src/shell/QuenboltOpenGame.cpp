/*
 * Counts returns to the first scene and opens a promotional window on the second one. Awake keeps
 * one object across loads and subscribes it to SceneLoaded, and OnSceneLoaded decides on each load
 * whether to arm, show or do nothing. The saved key written by OpenOtherGame ends this for later
 * runs too, while _showedWindow ends it for the current run.
 */
#include "shell/QuenboltOpenGame.h"

#include "common/AudioController.h"
#include "common/PopUp.h"
#include "common/SavedSetting.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/services/Device.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Tally.h"
#include "platform/tweens/Tween.h"

bool QuenboltOpenGame::CanShowWindow() { return SavedInt(SAVED_KEY, 0) == 0; }

void QuenboltOpenGame::Awake() {
    eng::World& world = eng::World::Current();
    if ((Instance && Instance != this) || !CanShowWindow()) {
        eng::Destroy(GetGameObject());
        return;
    }
    Instance = this;
    // The first copy of an application run (a world) starts it afresh.
    PlayedGame = false;
    world.DontDestroyOnLoad(GetGameObject());
    if (eng::GameObject* c = canvas.Get()) c->SetActive(false);
    // Starts at zero so that the tween in OnSceneLoaded has a size to grow from.
    if (eng::GameObject* w = window.Get()) w->GetTransform().SetLocalScale(glm::vec3(0));
    // Made by a scene's build: that scene's own load, reported in this same frame, is the one at
    // application start, not a return.
    _createdFrame = world.FrameCount();
    _subscription = world.SceneLoaded.Add([this](eng::Scene& scene) { OnSceneLoaded(scene); });
}

void QuenboltOpenGame::OnDestroy() {
    // A copy that Awake turned away never subscribed, and it must not clear the pointer to the one
    // that did.
    if (Instance != this) return;
    eng::World::Current().SceneLoaded.RemoveId(_subscription);
    Instance = nullptr;
}

void QuenboltOpenGame::OnSceneLoaded(eng::Scene& scene) {
    // Both tests are needed: a later load within the creation frame still counts as a return.
    const bool creatingLoad = !_firstLoadSeen && eng::World::Current().FrameCount() == _createdFrame;
    _firstLoadSeen = true;
    if (creatingLoad) return;
    if (scene.Name() != _firstScene) return;
    // The first return finds PlayedGame false and only sets it below; the second finds it true and
    // shows the window.
    if (PlayedGame && !_showedWindow && CanShowWindow()) {
        _showedWindow = true;
        if (eng::GameObject* c = canvas.Get()) c->SetActive(true);
        if (eng::GameObject* w = window.Get()) eng::Tweens::Scale(w->GetTransform(), 1.0f, SHOW_SECONDS);
        eng::Tally::Count("shell.promo.shown");
    }
    PlayedGame = true;
}

void QuenboltOpenGame::OpenOtherGame() {
    eng::Prefs::SetInt(SAVED_KEY, 1);
    if (eng::Device* device = eng::Device::Current()) device->OpenURL(_storeUrl);
    if (eng::GameObject* c = canvas.Get()) c->SetActive(false);
    eng::Tally::Count("shell.promo.opened");
    if (AudioController::Instance) AudioController::Instance->PlayPressButton();
}

void QuenboltOpenGame::Close() {
    if (eng::GameObject* w = window.Get())
        if (eng::GameObject* c = canvas.Get()) PopUp::ScaleOutAndHide(w->GetTransform(), *c);
    if (AudioController::Instance) AudioController::Instance->PlayPressButton();
}
