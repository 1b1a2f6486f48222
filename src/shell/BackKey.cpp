/*
 * Turns one Escape press into at most one action, the first that applies. Marked windows are tried
 * first on both screens; after that the menu closes a panel, asks the quit question or, lacking
 * one, quits at once, while a run is handed to GameManager to pause.
 */
#include "shell/BackKey.h"

#include "common/AudioController.h"
#include "common/BackClose.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/services/Device.h"
#include "run/GameManager.h"
#include "shell/Menu.h"

void BackKey::Update() {
    if (!eng::Input::Current().GetKeyDown(eng::Key::Escape)) return;
    if (BackClose::CloseTop(eng::World::Current())) return;
    if (screen == Screen::Menu) {
        if (Menu* m = menu.Get(); m && m->CloseTopPanel()) return;
        if (eng::GameObject* question = quitQuestion.Get()) {
            question->SetActive(true);
            if (AudioController::Instance) AudioController::Instance->PlayPressButton();
            return;
        }
        Quit();
        return;
    }
    // Does nothing while the revive offer or a video is up, or after the end.
    if (GameManager* manager = GameManager::Instance) manager->Pause();
}

void BackKey::Quit() {
    // With no current device the request is dropped.
    if (eng::Device* device = eng::Device::Current()) device->RequestQuit();
}
