#pragma once
#include <string>

#include "platform/core/Component.h"

// The reset control: forgets every saved value and starts the game over from its first scene.
class PlayerPreffsDecrtoedInfo : public eng::Component {
public:
    std::string _firstScene = "Menu";
    void DeleteKey();
};
