#pragma once
#include "platform/core/Component.h"

// The keyboard's Escape (a phone's back button): pauses and resumes a run, and leaves the game
// from the menu.
class BackKey : public eng::Component {
public:
    enum class Screen { Menu, Game };
    Screen screen = Screen::Game;
    void Update() override;
};
