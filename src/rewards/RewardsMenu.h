#pragma once
#include "platform/core/Function.h"

// What the rewards need of the menu scene's main screen: opening their panels. The menu fills the
// slots when it builds them (Menu::OpenDaily, Menu::OpenEaster); empty slots open nothing.
struct RewardsMenu {
    eng::Action OpenDaily;
    eng::Action OpenEaster;
};
