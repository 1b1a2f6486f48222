#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

class Menu;

// The keyboard's Escape (a phone's back button): pauses and resumes a run; in the menu it closes
// the panel on top, and leaves the game when none is open.
class BackKey : public eng::Component {
public:
    enum class Screen { Menu, Game };
    Screen screen = Screen::Game;
    eng::Ref<Menu> menu;
    void Update() override;
};
