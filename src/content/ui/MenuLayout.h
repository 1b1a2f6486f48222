#pragma once
#include <string>

#include <glm/glm.hpp>

#include "platform/core/Registry.h"

namespace eng {
class Button;
class GameObject;
class Label;
class World;
}
class Menu;

namespace content {

// One panel of the menu. A panel's own builder fills `content` (a rect of `contentSize`, centred
// in the window below its title) and may use the rest; everything else (opening, closing, the
// close button, the title) is the menu's.
struct MenuPanel {
    eng::GameObject* background = nullptr; // pop-ups: the dimmed layer shown while open
    eng::GameObject* window = nullptr;     // what scales in and out (pop-ups) or slides (the shop)
    eng::GameObject* content = nullptr;    // the slot for the panel's own widgets
    eng::Label* title = nullptr;
    eng::Button* close = nullptr;
    glm::vec2 contentSize{0};
};

// The menu scene's screen, built before any panel is filled, with its Menu wired to every panel.
struct MenuLayout {
    Menu* menu = nullptr;
    eng::GameObject* canvas = nullptr;
    eng::GameObject* baseElements = nullptr; // the main screen's buttons and labels
    eng::GameObject* heroStand = nullptr;    // the menu hero stands on this, facing the camera
    eng::Label* heroName = nullptr;          // under the hero: its name in the current language
    eng::GameObject* scoreSlot = nullptr;    // a free spot above Play for a line such as the best score
    MenuPanel shop, inventory, cases;        // the shop slides in; inventory and cases move the camera
    MenuPanel settings, daily, chips, quests, easter, donate; // pop-ups framed by the menu
    MenuPanel boosters;                                        // a pop-up its subsystem builds whole
};

MenuLayout BuildMenuLayout(eng::World& world);

// A subsystem that builds its whole pop-up itself (the dimmed background, the window, its close
// button) hands it to the menu here, in place of a slot's frame: the menu then opens and closes it
// like its own. `slot` gets the pieces, for the rest of the scene to read.
void AdoptPopUp(MenuPanel& slot, eng::GameObject& background, eng::GameObject& window, eng::Button& close, Menu& menu,
                eng::Ref<eng::GameObject> Menu::*backgroundField, eng::Ref<eng::GameObject> Menu::*windowField,
                void (Menu::*closeOperation)());

// The clear "coming" body of a panel whose content arrives with a later update: its icon, the
// words "Coming soon" and a line of what it will hold (a table key). The two stand at the given
// heights, as fractions of the content's height from its middle.
void ComingSoon(const MenuPanel& panel, const std::string& whatKey, float titleAt = 0.12f, float textAt = -0.08f);

} // namespace content
