#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

class Menu;
namespace eng {
class GameObject;
}

// The keyboard's Escape (a phone's back button) closes whatever is on top: a notice, a question,
// a panel, the hero screen (BackClose marks them), the run's pause window (its Continue). In a run
// with nothing on top it pauses; on the bare main menu it asks before quitting.
class BackKey : public eng::Component {
public:
    enum class Screen { Menu, Game };
    Screen screen = Screen::Game;
    eng::Ref<Menu> menu;
    eng::Ref<eng::GameObject> quitQuestion;
    void Update() override;
    // The quit question's Quit.
    static void Quit();
};
