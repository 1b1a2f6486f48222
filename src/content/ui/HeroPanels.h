#pragma once

namespace eng {
class GameObject;
class World;
struct Prefab;
}

class DescriptionController;
class UpgradeController;

namespace content {

// The menu side of the heroes, one builder each, for the menu to place where it wants them.

// A bought level's flash over the upgrade panel (UiFlash).
void BuildUpgradeFlash(eng::GameObject& root);

// The coin pop-up ("+" and the amount) and the pop-up that announces a granted hero, as the
// templates' builders.
void BuildCoinPopUp(eng::GameObject& root);
void BuildHeroPopUp(eng::GameObject& root);

// The hero screen's ability description: its two buttons and the window they open.
DescriptionController& BuildHeroDescription(eng::GameObject& parent);
// The hero screen's upgrade panel: name, level, experience bar and the price button.
// A bought level flashes `upgradeFlash` over it.
UpgradeController& BuildHeroUpgrade(eng::GameObject& parent, const eng::Prefab& upgradeFlash);

// The hero screen: the upgrade panel and the ability description, full screen, opened by the
// "Hero" button (made under `buttonParent`) and by whatever else calls OpenHeroScreen.
struct HeroScreenParts {
    eng::GameObject* screen = nullptr;
    UpgradeController* upgrade = nullptr;
    DescriptionController* description = nullptr;
};
HeroScreenParts BuildHeroScreen(eng::GameObject& buttonParent, eng::GameObject& screenParent, const eng::Prefab& upgradeFlash);
void OpenHeroScreen(const HeroScreenParts& parts);

} // namespace content
