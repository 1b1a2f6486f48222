#pragma once

#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace eng {
class GameObject;
class World;
}

class DescriptionController;
class UpgradeController;

namespace content {

class Library;

// The menu side of the heroes, one builder each, for the menu to place where it wants them.

// A bought level's flash over the upgrade panel: it swells and fades in half a second.
class UiFlash : public eng::Component {
public:
    static constexpr float SECONDS = 0.5f;
    void Start() override;
};
void BuildUpgradeFlash(eng::GameObject& root);

// The coin pop-up ("+" and the amount) and the pop-up that announces a granted hero, as the
// templates' builders.
void BuildCoinPopUp(eng::GameObject& root);
void BuildHeroPopUp(eng::GameObject& root, const Library& library);

// The hero screen's ability description: its two buttons and the window they open.
DescriptionController& BuildHeroDescription(eng::GameObject& parent, const Library& library);
// The hero screen's upgrade panel: name, level, experience bar and the price button.
UpgradeController& BuildHeroUpgrade(eng::GameObject& parent, const Library& library);

// The menu's stage: it shows the current hero's menu model, and shows it again after a change.
class MenuHeroStage : public eng::Component {
public:
    void Awake() override;
    void Show();
    eng::GameObject* Model() const { return _model.Get(); }

private:
    eng::Ref<eng::GameObject> _model;
};

// The stage with the camera that frames it.
MenuHeroStage& PlaceMenuHero(eng::World& world);

// Until the menu has its hero screen: a "Hero" button on the canvas opening a panel with the
// upgrade panel and the ability description.
void BuildHeroScreen(eng::GameObject& canvas, const Library& library);

} // namespace content
