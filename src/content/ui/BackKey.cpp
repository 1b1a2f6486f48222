#include "content/ui/BackKey.h"

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/services/Device.h"
#include "run/GameManager.h"
#include "shell/Menu.h"

void BackKey::Update() {
    if (!eng::Input::Current().GetKeyDown(eng::Key::Escape)) return;
    if (screen == Screen::Menu) {
        if (Menu* m = menu.Get(); m && m->CloseTopPanel()) return;
        if (eng::Device* device = eng::Device::Current()) device->RequestQuit();
        return;
    }
    GameManager* manager = GameManager::Instance;
    if (!manager) return;
    if (manager->IsPaused())
        manager->Continue();
    else
        manager->Pause(); // does nothing while the revive offer or a video is up, or after the end
}
