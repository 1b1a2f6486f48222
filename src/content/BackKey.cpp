/*
 * Turns an Escape press into one action: a quit request on the menu, otherwise a toggle between
 * pausing and resuming the run.
 */
#include "content/BackKey.h"

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/services/Device.h"
#include "run/GameManager.h"

void BackKey::Update() {
    if (!eng::Input::Current().GetKeyDown(eng::Key::Escape)) return;
    if (screen == Screen::Menu) {
        if (eng::Device* device = eng::Device::Current()) device->RequestQuit();
        return;
    }
    GameManager* manager = GameManager::Instance;
    if (!manager || manager->GameEnd) return;
    // The revive offer keeps its own frozen time; Escape leaves it alone.
    if (const eng::GameObject* revive = manager->_respWin.Get(); revive && revive->ActiveInHierarchy()) return;
    // The pause window itself tells whether the run is paused, so there is no separate flag to
    // keep in step.
    const eng::GameObject* pause = manager->_pauseWin.Get();
    if (pause && pause->ActiveInHierarchy())
        manager->Continue();
    else
        manager->Pause();
}
